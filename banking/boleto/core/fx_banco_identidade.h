#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// A bank's identity and sizes as a layout gives them; a value left out (-1, or no name) keeps
// what the layout had.
struct IdentidadeBanco {
    int numero = -1;
    int digito = -1;
    const char* nome = nullptr;
    int correspondente = -1;  // the number the files carry when it is not the bank's
    int nossoNumero = -1;     // the largest nosso número
    int agencia = -1;
    int conta = -1;
    int carteira = -1;
};

// Base of the layouts that set their identity from one table (IdentidadeBanco) instead of
// member by member.
class TFxBancoIdentificado : public TFxBancoClass {
public:
    using TFxBancoClass::TFxBancoClass;

protected:
    void DefinirIdentidade(const IdentidadeBanco& identidade);
};

}  // namespace banking
