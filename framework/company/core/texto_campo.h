#pragma once

#include <QString>
#include <QVariant>

namespace framework {

// The text of a stored value as a data field shows it: empty for null, numbers with ","
// as the decimal separator and no trailing zeros, dates as dd/MM/yyyy, binary data as its
// bytes in hexadecimal (a picture changes the text when it changes).
QString TextoCampo(const QVariant& valor);

}  // namespace framework
