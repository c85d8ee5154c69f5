#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// The error of the Asaas layout: every CNAB operation the bank does not take.
class EFxBoletoAsaasException : public EFxBoleto {
public:
    using EFxBoleto::EFxBoleto;
};

// Layout of Asaas (bank 461) for cobBancoAsaas: slips only, the barcode's free field "111",
// zeros, the nosso número of 9 digits and the wallet; no branch digit required. Every CNAB
// remittance and return is refused.
class TFxBancoAsaas : public TFxBancoClass {
public:
    explicit TFxBancoAsaas(TFxBanco* AOwner);

    QString DefineCampoLivreCodigoBarras(const TFxTitulo& titulo) override;
    void EhObrigatorioAgenciaDV() override;
    QString MontarCampoNossoNumero(const TFxTitulo& titulo) override;
    QString MontarCampoCodigoCedente(const TFxTitulo& titulo) override;
    void GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) override;
    QString GerarRegistroHeader240(int numeroRemessa) override;
    void GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) override;
    QString GerarRegistroTransacao240(TFxTitulo& titulo) override;
    void LerRetorno400(const QStringList& retorno) override;
    void LerRetorno240(const QStringList& retorno) override;
};

// Puts the Asaas layout in place for cobBancoAsaas; the programs call it once at start-up.
void RegistrarLayoutAsaas();

}  // namespace banking
