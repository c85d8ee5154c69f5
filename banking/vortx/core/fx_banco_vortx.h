#pragma once

#include "banking/boleto/core/fx_banco_cobranca_inter.h"

namespace banking {

// Layout of Vórtx (bank 310) for cobBancoVortx: nosso número of 11 digits with its remainder
// digit (weights 9 to 2), barcode with its own digit and the branch, account and number free
// field, CNAB 400 remittance of entries (the fine as a rate) named "CVX" + date + account +
// counter, and return; the occurrence and reason tables are Inter's. CNAB 240 is refused both
// ways.
class TFxBancoVortx : public TFxBancoCobrancaInter {
public:
    explicit TFxBancoVortx(TFxBanco* AOwner);

    QString CalcularDVCodigoBarras(const QString& codigoBarras) override;
    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    TFxNossoNumeroRemessa MontarNossoNumeroRemessa(const TFxTitulo& titulo) override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString CalcularNomeArquivoRemessa() override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // Every detail names the account (agency 26-29, account 31-37), the first one the
    // CNPJ/CPF; the beneficiary code is the account, there is no agreement apart from it.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

    // The remainder of the weights 9 to 2 from the right: 0 and 10 give "0".
    static QString CalcularModulo11(const QString& digitos);
};

// Puts the Vórtx layout in place for cobBancoVortx; the programs call it once at start-up.
void RegistrarLayoutVortx();

}  // namespace banking
