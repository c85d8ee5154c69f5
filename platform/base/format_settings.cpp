/*
 * Turns dates and floating-point numbers into text and back according to a set of format settings.
 * The settings come from the system locale or from a fixed Brazilian set, and one shared,
 * changeable instance is created on first use. The four conversion functions work only with the
 * settings they are given and do not consult the shared instance themselves. Reading is strict:
 * text that does not fit the settings gives nullopt, not a partial value.
 */
#include "platform/base/format_settings.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace platform::base {
namespace {

bool IsCLocale(const QLocale& locale) {
    return locale.language() == QLocale::C;
}

// First character of a locale text, or the fallback when the locale gives none.
QChar FirstChar(const QString& text, QChar fallback) {
    return text.isEmpty() ? fallback : text.at(0);
}

// First character of a date pattern that is not a pattern letter: its separator.
QChar SeparatorOf(const QString& pattern, QChar fallback) {
    for (QChar c : pattern) {
        // Quotes and spaces are skipped as well as letters: "dd.MM.yyyy" gives '.', while "d 'de'
        // MMMM" has no separator and gives the fallback.
        if (!c.isLetter() && c != '\'' && !c.isSpace()) {
            return c;
        }
    }
    return fallback;
}

// Length of the run of the same character starting at i.
qsizetype RunLength(const QString& s, qsizetype i) {
    // i must be a valid index. The result is at least 1, which guarantees that the loop in
    // DateToText advances.
    qsizetype n = 1;
    while (i + n < s.size() && s.at(i + n) == s.at(i)) {
        ++n;
    }
    return n;
}

bool AllAsciiDigits(const QString& s) {
    // Empty text is refused here, so a date with a blank field, such as "12//2024", is not read
    // with a zero in it.
    if (s.isEmpty()) {
        return false;
    }
    for (QChar c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

TFormatSettings TFormatSettings::FromSystem() {
    const QLocale locale = QLocale::system();
    TFormatSettings fs;
    if (IsCLocale(locale)) {
        fs.DecimalSeparator = '.';
        fs.ThousandSeparator = ',';
        fs.ShortDateFormat = "dd/MM/yyyy";
        fs.LongTimeFormat = "HH:mm:ss";
    } else {
        fs.DecimalSeparator = FirstChar(locale.decimalPoint(), '.');
        fs.ThousandSeparator = FirstChar(locale.groupSeparator(), ',');
        fs.ShortDateFormat = locale.dateFormat(QLocale::ShortFormat);
        QString time = locale.timeFormat(QLocale::LongFormat);
        // The surrounding spaces go with the zone: "HH:mm:ss t" becomes "HH:mm:ss".
        time.remove(QRegularExpression("\\s*t+\\s*"));  // no time zone in the program's times
        fs.LongTimeFormat = time.trimmed().isEmpty() ? QString("HH:mm:ss") : time.trimmed();
    }
    // The separators are taken from the formats, so both formats must be set before this point.
    fs.DateSeparator = SeparatorOf(fs.ShortDateFormat, '/');
    fs.TimeSeparator = SeparatorOf(fs.LongTimeFormat, ':');
    const QLocale names = IsCLocale(locale) ? QLocale::c() : locale;
    for (int i = 0; i < 7; ++i) {
        // The name arrays start at Sunday, matching the index dayOfWeek() % 7 used by DateToText.
        const int qtDay = i == 0 ? 7 : i;  // Qt counts Monday = 1 .. Sunday = 7
        fs.ShortDayNames[i] = names.dayName(qtDay, QLocale::ShortFormat);
        fs.LongDayNames[i] = names.dayName(qtDay, QLocale::LongFormat);
    }
    for (int i = 0; i < 12; ++i) {
        fs.ShortMonthNames[i] = names.monthName(i + 1, QLocale::ShortFormat);
        fs.LongMonthNames[i] = names.monthName(i + 1, QLocale::LongFormat);
    }
    return fs;
}

// Does not depend on the machine's locale. The names must stay in this order, Sunday and January
// first, because DateToText picks them by position.
TFormatSettings TFormatSettings::Brazilian() {
    TFormatSettings fs;
    fs.DecimalSeparator = ',';
    fs.ThousandSeparator = '.';
    fs.ShortDateFormat = "dd/MM/yyyy";
    fs.DateSeparator = '/';
    fs.LongTimeFormat = "HH:mm:ss";
    fs.TimeSeparator = ':';
    fs.ShortDayNames = {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sab"};
    fs.LongDayNames = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
    fs.ShortMonthNames = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                          "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    fs.LongMonthNames = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                         "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};
    return fs;
}

TFormatSettings& FormatSettings() {
    // The system locale is read once, at the first call. Callers get a reference to the same
    // object, so a change made through it is seen by everyone who uses it afterwards.
    static TFormatSettings settings = TFormatSettings::FromSystem();
    return settings;
}

QString DateToText(const QDate& date, const TFormatSettings& fs) {
    if (!date.isValid()) {
        return QString();
    }
    const QString& f = fs.ShortDateFormat;
    QString out;
    // Goes through the format one run of equal characters at a time, the run's length choosing the
    // form. For 5 March 2024, "dd/MM/yyyy" splits into runs of 2, 1, 2, 1 and 4 and gives
    // "05/03/2024" when the separator is '/'.
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f.at(i);
        const qsizetype n = RunLength(f, i);
        if (c == 'd') {
            const int dow = date.dayOfWeek() % 7;  // Sunday = 0
            out += n == 1   ? QString::number(date.day())
                   : n == 2 ? QString::number(date.day()).rightJustified(2, '0')
                   : n == 3 ? fs.ShortDayNames[dow]
                            : fs.LongDayNames[dow];
        } else if (c == 'M') {
            const int m = date.month() - 1;
            out += n == 1   ? QString::number(date.month())
                   : n == 2 ? QString::number(date.month()).rightJustified(2, '0')
                   : n == 3 ? fs.ShortMonthNames[m]
                            : fs.LongMonthNames[m];
        } else if (c == 'y') {
            // One or two letters give the year within its century, 2007 as "07"; three or more
            // give at least four digits.
            out += n <= 2 ? QString::number(date.year() % 100).rightJustified(2, '0')
                          : QString::number(date.year()).rightJustified(4, '0');
        } else if (c == '/') {
            // The slash is a placeholder in the format and comes out as the configured separator.
            out += QString(n, fs.DateSeparator);
        } else {
            out += QString(n, c);
        }
        i += n;
    }
    return out;
}

std::optional<QDate> TextToDate(const QString& input, const TFormatSettings& fs) {
    // Order of the day, month and year fields in the short date format.
    QString order;
    // Only the first appearance of each field counts: "M/d/yyyy" gives "Mdy". A format without all
    // three fields falls back to day, month, year.
    for (QChar c : fs.ShortDateFormat) {
        if ((c == 'd' || c == 'M' || c == 'y') && !order.contains(c)) {
            order += c;
        }
    }
    if (order.size() != 3) {
        order = "dMy";
    }
    const QStringList parts = input.trimmed().split(fs.DateSeparator);
    if (parts.size() != 2 && parts.size() != 3) {
        return std::nullopt;
    }
    if (parts.size() == 2) {
        // Without a year in the text, the remaining letters must line up with the two parts:
        // "yyyy-MM-dd" leaves "Md", so "03-05" is 5 March of the current year.
        order.remove('y');
    }
    int day = 0;
    int month = 0;
    int year = QDate::currentDate().year();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString part = parts.at(i).trimmed();
        // The limit of four digits also keeps toInt() within range.
        if (!AllAsciiDigits(part) || part.size() > 4) {
            return std::nullopt;
        }
        const int value = part.toInt();
        if (order.at(i) == 'd') {
            day = value;
        } else if (order.at(i) == 'M') {
            month = value;
        } else if (part.size() <= 2) {
            // Two-digit years fall within 50 years of the current one.
            const int windowStart = QDate::currentDate().year() - 50;
            // If the current year is 2024, the window starts at 1974 and covers 1974 to 2073: 80
            // gives 1980, while 30 first gives 1930, which is too early, and becomes 2030.
            year = windowStart / 100 * 100 + value;
            if (year < windowStart) {
                year += 100;
            }
        } else {
            year = value;
        }
    }
    // QDate decides whether the combination exists, which refuses 31 February or month 0.
    const QDate date(year, month, day);
    if (!date.isValid()) {
        return std::nullopt;
    }
    return date;
}

QString FloatToText(double value, const TFormatSettings& fs) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    // Also true for negative zero, so "-0" does not appear.
    if (value == 0) {
        return "0";
    }
    // Fifteen significant digits hide binary residue: 0.1 + 0.2 is written as 0.3.
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf('e');
    if (e >= 0) {
        // "1e+20" -> "1E20", "1e-05" -> "1E-5"
        QString mantissa = text.left(e);
        // Going through an integer drops the plus sign and the leading zeros of the exponent.
        int exponent = text.mid(e + 1).toInt();
        text = mantissa + 'E' + QString::number(exponent);
    }
    text.replace('.', fs.DecimalSeparator);
    return text;
}

std::optional<double> TextToFloat(const QString& input, const TFormatSettings& fs) {
    QString text = input.trimmed();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    if (fs.DecimalSeparator != '.') {
        // With another decimal separator a dot is refused, not dropped: under Brazilian settings
        // neither "1.234" nor "1.234,5" is read, so a thousands dot cannot turn into a decimal
        // point.
        if (text.contains('.')) {
            return std::nullopt;
        }
        text.replace(fs.DecimalSeparator, '.');
    }
    // Accepts "12." and ".5" but no thousands separators, and keeps out words such as "inf" and
    // "nan" before the conversion sees them.
    static const QRegularExpression pattern(
        "^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$");
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    // A well-formed number can still be too large for a double, such as "1e999".
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace platform::base
