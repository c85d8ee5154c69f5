#pragma once

#include "banking/boleto/core/fx_banco_segmentos240.h"

namespace banking {

// Layout of the CrediSIS cooperative credit central (bank 097) for cobCrediSIS: nosso número of
// 6 digits with its modulus-11 digit, the 20-character number of the slip (bank, digit, agency,
// convênio and number), barcode, CNAB 400 remittance (record "1" for a convênio of up to 6
// digits, "7" for a longer one, each with its fine record "5") and return in the same two
// variants, CNAB 240 remittance (segments P, Q and R; a lot trailer that counts the titles and
// their total) and return (T, U).
class TFxBancoCredisis : public TFxBancoSegmentos240 {
public:
    explicit TFxBancoCredisis(TFxBanco* AOwner);
    // CNAB 400: the convênio at 41-46 of the header, or at 150-156 in a file of a 7-digit one.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    void ReiniciarContadores() override;

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString MontarCampoCarteira(const TFxTitulo& titulo) override;

    TFxNossoNumeroRemessa MontarNossoNumeroRemessa(const TFxTitulo& titulo) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    QString CodigoTipoPagador(const TFxTitulo& titulo) override;
    QString MontarInstrucoesProtesto400(const TFxTitulo& titulo) override;
    QString CodigoProtestoNegativacao(const TFxTitulo& titulo) override;
    QString CodigoMultaRemessa(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;

private:
    // A convênio of more than 6 characters writes records "7"; any other records "1".
    bool ConvenioLongo() const;

    int fRegistros = 0;
    int fTitulos = 0;
    Currency fValorTotal;
};

// Puts the CrediSIS layout in place for cobCrediSIS; the programs call it once at start-up.
void RegistrarLayoutCredisis();

}  // namespace banking
