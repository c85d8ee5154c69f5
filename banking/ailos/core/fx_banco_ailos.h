#pragma once

#include "banking/boleto/core/fx_banco_segmentos240.h"

namespace banking {

// Layout of the Ailos cooperative system (bank 085, formerly Cecred) for cobBancoAilos and
// cobBancoCECRED: the 17-digit nosso número of account and number with its modulus-11 digit
// (weights 9 to 2, the remainder itself), barcode, CNAB 400 remittance (record "7" and the fine
// record "5") and return, CNAB 240 remittance (segments P, Q, R for a fine and S for messages;
// trailers that count the records, titles and total written) and return (T, U).
class TFxBancoAilos : public TFxBancoSegmentos240 {
public:
    explicit TFxBancoAilos(TFxBanco* AOwner);

    void ReiniciarContadores() override;

    // The account (8 digits) and the title's number (9 digits) the slip and files carry.
    QString FormatarNossoNumero(const TFxTitulo& titulo) const;

    QString GetLocalPagamento() override;
    void EhObrigatorioContaDV() override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                     const QString& convenio) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    QString CodigoTipoPagador(const TFxTitulo& titulo) override;
    QString CodigoProtestoNegativacao(const TFxTitulo& titulo) override;
    QString CodigoMoraJurosRemessa(const TFxTitulo& titulo) override;
    QString CodigoMultaRemessa(const TFxTitulo& titulo) override;
    QString CodigoCaracteristicaTitulo(const TFxTitulo& titulo) override;

    // CNAB 400: the header's agency and account and the first detail's CNPJ/CPF; CNAB 240 the
    // file header of FEBRABAN.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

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
    int fRegistros = 0;  // records of the current CNAB 240 lot (segments)
    int fTitulos = 0;
    Currency fValorTotalDocs;
};

// Puts the Ailos layout in place for cobBancoAilos and cobBancoCECRED; the programs call it
// once at start-up.
void RegistrarLayoutAilos();

}  // namespace banking
