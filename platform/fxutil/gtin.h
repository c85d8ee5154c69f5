#pragma once

#include <QString>

namespace platform::fxutil {

// GTIN-8, GTIN-12, GTIN-13 or GTIN-14: digits only, the last being the modulo-10 check digit
// with weights 3, 1, 3 ... from the right.
bool ValidarGTIN(const QString& gtin);
// The check digit of a GTIN without its digit (7, 11, 12 or 13 digits); -1 when not digits.
int CalcularDigitoGTIN(const QString& semDigito);
// The GS1 prefix of the code allows its use on a traded item: restricted-circulation, coupon,
// refund and unassigned prefixes are refused. A GTIN-12 counts with a leading "0", a GTIN-14
// without its indicator digit.
bool ValidarPrefixoGTIN(const QString& gtin);

}  // namespace platform::fxutil
