#pragma once

#include <memory>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Base of the layouts that set their identity and sizes in two calls instead of member by
// member.
class TFxBancoIdentificado : public TFxBancoClass {
public:
    using TFxBancoClass::TFxBancoClass;

protected:
    // The bank's number, check digit and name, and the number its files carry when it is not
    // the bank's (`correspondente`); -1 (or no name) keeps what the layout had.
    void DefinirIdentidade(int numero, int digito, const char* nome, int correspondente = -1);
    // The largest nosso número and the agency, account and wallet sizes; -1 keeps the size.
    void DefinirTamanhos(int nossoNumero, int agencia, int conta, int carteira);
};

// Puts the layout class `Layout` in place for the collection kind `tipo`.
template <class Layout>
void RegistrarLayoutDe(TFxTipoCobranca tipo) {
    RegistrarLayout(tipo, [](TFxBanco* dono) { return std::make_unique<Layout>(dono); });
}

}  // namespace banking
