#include "platform/report/display_format.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>

#include "platform/base/date_time.h"

namespace platform::report {
namespace {

using platform::base::DateToText;
using platform::base::FloatToText;

// A non-negative decimal number as its integral and fractional digits.
struct Decimal {
    bool negative = false;
    QString integral;  // no leading zeros; empty for zero
    QString fraction;  // exact digits after the point
    bool IsZero() const {
        for (QChar c : integral + fraction) {
            if (c != '0') {
                return false;
            }
        }
        return true;
    }
};

QString StripLeadingZeros(const QString& digits) {
    qsizetype i = 0;
    while (i < digits.size() && digits.at(i) == '0') {
        ++i;
    }
    return digits.mid(i);
}

Decimal FromDouble(double value) {
    Decimal d;
    d.negative = std::signbit(value) && value != 0.0;
    // 15 significant digits, as Delphi's FloatToDecimal does for a Double.
    const QString e = QString::number(std::fabs(value), 'e', 14);  // d.dddddddddddddde+XX
    const qsizetype ePos = e.indexOf('e');
    QString mantissa = e.left(ePos);
    mantissa.remove('.');
    const int exponent = e.mid(ePos + 1).toInt();
    const int pointAt = exponent + 1;  // digits before the point
    if (pointAt <= 0) {
        d.fraction = QString(-pointAt, '0') + mantissa;
    } else if (pointAt >= mantissa.size()) {
        d.integral = mantissa + QString(pointAt - mantissa.size(), '0');
    } else {
        d.integral = mantissa.left(pointAt);
        d.fraction = mantissa.mid(pointAt);
    }
    d.integral = StripLeadingZeros(d.integral);
    return d;
}

Decimal FromCurrency(Currency value) {
    Decimal d;
    const std::int64_t raw = value.Raw();
    d.negative = raw < 0;
    // Magnitude without overflow for the most negative value.
    const unsigned long long magnitude = raw < 0 ? 0ULL - static_cast<unsigned long long>(raw)
                                                 : static_cast<unsigned long long>(raw);
    d.integral = StripLeadingZeros(QString::number(magnitude / 10000ULL));
    d.fraction = QString::number(magnitude % 10000ULL).rightJustified(4, '0');
    return d;
}

Decimal FromInteger(qlonglong value) {
    Decimal d;
    d.negative = value < 0;
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    d.integral = StripLeadingZeros(QString::number(magnitude));
    return d;
}

// Rounds half away from zero to the given number of decimals.
Decimal Rounded(Decimal d, int decimals) {
    if (d.fraction.size() <= decimals) {
        return d;
    }
    const bool up = d.fraction.at(decimals) >= '5';
    QString digits = d.integral + d.fraction.left(decimals);
    if (up) {
        qsizetype i = digits.size() - 1;
        for (; i >= 0; --i) {
            if (digits.at(i) == '9') {
                digits[i] = '0';
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            digits.prepend('1');
        }
    }
    d.integral = StripLeadingZeros(digits.left(digits.size() - decimals));
    d.fraction = digits.right(decimals);
    return d;
}

// Splits a format into its sections at ';' outside quotes.
QStringList Sections(const QString& format) {
    QStringList out;
    QString current;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            current += c;
            if (c == quote) {
                quote = QChar();
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
            current += c;
        } else if (c == ';') {
            out << current;
            current.clear();
        } else {
            current += c;
        }
    }
    out << current;
    return out;
}

// Text of the literals of a format piece, quotes removed.
QString Literal(const QString& piece) {
    QString out;
    QChar quote;
    for (QChar c : piece) {
        if (!quote.isNull()) {
            if (c == quote) {
                quote = QChar();
            } else {
                out += c;
            }
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else {
            out += c;
        }
    }
    return out;
}

QString GroupThousands(const QString& digits, QChar separator) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) {
            out += separator;
        }
        out += digits.at(i);
    }
    return out;
}

