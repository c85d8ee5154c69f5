#pragma once

#include <QString>

// Check digits of CPF and CNPJ (the CNPJ may carry upper-case letters in its first twelve
// positions). Each answers an error text, empty when the number is valid.
namespace dfe {

QString ValidarCNPJ(const QString& cnpj);
QString ValidarCPF(const QString& cpf);
// Letters and digits only, upper case.
QString SomenteAlfanumericos(const QString& text);

}  // namespace dfe
