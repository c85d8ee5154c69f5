#pragma once

#include <QString>

namespace platform::fxutil {

// Postal-code (CEP) validator for a state: the 8 digits (the masks "99999-999" and "99.999-999"
// are accepted) must fall within one of the state's ranges. "EX" (abroad) is not checked.
// Answers with an error text, empty when valid.
QString ValidarCEPUF(const QString& cep, const QString& uf);
bool CEPPertenceUF(const QString& cep, const QString& uf);
// The state whose ranges hold the postal code; empty when none does.
QString UFDoCEP(const QString& cep);

}  // namespace platform::fxutil
