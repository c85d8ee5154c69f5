#pragma once

#include <QString>
#include <cstdint>

#include "platform/base/currency.h"

namespace platform::fxutil {

// A whole number in Portuguese words: "zero", "mil e um", "um milhão duzentos e cinquenta mil",
// "menos dez".
QString NumeroPorExtenso(std::int64_t numero);

// Money in words: "um real", "mil e quinhentos reais", "um milhão de reais",
// "dois reais e cinquenta centavos", "um centavo", "zero reais". The value is first rounded to
// cents by ABNT NBR 5891.
QString ValorPorExtenso(platform::base::Currency valor);

}  // namespace platform::fxutil
