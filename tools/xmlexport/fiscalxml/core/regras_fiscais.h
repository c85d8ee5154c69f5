#pragma once

#include "platform/base/currency.h"

#include <QString>

namespace tools::xmlexport {

// An access key of 44 characters (positions 7 to 20, the issuer's CNPJ, digits or upper-case
// letters; all others digits) whose last digit is the check digit the fiscal core computes
// (modulus 11, weights 2 to 9 from the 43rd character leftwards, each character its code
// minus 48; remainder 0 or 1 gives 0).
bool ChaveValida(const QString& chave);
// The check digit of the first 43 characters; -1 when they cannot start a key.
int DigitoChave(const QString& chave43);
// Both keys valid with the same first 34 characters (state, month, issuer, model, series and
// number): normal and contingency keys of one note.
bool MesmoDocumento(const QString& a, const QString& b);
// Within three centavos.
bool ValoresEquivalentes(platform::base::Currency a, platform::base::Currency b);

bool StatusCancelamento(int cStat);  // 101, 151, 155
bool StatusDenegacao(int cStat);     // 110, 301, 302, 303
bool StatusFiscalAceito(int cStat);  // 100, 150, a cancellation or a denial

}  // namespace tools::xmlexport
