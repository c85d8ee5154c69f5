#pragma once

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_banco_cobranca_inter.h"

namespace banking {

// Layout of Banco Inter (bank 077) for cobBancoInter: nosso número of 10 digits with its
// modulus-10 digit over branch, wallet and number (11 digits without a digit for wallet "112",
// numbered by the bank), barcode, CNAB 400 remittance (detail "1", record "3" with the payer's
// e-mail and the guarantor) named "CI400_001_" + file number, and return; occurrence and reason
// tables shared with BS2 and Vórtx. CNAB 240 is refused both ways.
class TFxBancoInter : public TFxBancoCobrancaInter {
public:
    explicit TFxBancoInter(TFxBanco* AOwner);

    QString GetLocalPagamento() override;
    QString CalcularDigitoVerificador(const TFxTitulo& titulo) override;
    int CalcularTamMaximoNossoNumero(const QString& carteira, const QString& nossoNumero,
                                     const QString& convenio) override;
    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    QString CalcularNomeArquivoRemessa() override;

    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    void GerarRegistroTrailler400(QStringList& remessa) override;
    void LerRetorno400(const QStringList& retorno) override;
    // The agency (24-27) and the account with its digit (28-37) of every detail "1", and the
    // first detail's CNPJ/CPF when it gives one.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override;

private:
    // The nosso número of the title's wallet size (11 for "112", else 10).
    QString NossoNumeroDoTamanho(const TFxTitulo& titulo) const;
};

// Puts the Inter layout in place for cobBancoInter; the programs call it once at start-up.
// Returns the layout it replaces.
FabricaLayout RegistrarLayoutInter();

}  // namespace banking