QString ApplySection(const QString& section, Decimal value, bool writeSign,
                     const TFormatSettings& fs) {
    // Find the number pattern: from the first placeholder, ',' or '.' to the last placeholder,
    // outside quotes. What lies before is the prefix, what lies after the suffix.
    qsizetype first = -1;
    qsizetype last = -1;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (!quote.isNull()) {
            if (c == quote) {
                quote = QChar();
            }
            continue;
        }
        if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '0' || c == '#' || c == ',' || c == '.') {
            if (first < 0) {
                first = i;
            }
            if (c == '0' || c == '#' || c == '.') {
                last = i;
            }
        }
    }
    if (first < 0) {
        // No placeholder: Delphi prints the literals alone.
        return Literal(section);
    }
    const QString prefix = Literal(section.left(first));
    const QString suffix = Literal(section.mid(last + 1));
    const QString pattern = section.mid(first, last - first + 1);

    bool thousands = false;
    bool inFraction = false;
    int integralPlaces = 0;
    int minIntegral = 0;
    bool seenZero = false;
    int fractionPlaces = 0;
    int minFraction = 0;
    for (QChar c : pattern) {
        if (c == '.') {
            inFraction = true;
        } else if (c == ',') {
            if (!inFraction) {
                thousands = true;
            }
        } else if (c == '0' || c == '#') {
            if (inFraction) {
                ++fractionPlaces;
                if (c == '0') {
                    minFraction = fractionPlaces;
                }
            } else {
                ++integralPlaces;
                seenZero = seenZero || c == '0';
                if (seenZero) {
                    ++minIntegral;
                }
            }
        }
    }

    value = Rounded(value, fractionPlaces);
    QString fraction = value.fraction.leftJustified(fractionPlaces, '0').left(fractionPlaces);
    while (fraction.size() > minFraction && fraction.endsWith('0')) {
        fraction.chop(1);
    }
    QString integral = value.integral;
    if (integral.size() < minIntegral) {
        integral = QString(minIntegral - integral.size(), '0') + integral;
    }
    if (thousands) {
        integral = GroupThousands(integral, fs.ThousandSeparator);
    }
    QString out = prefix;
    if (writeSign && value.negative && !value.IsZero()) {
        out += '-';
    }
    out += integral;
    if (!fraction.isEmpty()) {
        out += fs.DecimalSeparator;
        out += fraction;
    }
    out += suffix;
    return out;
}

QString FormatDecimal(const QString& format, const Decimal& value, const TFormatSettings& fs,
                      const QString& general) {
    if (format.isEmpty()) {
        return general;
    }
    const QStringList sections = Sections(format);
    QString section = sections.at(0);
    bool writeSign = true;
    if (value.IsZero() && sections.size() >= 3 && !sections.at(2).isEmpty()) {
        section = sections.at(2);
        writeSign = false;
    } else if (value.negative && sections.size() >= 2 && !sections.at(1).isEmpty()) {
        section = sections.at(1);
        writeSign = false;
    }
    return ApplySection(section, value, writeSign, fs);
}

int RunLength(const QString& s, qsizetype i, QChar letter) {
    int n = 0;
    while (i + n < s.size() && s.at(i + n).toLower() == letter) {
        ++n;
    }
    return n;
}

QString Two(int v) {
    return QString::number(v).rightJustified(2, '0');
}

QString LongTime(const QTime& t, const TFormatSettings& fs) {
    QString pattern = fs.LongTimeFormat;
    pattern.replace(':', fs.TimeSeparator);
    return t.toString(pattern);
}

}  // namespace

QString FormatFloat(const QString& format, double value, const TFormatSettings& fs) {
    if (!std::isfinite(value)) {
        return FloatToText(value, fs);
    }
    return FormatDecimal(format, FromDouble(value), fs, FloatToText(value, fs));
}

QString FormatFloat(const QString& format, Currency value, const TFormatSettings& fs) {
    QString general = value.ToString(4, fs.DecimalSeparator);
    while (general.contains(fs.DecimalSeparator) && general.endsWith('0')) {
        general.chop(1);
    }
    if (general.endsWith(fs.DecimalSeparator)) {
        general.chop(1);
    }
    return FormatDecimal(format, FromCurrency(value), fs, general);
}

QString FormatFloat(const QString& format, qlonglong value, const TFormatSettings& fs) {
    return FormatDecimal(format, FromInteger(value), fs, QString::number(value));
}

