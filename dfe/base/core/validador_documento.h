#pragma once

#include "platform/fxutil/cpf_cnpj.h"

#include <QString>

namespace dfe {

// The check digits of CPF and CNPJ (alphanumeric CNPJ included) are the utility layer's;
// each answers an error text, empty when the number is valid.
using platform::fxutil::ValidarCNPJ;
using platform::fxutil::ValidarCPF;

// Letters and digits only, upper case.
QString SomenteAlfanumericos(const QString& text);

}  // namespace dfe
