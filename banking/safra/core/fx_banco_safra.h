#pragma once

#include "banking/boleto/core/fx_banco_segmentos240.h"

namespace banking {

// Layout of Banco Safra (bank 422) for cobBancoSafra: nosso número of 9 digits with its
// modulus-11 digit (weights 2 to 9), barcode, CNAB 400 remittance (the fine in place of the
// rebate under instruction 16) and return, CNAB 240 remittance (segment P, and Q and R for a
// registration; a lot trailer that counts the titles of each collection kind) and return (T, U).
// The remittance number goes in three digits (392-394): its last three.
class TFxBancoSafra : public TFxBancoSegmentos240 {
public:
    explicit TFxBancoSafra(TFxBanco* AOwner);

    void ReiniciarContadores() override;

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    QString CodigoTipoPagador(const TFxTitulo& titulo) override;
    QString CodigoTipoAvalista(const TFxTitulo& titulo) override;
    QString MontarInstrucoesProtesto400(const TFxTitulo& titulo) override;
    QString CodigoCaracteristicaTitulo(const TFxTitulo& titulo) override;
    QString CodigoMoraJurosRemessa(const TFxTitulo& titulo) override;
    QString CodigoDescontoRemessa(const TFxTitulo& titulo) override;
    QString CodigoMultaRemessa(const TFxTitulo& titulo) override;
    QString CodigoTipoDocumento() override;
    QString CodigoTipoInscricaoBeneficiario() override;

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
    // CNAB 400: the company code at 27-40 of the header (the beneficiary code, or without one
    // the agency and account the bank gave), the first detail's agency (18-22), account (23)
    // and CNPJ/CPF; CNAB 240, the FEBRABAN file header.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

private:
    // The agency as its last 5 digits and the account as 8 digits and its digit.
    QString AgenciaSafra() const;
    QString ContaSafra() const;

    int fNumeroRemessa = 0;
    int fSequencia = 0;
    int fQuantidade[4] = {};
    Currency fValor[4];
    int fQuantidade400 = 0;
    Currency fValor400;
};

// Banco Safra titles collected through Bradesco (cobSafraBradesco): slips under Bradesco's
// number (237) with its nosso-número digit ("P" for remainder 1) over wallet, the document's
// year and number; the files are Safra's CNAB 400 (correspondent 422). A CNAB 240 remittance is
// refused.
class TFxBancoSafraBradesco : public TFxBancoIdentificado {
public:
    explicit TFxBancoSafraBradesco(TFxBanco* AOwner);

    void ReiniciarContadores() override;

    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;

    QString DefineEspecieDoc(const TFxTitulo& titulo) override;
    QString CodigoTipoPagador(const TFxTitulo& titulo) override;
    QString MontarInstrucoesProtesto400(const TFxTitulo& titulo) override;
    QString CodigoCaracteristicaTitulo(const TFxTitulo& titulo) override;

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
    // CNAB 400: the company code at 27-40 of the header, the header's agency (27) and account
    // (32) and the first detail's CNPJ/CPF.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

private:
    int fNumeroRemessa = 0;
    int fQuantidade400 = 0;
    Currency fValor400;
};

// Put the Safra layouts in place for cobBancoSafra and cobSafraBradesco; the programs call them
// once at start-up.
void RegistrarLayoutSafra();
void RegistrarLayoutSafraBradesco();

}  // namespace banking
