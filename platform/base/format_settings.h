#pragma once

#include <QChar>
#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace platform::base {

// The program's own number and date formats (what the Delphi run-time calls
// FormatSettings). Start with the system locale's formats; the start-up sets them to the
// Brazilian ones. Date formats use Qt's pattern letters (d, M, y; "dd/MM/yyyy"); a '/' in
// a date format stands for DateSeparator and a ':' in a time format for TimeSeparator.
struct TFormatSettings {
    QChar DecimalSeparator;
    QChar ThousandSeparator;
    QString ShortDateFormat;
    QChar DateSeparator;
    QString LongTimeFormat;
    QChar TimeSeparator;
    std::array<QString, 7> ShortDayNames, LongDayNames;  // Sunday first
    std::array<QString, 12> ShortMonthNames, LongMonthNames;

    // The formats of the system locale; under the C/POSIX locale '.', ',' and "dd/MM/yyyy".
    static TFormatSettings FromSystem();
    // Decimal ',', thousands '.', "dd/MM/yyyy", "HH:mm:ss" and the Portuguese day and month
    // names ("Dom".."Sab", "Jan".."Dez").
    static TFormatSettings Brazilian();
};

// The process-wide formats, created from the system locale on first use. Main thread only
// for changes.
TFormatSettings& FormatSettings();

// Date as text in ShortDateFormat (day and month names taken from the settings). An invalid
// date gives an empty text.
QString DateToText(const QDate& date, const TFormatSettings& fs = FormatSettings());
// Reads a date written in the order of ShortDateFormat's day, month and year fields,
// separated by DateSeparator: "5/3/2024", "05/03/24" (two-digit years fall within 50 years
// of the current one) and "05/03" (current year) are accepted. Surrounding blanks are
// ignored. Anything else gives nullopt.
std::optional<QDate> TextToDate(const QString& text, const TFormatSettings& fs = FormatSettings());

// Shortest text with up to 15 significant digits, DecimalSeparator, no thousands separators,
// an exponent as "1E20" / "1E-5" for very large or small magnitudes.
QString FloatToText(double value, const TFormatSettings& fs = FormatSettings());
// Reads an optional sign, digits with at most one DecimalSeparator and an optional exponent;
// surrounding blanks are ignored. Thousands separators, other separators and non-finite
// values give nullopt.
std::optional<double> TextToFloat(const QString& text,
                                  const TFormatSettings& fs = FormatSettings());

}  // namespace platform::base
