#pragma once

#include "banking/boleto/core/fx_banco_formato_bradesco400.h"

namespace banking {

// Layout of the Uniprime cooperative (bank 099) for cobUniprime: nosso número of 11 digits
// with its modulus-11 digit over wallet and number ("P" for remainder 1), barcode, CNAB 400
// remittance (detail "1", message record "2"; the fine as a percentage) and the CNAB 400 and
// CNAB 240 returns. A CNAB 240 remittance is refused: the layout has no CNAB 240 detail.
class TFxBancoUniprime : public TFxBancoFormatoBradesco400 {
public:
    explicit TFxBancoUniprime(TFxBanco* AOwner);
    // CNAB 240: the file header carries the agreement, not agency and account.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString MontarInstrucoesProtesto400(const TFxTitulo& titulo) override;
    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    TFxNossoNumeroRemessa MontarNossoNumeroRemessa(const TFxTitulo& titulo) override;

    QString TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    QString TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    TFxTipoOcorrencia CodOcorrenciaToTipoRemessa(int codOcorrencia) override;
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
    // How the bank's CNAB 400 return header and first detail are read and compared.
    CabecalhoRetorno400 Cabecalho400();
    [[noreturn]] void Recusar240() const;
};

// Puts the Uniprime layout in place for cobUniprime; the programs call it once at start-up.
void RegistrarLayoutUniprime();

}  // namespace banking
