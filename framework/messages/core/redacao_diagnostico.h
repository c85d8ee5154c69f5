#pragma once

#include <QString>

namespace framework {

// Removes from a diagnostic text what must not leave the program through the history, the
// log or a support copy: private keys, authorization headers, values of password and token
// keys (XML, quoted, JSON and plain), credentials in web addresses, Windows, network and
// absolute POSIX paths, e-mail addresses, and CPF, CNPJ (also alphanumeric) and access-key
// numbers. The rules run in a fixed order, each on the result of the previous one.
QString RedigirDiagnostico(const QString& texto);

}  // namespace framework
