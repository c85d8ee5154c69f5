#pragma once

#include "banking/boleto/core/fx_banco_class.h"

namespace banking {

// Restores a layout's maximum nosso número size when a return reading ends, normally or
// not (the readers widen it while they read).
class TamanhoNossoNumero {
public:
    TamanhoNossoNumero(TFxBancoClass& banco, int final) : banco_(banco), final_(final) {}
    ~TamanhoNossoNumero() { banco_.SetTamanhoMaximoNossoNum(final_); }
    TamanhoNossoNumero(const TamanhoNossoNumero&) = delete;
    TamanhoNossoNumero& operator=(const TamanhoNossoNumero&) = delete;

private:
    TFxBancoClass& banco_;
    int final_;
};

}  // namespace banking
