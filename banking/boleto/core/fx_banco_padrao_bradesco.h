#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// The check digit of a modulus-11 remainder as Bradesco writes it and the layouts that follow
// it take it: "P" for a remainder of 1, "0" for 0, else 11 minus the remainder.
QString DigitoModulo11P(int resto);

// The base of Bradesco's CNAB 400 and of the layouts built on it (MoneyPlus): nosso número of 11
// digits, branch of 4, account of 7 and wallet of 2, file version 84 and batch version 42,
// density "06250", modulus 11 up to weight 7 with the digit "P", movement parameter "MX", and a
// detail "1" of 444 characters when it carries an NF-e key.
class TFxBancoPadraoBradesco : public TFxBancoClass {
public:
    TFxBancoPadraoBradesco(TFxBanco* AOwner, const char* nome, int numero, int digito,
                           int multiplicadorInicial);

    int TamanhoEsperadoRegistro(QStringView registro) const override;
    QString ObterDigitoCalculado() override;
    // The company code, agency and account where the shared CNAB 400 reader takes them.
    TabelaBeneficiarioRetorno BeneficiarioRetorno(const QStringList& retorno) override {
        return BeneficiarioRetornoPadrao400(retorno);
    }
};

}  // namespace banking