QString FormatDateTime(const QString& format, const QDateTime& value, const TFormatSettings& fs) {
    if (!value.isValid()) {
        return QString();
    }
    const QDate date = value.date();
    const QTime time = value.time();
    if (format.isEmpty()) {
        return FormatDateTime("c", value, fs);
    }
    // am/pm anywhere makes h a 12-hour clock.
    const QString lower = format.toLower();
    const bool twelveHour = lower.contains("am/pm") || lower.contains("a/p");
    QString out;
    bool lastWasHour = false;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        const QChar l = c.toLower();
        if (c == '"' || c == '\'') {
            const qsizetype end = format.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? format.size() : end;
            out += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (lower.mid(i, 5) == "am/pm") {
            out += time.hour() < 12 ? format.mid(i, 2) : format.mid(i + 3, 2);
            i += 5;
            continue;
        }
        if (lower.mid(i, 3) == "a/p") {
            out += time.hour() < 12 ? format.mid(i, 1) : format.mid(i + 2, 1);
            i += 3;
            continue;
        }
        const int n = l.isLetter() ? RunLength(format, i, l) : 1;
        if (l == 'd') {
            switch (std::min(n, 6)) {
                case 1:
                    out += QString::number(date.day());
                    break;
                case 2:
                    out += Two(date.day());
                    break;
                case 3:
                    out += fs.ShortDayNames[date.dayOfWeek() % 7];
                    break;
                case 4:
                    out += fs.LongDayNames[date.dayOfWeek() % 7];
                    break;
                case 5:
                    out += DateToText(date, fs);
                    break;
                default:
                    out += QString("%1, %2 de %3 de %4")
                               .arg(fs.LongDayNames[date.dayOfWeek() % 7])
                               .arg(date.day())
                               .arg(fs.LongMonthNames[date.month() - 1])
                               .arg(date.year());
            }
            lastWasHour = false;
        } else if (l == 'm') {
            if (lastWasHour && n <= 2) {
                out += n == 1 ? QString::number(time.minute()) : Two(time.minute());
            } else {
                switch (std::min(n, 4)) {
                    case 1:
                        out += QString::number(date.month());
                        break;
                    case 2:
                        out += Two(date.month());
                        break;
                    case 3:
                        out += fs.ShortMonthNames[date.month() - 1];
                        break;
                    default:
                        out += fs.LongMonthNames[date.month() - 1];
                }
            }
            lastWasHour = false;
        } else if (l == 'y') {
            out += n <= 2 ? Two(date.year() % 100)
                          : QString::number(date.year()).rightJustified(4, '0');
            lastWasHour = false;
        } else if (l == 'h') {
            int hour = time.hour();
            if (twelveHour) {
                hour = hour % 12 == 0 ? 12 : hour % 12;
            }
            out += n == 1 ? QString::number(hour) : Two(hour);
            lastWasHour = true;
        } else if (l == 'n') {
            out += n == 1 ? QString::number(time.minute()) : Two(time.minute());
            lastWasHour = false;
        } else if (l == 's') {
            out += n == 1 ? QString::number(time.second()) : Two(time.second());
            lastWasHour = false;
        } else if (l == 'z') {
            out += n < 3 ? QString::number(time.msec())
                         : QString::number(time.msec()).rightJustified(3, '0');
            lastWasHour = false;
        } else if (l == 't') {
            if (n == 1) {
                out += Two(time.hour()) + fs.TimeSeparator + Two(time.minute());
            } else {
                out += LongTime(time, fs);
            }
            lastWasHour = false;
        } else if (l == 'c' && n == 1) {
            out += DateToText(date, fs);
            if (time != QTime(0, 0)) {
                out += ' ' + LongTime(time, fs);
            }
            lastWasHour = false;
        } else if (c == '/') {
            out += fs.DateSeparator;
        } else if (c == ':') {
            out += fs.TimeSeparator;
        } else {
            out += format.mid(i, n);
        }
        i += n;
    }
    return out;
}

