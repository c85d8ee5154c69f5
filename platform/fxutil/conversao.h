#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <stdexcept>

namespace platform::fxutil {

// A text that does not convert to the asked value.
class ErroConversao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The date-time 0 (30/12/1899 00:00), what an empty or year-0000 date becomes.
QDateTime DataHoraZero();
bool EhDataHoraZero(const QDateTime& valor);

// Date parser of the XML readers. The text is upper-cased and trimmed; a trailing "Z" or a
// trailing UTC offset of six characters ("-03:00") is dropped, keeping the clock time as written;
// date and time are split at "T" or a blank; the first 10 characters of the date are read with
// "-" taken as "/", in the order of the picture ("YYYY/MM/DD", "DD/MM/YYYY" or "MM/DD/YYYY"; a
// date of 8 digits without separators is read in the same order); fractional seconds are dropped.
// A year 0000 gives the date-time 0. Anything else that is not a date raises ErroConversao.
QDateTime ConverterDataHora(const QString& texto,
                            const QString& formato = QStringLiteral("YYYY/MM/DD"));

// Decimal parser: trimmed; "." and "," both count as the decimal separator and, when several
// remain, all but the last are dropped; never the locale. Empty or not a number gives nullopt.
std::optional<double> ConverterDecimal(const QString& texto);

}  // namespace platform::fxutil
