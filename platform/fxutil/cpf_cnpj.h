#pragma once

#include <QString>

namespace platform::fxutil {

// CPF and CNPJ validators. The text may hold digits, the mask's separators (". - /") and blanks,
// nothing else; it is then reduced to its digits and letters (DigitosDocumento). A CNPJ may carry
// letters A-Z in its first 12 positions (the alphanumeric CNPJ; lower case is upper-cased first);
// each character counts as its code minus 48 in the check digits, which stay numeric. Each
// answers with an error text, empty when the value is valid; an empty value is refused.
QString ValidarCPF(const QString& cpf);
QString ValidarCNPJ(const QString& cnpj);
// CPF when the extracted value has 11 characters or fewer, CNPJ otherwise.
QString ValidarCPFouCNPJ(const QString& documento);

bool CPFValido(const QString& cpf);
bool CNPJValido(const QString& cnpj);
bool CPFouCNPJValido(const QString& documento);

// The two check digits of the first 9 CPF digits or the first 12 CNPJ characters; empty when the
// base does not have that size or holds a character the document cannot hold.
QString CalcularDigitosCPF(const QString& base9);
QString CalcularDigitosCNPJ(const QString& base12);

}  // namespace platform::fxutil
