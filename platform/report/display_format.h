#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include "platform/base/currency.h"
#include "platform/base/format_settings.h"

namespace platform::report {

using platform::base::Currency;
using platform::base::TFormatSettings;

// Number formats as Delphi's FormatFloat reads them: "0" digit, "#" optional digit, "." the
// decimal point, "," anywhere in the integral part turns on thousands grouping, quoted text
// and other characters are literals; up to three sections "positive;negative;zero". The
// output uses the separators of the settings: ",#0.00" gives "1.234,56" in Brazil. A double
// is first taken to 15 significant digits and then rounded half away from zero, as Delphi
// does (1.005 with "0.00" gives "1,01"); Currency and integers are exact.
QString FormatFloat(const QString& format, double value, const TFormatSettings& fs);
QString FormatFloat(const QString& format, Currency value, const TFormatSettings& fs);
QString FormatFloat(const QString& format, qlonglong value, const TFormatSettings& fs);

// Date and time formats as Delphi's FormatDateTime reads them (letters in any case): d dd
// ddd dddd ddddd dddddd, m mm mmm mmmm (minutes right after h or hh), yy yyyy, h hh, n nn,
// s ss, z zzz, t tt, c, am/pm, a/p; "/" is the date separator and ":" the time separator of
// the settings; quoted text is literal.
QString FormatDateTime(const QString& format, const QDateTime& value, const TFormatSettings& fs);

// A Delphi edit mask "mask;saveLiterals;blank" applied to a stored value, as FormatMaskText:
// "\(99\) 9999\.9999;0;_" turns "1133334444" into "(11) 3333.4444". With saveLiterals 0 the
// value holds only the typed characters; with 1 (or no second field) a literal present in
// the value is taken over. Positions the value does not fill show the blank character.
// An empty value gives an empty text.
// A mask may list alternatives separated by "|": the first with places for the value's
// characters applies (the last when none has), so that a phone of eight or nine digits
// prints whole.
QString FormatMaskText(const QString& editMask, const QString& value, const TFormatSettings& fs);

// The phone of the prints: "(0xx" area code ") " and four and four digits, or five and four
// for a mobile's nine.
inline const QString kMascaraFoneImpressao =
    QStringLiteral("\\(\\0\\x\\x99\\) 9999\\.9999;0;_|\\(\\0\\x\\x99\\) 99999\\.9999;0;_");

// A field value as the report prints it: numbers and Currency through FormatFloat when a
// display format is given, dates and times through FormatDateTime, then the edit mask on the
// text when one is given. Without format: Currency and doubles as the shortest plain text,
// a date in the short date format, a date and time with the long time unless it is
// midnight. Null gives an empty text.
QString FormatDisplayValue(const QVariant& value, const QString& displayFormat,
                           const QString& editMask, const TFormatSettings& fs);

// Whether the value is a number the spreadsheet can hold as a number (int, double,
// Currency), and its value as a double.
bool IsNumericValue(const QVariant& value);
double NumericValue(const QVariant& value);

}  // namespace platform::report
