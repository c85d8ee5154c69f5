#pragma once

#include <QString>

namespace banking {

// The two ASBACE check digits of a text of digits (the slips of the banks of the ASBACE key,
// Banrisul and Banestes): D1 modulus 10 (weights 2, 1 from the right, a product above 9 counts
// as product − 9); D2 modulus 11 over the text and D1 (weights 2 to 7 from the right); a
// remainder of 1 raises D1 (9 becomes 0) and D2 is taken again; D2 is 0 for a remainder of 0,
// else 11 − remainder. Characters other than digits are ignored.
QString DigitosAsbace(const QString& digitos);

}  // namespace banking
