#pragma once

#include <QString>

// The postal-code and phone formats of the auxiliary fiscal prints (DANFE, DACTE: their own
// rules, not the general formatters').

namespace dfe {

// 99999-999 of the digits: fewer than 5 left-padded to 5, five digits followed by "000", more
// left-padded to 8.
QString FormatarCEPImpresso(const QString& cep);
QString FormatarCEPImpresso(int cep);
// Digits without leading zeros (none: empty), past 12 digits without the zeros after the
// first two, filling from the right a mask chosen by their count.
QString FormatarFoneImpresso(const QString& fone);
// The street, ", " and the number unless it is "0", then the complement after `antesComplemento`
// when there is one.
QString EnderecoImpresso(const QString& xLgr, const QString& nro, const QString& xCpl,
                         const QString& antesComplemento);

}  // namespace dfe
