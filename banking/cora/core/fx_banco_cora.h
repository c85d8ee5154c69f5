#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// The error of the Cora layout: every CNAB operation the bank does not take.
class EFxBoletoCoraException : public EFxBoleto {
public:
    using EFxBoleto::EFxBoleto;
};

// Layout of Cora (bank 403) for cobBancoCora: slips only, the barcode with the beneficiary's
// CNPJ root, the nosso número and the wallet. Every CNAB remittance and return is refused.
class TFxBancoCora : public TFxBancoClass {
public:
    explicit TFxBancoCora(TFxBanco* AOwner);

    QString MontarCodigoBarras(const TFxTitulo& titulo) override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;
};

// Puts the Cora layout in place for cobBancoCora; the programs call it once at start-up.
void RegistrarLayoutCora();

}  // namespace banking
