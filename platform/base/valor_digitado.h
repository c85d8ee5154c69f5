#pragma once

#include "platform/base/currency.h"

#include <QString>
#include <optional>

namespace platform::base {

// An amount or quantity as a user types it in Brazil: "," is the decimal mark and "."
// groups thousands ("1.000" is 1000, "1.000,5" is 1000.5, "1.234.567" is 1234567). A "."
// that cannot group thousands (not followed by groups of exactly three digits) is taken as
// the decimal point when it is the only one and no "," appears ("2.5", "1.25"). Anything
// else (two ",", a "." after the ",", a misplaced group) gives nullopt, as do the refusals
// of Currency::Parse (empty, not a number, out of range). More than four decimals round
// half to even. The one reader of every editor that takes a typed amount.
std::optional<Currency> LerValorDigitado(const QString& Texto);

}  // namespace platform::base
