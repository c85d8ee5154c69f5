#pragma once

#include "banking/boleto/core/fx_banco_identidade.h"

namespace banking {

// Layout of the SICOB collection of Caixa Econômica Federal (bank 104): wallets "SR", "CS",
// "CR", "DE" and others, the nosso número with its prefix by wallet and agreement (the long
// 15-digit form of agreement 870), the beneficiary code of branch, operation and account with
// its standard modulus-11 digits, the barcode, CNAB 240 segments P, Q, R and return (T, U),
// CNAB 400 remittance and return, and the code tables.
class TFxCaixaEconomicaSICOB : public TFxBancoIdentificado {
public:
    explicit TFxCaixaEconomicaSICOB(TFxBanco* AOwner);
    // CNAB 240: the account at 63-70 of the file header; 33-52 repeats agency and beneficiary
    // code. CNAB 400: the header's branch (27-30) and account (32-39), compared as numbers, and
    // the first detail's CNPJ/CPF.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    QString GetLocalPagamento() override;
    void EhObrigatorioAgenciaDV() override;
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                     const QString& convenio) override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    // A remitted title and a title read back meet on the formatted nosso número the files
    // carry (prefix and number, without the digit); a title read back holds that number
    // already and has no wallet letters.
    QString ChaveNossoNumero(const TFxTitulo& titulo) override;

    void ReiniciarContadores() override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    QString GerarRegistroTrailler240(const QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;

    TFxTipoOcorrencia CodOcorrenciaToTipo(int codOcorrencia) override;
    using TFxBancoClass::CodMotivoRejeicaoToDescricao;
    QString CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) override;
    QString TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) override;

    // The beneficiary's digit: over branch and code (`usaAgencia`) or over the account alone.
    QString CalcularDVCedente(const TFxTitulo& titulo, bool usaAgencia);
    // The digit of branch and account (account of 8 digits with the flag, 12 without).
    QString CalcularDVAgenciaCodigo(bool oitoDigitos) const;
    // The nosso número with its prefix by wallet and agreement (10 or 15 digits).
    QString NossoNumeroFormatado(const TFxTitulo& titulo) const;
    // The wallet code of the CNAB 400 records: "CS" 11, "CR" 12, "SR" 14, "DE" 41, others 11.
    static int CodigoCarteira400(const QString& carteira);
    // Modulus 11 with weights 2 to 9 from the right; 11 minus the remainder, 0 for 0 and 1.
    static QString Modulo11Padrao(const QString& digitos);

private:
    // The formatted nosso número and digit as the 10 + 1 positions of the records take them;
    // the 15-digit form does not fit and is refused naming the field.
    QString NossoNumeroComDigito(const TFxTitulo& titulo, const char* campo) const;

    int titulosEscritos_ = 0;
    Currency totalTitulos_;
};

// Puts the SICOB layout in place for cobCaixaSicob; the programs call it once at start-up.
void RegistrarLayoutCaixaSicob();

}  // namespace banking
