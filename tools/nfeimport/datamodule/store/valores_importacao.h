#pragma once

#include <QString>
#include <QVariant>

namespace platform::db {
class Query;
}

// The value conversions the data module's statements and memory tables share.
namespace tools::nfeimport {

// Binds a text parameter as the connection keeps it: an empty text as NULL, characters outside
// ISO 8859-1 as "?".
void LigarTexto(platform::db::Query& q, const QString& nome, const QString& valor);
// A number held as Currency (money fields) or as any other number.
double NumeroDe(const QVariant& valor);
// The decimal digits of a text.
QString SoDigitos(const QString& texto);

}  // namespace tools::nfeimport
