#pragma once

#include <QDate>
#include <QString>

namespace framework {

// The characters '0' to '9' of the text, in order.
QString SomenteDigitos(const QString& texto);

// The digits grouped for display: 7 digits as 2.2.2.1, 8 as 2.2.2.1.1; any other count
// left-aligned in 8 characters (padded with blanks, longer cut to 8).
QString FormatarCodigoNCM(const QString& texto);

// True when the text holds more than 7 digits.
bool NCMCompleto(const QString& texto);

// The date as 'mm/dd/yyyy' between single quotes, for SQL script text shown or saved by the
// tools; queries bind their dates as parameters.
QString DataParaSQL(const QDate& data);

}  // namespace framework