QString FormatMaskText(const QString& editMask, const QString& value, const TFormatSettings& fs) {
    if (value.isEmpty()) {
        return QString();
    }
    // Fields: the mask, whether literals are saved, the blank character. A ';' escaped with
    // '\' belongs to the mask.
    QString mask;
    QStringList fields;
    {
        QString current;
        for (qsizetype i = 0; i < editMask.size(); ++i) {
            const QChar c = editMask.at(i);
            if (c == '\\' && i + 1 < editMask.size() && fields.isEmpty()) {
                current += c;
                current += editMask.at(++i);
            } else if (c == ';' && fields.size() < 2) {
                fields << current;
                current.clear();
            } else {
                current += c;
            }
        }
        fields << current;
    }
    mask = fields.at(0);
    const bool saveLiterals = fields.size() < 2 || fields.at(1) != "0";
    const QChar blank = fields.size() >= 3 && !fields.at(2).isEmpty() ? fields.at(2).at(0) : ' ';

    enum class Case { Keep, Upper, Lower };
    Case letterCase = Case::Keep;
    QString out;
    qsizetype v = 0;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        QString literal;
        bool isLiteral = false;
        if (c == '!') {
            continue;
        } else if (c == '<' && i + 1 < mask.size() && mask.at(i + 1) == '>') {
            letterCase = Case::Keep;
            ++i;
            continue;
        } else if (c == '>') {
            letterCase = Case::Upper;
            continue;
        } else if (c == '<') {
            letterCase = Case::Lower;
            continue;
        } else if (c == '\\' && i + 1 < mask.size()) {
            literal = mask.at(++i);
            isLiteral = true;
        } else if (c == '/') {
            literal = fs.DateSeparator;
            isLiteral = true;
        } else if (c == ':') {
            literal = fs.TimeSeparator;
            isLiteral = true;
        } else if (c == '_') {
            literal = " ";
            isLiteral = true;
        } else if (QString("LlAaCc09#").contains(c)) {
            isLiteral = false;
        } else {
            literal = c;
            isLiteral = true;
        }
        if (isLiteral) {
            out += literal;
            if (saveLiterals && v < value.size() && value.at(v) == literal.at(0)) {
                ++v;
            }
            continue;
        }
        if (v < value.size()) {
            QChar ch = value.at(v++);
            if (letterCase == Case::Upper) {
                ch = ch.toUpper();
            } else if (letterCase == Case::Lower) {
                ch = ch.toLower();
            }
            out += ch;
        } else {
            out += blank;
        }
    }
    return out;
}

bool IsNumericValue(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        return true;
    }
    switch (value.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
    }
}

double NumericValue(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        return value.value<Currency>().ToDouble();
    }
    return value.toDouble();
}

QString FormatDisplayValue(const QVariant& value, const QString& displayFormat,
                           const QString& editMask, const TFormatSettings& fs) {
    if (!value.isValid() || value.isNull()) {
        return QString();
    }
    QString text;
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        text = FormatFloat(displayFormat, value.value<Currency>(), fs);
    } else {
        switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::UInt:
                text = FormatFloat(displayFormat, value.toLongLong(), fs);
                break;
            case QMetaType::ULongLong:
                text = displayFormat.isEmpty() ? value.toString()
                                               : FormatFloat(displayFormat, value.toDouble(), fs);
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                text = FormatFloat(displayFormat, value.toDouble(), fs);
                break;
            case QMetaType::QDate:
                text =
                    displayFormat.isEmpty()
                        ? DateToText(value.toDate(), fs)
                        : FormatDateTime(displayFormat, QDateTime(value.toDate(), QTime(0, 0)), fs);
                break;
            case QMetaType::QTime:
                text = FormatDateTime(displayFormat.isEmpty() ? "tt" : displayFormat,
                                      QDateTime(QDate(1899, 12, 30), value.toTime()), fs);
                break;
            case QMetaType::QDateTime:
                text = FormatDateTime(displayFormat, value.toDateTime(), fs);
                break;
            case QMetaType::Bool:
                text = value.toBool() ? "True" : "False";
                break;
            default:
                text = value.toString();
        }
    }
    if (!editMask.isEmpty()) {
        text = FormatMaskText(editMask, text, fs);
    }
    return text;
}

}  // namespace platform::report
