#pragma once

#include "platform/base/currency.h"

namespace tools::sped {

// An optional number of the SPED records: never assigned, explicitly null, or a number. Both
// empty states write an empty field; a number is written even when it is 0.
class NumeroOpcional {
public:
    enum class Estado { NaoAtribuido, Nulo, Numero };

    NumeroOpcional() = default;
    NumeroOpcional(double valor) : estado_(Estado::Numero), valor_(valor) {}  // NOLINT
    NumeroOpcional(platform::base::Currency valor)                            // NOLINT
        : estado_(Estado::Numero), valor_(valor.ToDouble()) {}
    static NumeroOpcional Nulo() {
        NumeroOpcional n;
        n.estado_ = Estado::Nulo;
        return n;
    }

    Estado EstadoAtual() const { return estado_; }
    bool TemValor() const { return estado_ == Estado::Numero; }
    // 0 when there is no number.
    double Valor() const { return TemValor() ? valor_ : 0.0; }

    bool operator==(const NumeroOpcional& o) const {
        return estado_ == o.estado_ && (!TemValor() || valor_ == o.valor_);
    }

private:
    Estado estado_ = Estado::NaoAtribuido;
    double valor_ = 0.0;
};

}  // namespace tools::sped
