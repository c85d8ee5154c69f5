#pragma once

#include <QString>

// The postal-code and phone formats of the DANFE layouts (their own rules, not the general
// formatters').

namespace dfe::nfe {

// 99999-999 of the digits: fewer than 5 left-padded to 5, five digits followed by "000", more
// left-padded to 8.
QString FormatarCEPDANFE(const QString& cep);
QString FormatarCEPDANFE(int cep);
// Digits without leading zeros (none: empty), past 12 digits without the zeros after the
// first two, filling from the right a mask chosen by their count.
QString FormatarFoneDANFE(const QString& fone);
// The street, ", " and the number unless it is "0", then the complement after `antesComplemento`
// when there is one.
QString EnderecoDANFE(const QString& xLgr, const QString& nro, const QString& xCpl,
                      const QString& antesComplemento);

}  // namespace dfe::nfe
