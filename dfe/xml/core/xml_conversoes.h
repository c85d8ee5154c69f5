#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Text conversions of the XML readers: dates as the fiscal layouts write them and decimals
// with either separator. "No date" (the zero date of the layouts) is an invalid QDateTime.
namespace dfe {

// Upper-cases and trims; drops a trailing "Z" or a six-character UTC offset (the clock time
// written is kept, not shifted); splits date and time at "T" or a blank; reads the first 10
// characters of the date with "-" taken as "/" in the order of the picture ("YYYY/MM/DD",
// "DD/MM/YYYY", "MM/DD/YYYY"); drops fractional seconds. A year 0000 or a text that does
// not read gives no date.
QDateTime StringToDateTimeFx(const QString& text,
                             const QString& picture = QStringLiteral("YYYY/MM/DD"));

// Trims; "." and "," both count as the decimal separator and when several remain all but
// the last are dropped; then the number is read. nullopt when it does not read.
std::optional<double> StringDecimalToDouble(const QString& text);

// Strict readers: nullopt when the whole text is not a number.
std::optional<qint64> TextoParaInteiro(const QString& text);
std::optional<double> TextoParaDoublePonto(const QString& text);  // "." only

}  // namespace dfe
