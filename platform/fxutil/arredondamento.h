#pragma once

#include <cstdint>

#include "platform/base/currency.h"

namespace platform::fxutil {

// Rounding helpers; each names its rule.

// ABNT NBR 5891: below 5 the kept digit stays, above 5 it rises; a 5 followed by any non-zero
// digit rises; a 5 followed only by zeros leaves the kept digit even.
platform::base::Currency ArredondarAbnt(platform::base::Currency valor, int casas);
// On a double the value is first taken as its decimal text of 15 significant digits (so that
// 2.675, stored as 2.67499999..., is the tie it was written as), then rounded by the rule.
double ArredondarAbnt(double valor, int casas);
// The same rule on the binary value, where a value within the tolerance (in the value's own
// units) of the half between two results counts as that half: 2.50499999 with 0.00001 is the
// tie 2.505 and keeps 2.50.
double ArredondarAbnt(double valor, int casas, double tolerancia);

// Delphi's banker's rounding (ties to even) of a Currency, as its Round and assignments do.
platform::base::Currency ArredondarDelphi(platform::base::Currency valor, int casas);
// Delphi's RoundTo(valor, -casas): Round(valor / 10^-casas) * 10^-casas on the binary value,
// ties to even; 1.015 gives 1.01 because 1.015 / 0.01 is below 101.5 in binary.
double ArredondarDelphi(double valor, int casas);
// Delphi's SimpleRoundTo(valor, -casas): half away from zero on the binary value.
double ArredondarSimplesDelphi(double valor, int casas);
// Delphi's Round of a float to an integer: ties to even.
std::int64_t RoundDelphi(double valor);

platform::base::Currency TruncarCurrency(platform::base::Currency valor, int casas);

}  // namespace platform::fxutil
