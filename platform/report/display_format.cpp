/*
 * Formats numbers, dates and masked text for display from Delphi-style format strings. A numeric
 * format is split into sections, each read into a SectionPlan that is cached per thread; the value
 * becomes a Decimal of digit strings, is rounded to the chosen section's places and is laid out by
 * ApplySection. FormatDateTime and FormatMaskText walk their format from left to right, carrying a
 * little state between characters. FormatDisplayValue ties these together: it picks the formatter
 * by the type held in the QVariant, then applies the edit mask, if given, to the resulting text.
 */
#include "platform/report/display_format.h"

#include <QHash>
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
    // The sign is kept apart from the digits, so rounding works on the magnitude alone.
    bool negative = false;
    QString integral;  // no leading zeros; empty for zero
    QString fraction;  // exact digits after the point
    // Looks at the digits and not at the sign, so -0.001 rounded to two places counts as zero.
    bool IsZero() const {
        for (const QString* digits : {&integral, &fraction}) {
            for (QChar c : *digits) {
                if (c != '0') {
                    return false;
                }
            }
        }
        return true;
    }
};

// A string of zeros becomes empty, which is how Decimal writes an integral part of zero.
QString StripLeadingZeros(const QString& digits) {
    qsizetype i = 0;
    while (i < digits.size() && digits.at(i) == '0') {
        ++i;
    }
    return digits.mid(i);
}

Decimal FromDouble(double value) {
    Decimal d;
    // Negative zero is treated as positive, so it takes neither a minus sign nor the negative
    // section.
    d.negative = std::signbit(value) && value != 0.0;
    // 15 significant digits, as Delphi's FloatToDecimal does for a Double.
    const QString e = QString::number(std::fabs(value), 'e', 14);  // d.dddddddddddddde+XX
    const qsizetype ePos = e.indexOf('e');
    QString mantissa = e.left(ePos);
    mantissa.remove('.');
    const int exponent = e.mid(ePos + 1).toInt();
    // 1234.5 prints as 1.23450000000000e+03, so the exponent is 3 and four digits stand before the
    // point: "1234" and "50000000000".
    const int pointAt = exponent + 1;  // digits before the point
    if (pointAt <= 0) {
        // 0.05 has exponent -2, so pointAt is -1 and one zero goes before the mantissa.
        d.fraction = QString(-pointAt, '0') + mantissa;
    } else if (pointAt >= mantissa.size()) {
        // 1e20 has 21 integral digits; the 15 of the mantissa are followed by six zeros.
        d.integral = mantissa + QString(pointAt - mantissa.size(), '0');
    } else {
        d.integral = mantissa.left(pointAt);
        d.fraction = mantissa.mid(pointAt);
    }
    // Matters for zero, whose integral part is "0" at this point.
    d.integral = StripLeadingZeros(d.integral);
    return d;
}

Decimal FromInteger(qlonglong value) {
    Decimal d;
    d.negative = value < 0;
    // Negating in unsigned arithmetic also gives the magnitude of the smallest qlonglong, where
    // -value would overflow.
    const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                   : static_cast<unsigned long long>(value);
    d.integral = StripLeadingZeros(QString::number(magnitude));
    return d;
}

// Rounds half away from zero to the given number of decimals.
Decimal Rounded(Decimal d, int decimals) {
    // A shorter fraction is returned as it is; ApplySection supplies the zeros it lacks.
    if (d.fraction.size() <= decimals) {
        return d;
    }
    const bool up = d.fraction.at(decimals) >= '5';
    // The kept digits are joined across the point so that a carry can pass over it. 9.96 to one
    // decimal gives "99", which rounds up to "100" and is split into "10" and "0".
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
        // The carry ran off the front, or there were no digits at all: 0.7 to no decimals starts
        // from an empty string and becomes "1".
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
            // Quotes stay in the piece because PlanSection has to recognise them again.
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
    // The last section has no ';' after it. Adding it here also guarantees at least one section,
    // which SectionFor needs for its fallback.
    out << current;
    return out;
}

// Text of the literals of a format piece, quotes removed.
QString Literal(const QString& piece) {
    QString out;
    QChar quote;
    for (QChar c : piece) {
        if (!quote.isNull()) {
            // Only the same kind of quote closes the literal, so an apostrophe inside double
            // quotes is plain text.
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
        // The separator goes before a digit when the count from it to the end is a multiple of
        // three: in 1234567 before the 2 (six left) and the 5 (three left).
        if (i > 0 && (n - i) % 3 == 0) {
            out += separator;
        }
        out += digits.at(i);
    }
    return out;
}

// A format section read once: its literals and what its number pattern asks for.
struct SectionPlan {
    bool empty = true;       // the section's text is empty
    bool pattern = false;    // it holds a placeholder; without one it prints its literals alone
    QString prefix;          // literals before the pattern (or all of them without one)
    QString suffix;          // literals after the pattern
    bool thousands = false;  // a ',' in the integral part
    // Counts placeholders of both kinds once a '0' was seen: "#,##0" gives 1 and "0##" gives 3.
    int minIntegral = 0;     // integral digits from the first '0' on
    int fractionPlaces = 0;  // placeholders after the point
    int minFraction = 0;     // up to the last '0' after the point
};

// The sections "positive;negative;zero" of a number format.
struct FormatPlan {
    std::vector<SectionPlan> sections;
};

SectionPlan PlanSection(const QString& section) {
    SectionPlan plan;
    plan.empty = section.isEmpty();
    // Find the number pattern: from the first placeholder, ',' or '.' to the last placeholder,
    // outside quotes. What lies before is the prefix, what lies after the suffix.
    qsizetype first = -1;
    qsizetype last = -1;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        // Quoted characters are skipped, so a '0' or '.' in a literal outside the pattern does not
        // stretch it.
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
            // A ',' can open the pattern but not close it: in "0, kg" the suffix is ", kg".
            if (c == '0' || c == '#' || c == '.') {
                last = i;
            }
        }
    }
    if (first < 0) {
        // No placeholder: Delphi prints the literals alone.
        plan.prefix = Literal(section);
        return plan;
    }
    plan.pattern = true;
    plan.prefix = Literal(section.left(first));
    plan.suffix = Literal(section.mid(last + 1));
    bool inFraction = false;
    bool seenZero = false;
    // "#,##0.0#" sets thousands, minIntegral 1, fractionPlaces 2 and minFraction 1.
    for (QChar c : QStringView(section).mid(first, last - first + 1)) {
        if (c == '.') {
            inFraction = true;
        } else if (c == ',') {
            // Where the ',' stands in the integral part does not matter; the grouping is by three
            // regardless.
            if (!inFraction) {
                plan.thousands = true;
            }
        } else if (c == '0' || c == '#') {
            if (inFraction) {
                ++plan.fractionPlaces;
                if (c == '0') {
                    plan.minFraction = plan.fractionPlaces;
                }
            } else {
                seenZero = seenZero || c == '0';
                if (seenZero) {
                    ++plan.minIntegral;
                }
            }
        }
    }
    return plan;
}

// The plan of a format, read on its first use (a report prints the same few formats over and
// over).
const FormatPlan& PlanOf(const QString& format) {
    // One table per thread needs no lock. The reference returned lasts only until the next PlanOf
    // call on the same thread, which may clear or rehash the table, so callers finish with a plan
    // before asking for another.
    thread_local QHash<QString, FormatPlan> plans;
    auto it = plans.constFind(format);
    if (it == plans.constEnd()) {
        // Keeps formats composed at run time from growing the table without limit.
        if (plans.size() >= 512) {
            plans.clear();
        }
        FormatPlan plan;
        for (const QString& section : Sections(format)) {
            plan.sections.push_back(PlanSection(section));
        }
        it = plans.insert(format, std::move(plan));
    }
    return *it;
}

// The section for a value (zero and negative ones when given and not empty) and whether the
// minus sign is written.
const SectionPlan& SectionFor(const FormatPlan& plan, bool zero, bool negative, bool* writeSign) {
    *writeSign = true;
    // An empty section is passed over: with "0;;-" a zero prints "-", while -5 falls back to the
    // first section and prints "-5". The caller decides zero and negative on the value before
    // rounding.
    if (zero && plan.sections.size() >= 3 && !plan.sections[2].empty) {
        *writeSign = false;
        return plan.sections[2];
    }
    // A negative section expresses the sign by itself, so no '-' is added: -5 with "0;(0)" prints
    // (5).
    if (negative && plan.sections.size() >= 2 && !plan.sections[1].empty) {
        *writeSign = false;
        return plan.sections[1];
    }
    return plan.sections[0];
}

// The number of a section already rounded to its fraction places.
QString ApplySection(const SectionPlan& plan, const Decimal& value, bool writeSign,
                     const TFormatSettings& fs) {
    // Without placeholders neither the number nor its sign is shown.
    if (!plan.pattern) {
        return plan.prefix;
    }
    qsizetype fractionSize = std::min<qsizetype>(value.fraction.size(), plan.fractionPlaces);
    // Drops trailing zeros that only '#' places would show: 2.50 with "0.0#" stops at one decimal,
    // since minFraction is 1.
    while (fractionSize > plan.minFraction && value.fraction.at(fractionSize - 1) == '0') {
        --fractionSize;
    }
    // The integral part of 0.5 is empty, so the leading zero appears with "0.00" but not with
    // "#.00".
    const qsizetype zeros = std::max<qsizetype>(0, plan.minIntegral - value.integral.size());
    QString out;
    out.reserve(plan.prefix.size() + plan.suffix.size() + zeros + value.integral.size() * 4 / 3 +
                fractionSize + 3);
    out += plan.prefix;
    // A negative value that rounded to zero loses its sign: -0.001 with "0.00" prints as zero.
    if (writeSign && value.negative && !value.IsZero()) {
        out += '-';
    }
    if (plan.thousands) {
        // The padding is joined before grouping so that it is grouped too: 12 with "0,000" becomes
        // 0012 and then 0, separator, 012.
        QString integral = QString(zeros, '0') + value.integral;
        out += GroupThousands(integral, fs.ThousandSeparator);
    } else {
        out += QString(zeros, '0');
        out += value.integral;
    }
    // Places the value lacks are zeros, those it has beyond the section's never remain here.
    const qsizetype pad = std::max<qsizetype>(0, plan.minFraction - fractionSize);
    // The separator is written only when a digit follows it, so 3 with "0.##" prints "3".
    if (fractionSize + pad > 0) {
        out += fs.DecimalSeparator;
        out += QStringView(value.fraction).left(fractionSize);
        out += QString(pad, '0');
    }
    out += plan.suffix;
    return out;
}

QString FormatDecimal(const QString& format, const Decimal& value, const TFormatSettings& fs) {
    bool writeSign = true;
    // The section has to be chosen before rounding, because each section has its own number of
    // places.
    const SectionPlan& section =
        SectionFor(PlanOf(format), value.IsZero(), value.negative, &writeSign);
    return ApplySection(section, Rounded(value, section.fractionPlaces), writeSign, fs);
}

// Counts without regard to case, so "Dd" is a run of two; letter must be given in lower case.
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
    // QTime::toString reads this pattern, so LongTimeFormat follows Qt's letters and not the ones
    // FormatDateTime interprets.
    pattern.replace(':', fs.TimeSeparator);
    return t.toString(pattern);
}

}  // namespace

QString FormatFloat(const QString& format, double value, const TFormatSettings& fs) {
    // Infinities and NaN have no digits for FromDouble to split, so they take the general text, as
    // does an empty format.
    if (!std::isfinite(value) || format.isEmpty()) {
        return FloatToText(value, fs);
    }
    return FormatDecimal(format, FromDouble(value), fs);
}

QString FormatFloat(const QString& format, Currency value, const TFormatSettings& fs) {
    if (format.isEmpty()) {
        QString general = value.ToString(4, fs.DecimalSeparator);
        // Turns 12.5000 into 12.5 and 12.0000 into "12" plus the separator, which is cut next. The
        // test for the separator protects the zeros of a whole number such as 100.
        while (general.contains(fs.DecimalSeparator) && general.endsWith('0')) {
            general.chop(1);
        }
        if (general.endsWith(fs.DecimalSeparator)) {
            general.chop(1);
        }
        return general;
    }
    // The value stays an integer count of ten-thousandths, so no binary fraction can disturb the
    // rounding.
    const std::int64_t raw = value.Raw();
    bool writeSign = true;
    const SectionPlan& section = SectionFor(PlanOf(format), raw == 0, raw < 0, &writeSign);
    if (!section.pattern) {
        return section.prefix;
    }
    // Rounded half away from zero on the four exact decimals.
    unsigned long long magnitude = raw < 0 ? 0ULL - static_cast<unsigned long long>(raw)
                                           : static_cast<unsigned long long>(raw);
    int places = 4;
    // 12.345 is raw 123450. For two places unit is 100 and the rest is 50, which reaches half a
    // unit, so 1234 becomes 1235 and prints as 12.35.
    if (section.fractionPlaces < places) {
        unsigned long long unit = 1;
        for (int i = section.fractionPlaces; i < places; ++i) {
            unit *= 10;
        }
        const unsigned long long rest = magnitude % unit;
        magnitude = magnitude / unit + (rest >= unit / 2 ? 1 : 0);
        places = section.fractionPlaces;
    }
    unsigned long long scale = 1;
    for (int i = 0; i < places; ++i) {
        scale *= 10;
    }
    Decimal d;
    d.negative = raw < 0;
    // For zero the integral part stays empty, as Decimal requires, and the section decides whether
    // a 0 is shown.
    if (magnitude / scale > 0) {
        d.integral = QString::number(magnitude / scale);
    }
    if (places > 0) {
        // Restores the zeros lost in the number: 1.05 at two places has 105 % 100 = 5, which must
        // read "05".
        d.fraction = QString::number(magnitude % scale).rightJustified(places, '0');
    }
    return ApplySection(section, d, writeSign, fs);
}

QString FormatFloat(const QString& format, qlonglong value, const TFormatSettings& fs) {
    if (format.isEmpty()) {
        return QString::number(value);
    }
    // The digits come straight from the integer, so values too long for a double keep them all.
    return FormatDecimal(format, FromInteger(value), fs);
}

QString FormatDateTime(const QString& format, const QDateTime& value, const TFormatSettings& fs) {
    if (!value.isValid()) {
        return QString();
    }
    const QDate date = value.date();
    const QTime time = value.time();
    if (format.isEmpty()) {
        // "c" writes the date, and the time as well unless it is midnight.
        return FormatDateTime("c", value, fs);
    }
    // am/pm anywhere makes h a 12-hour clock.
    const QString lower = format.toLower();
    // Must be known before the first h is met, since the marker usually stands after the hour.
    const bool twelveHour = lower.contains("am/pm") || lower.contains("a/p");
    QString out;
    bool lastWasHour = false;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        const QChar l = c.toLower();
        if (c == '"' || c == '\'') {
            const qsizetype end = format.indexOf(c, i + 1);
            // Without a closing quote the rest of the format is literal text.
            const qsizetype stop = end < 0 ? format.size() : end;
            out += format.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        if (QStringView(lower).mid(i, 5) == u"am/pm") {
            // The letters are copied from the format, which keeps their case: "AM/PM" writes AM
            // for hours 0 to 11 and PM from 12 on.
            out += time.hour() < 12 ? format.mid(i, 2) : format.mid(i + 3, 2);
            i += 5;
            continue;
        }
        if (QStringView(lower).mid(i, 3) == u"a/p") {
            out += time.hour() < 12 ? format.mid(i, 1) : format.mid(i + 2, 1);
            i += 3;
            continue;
        }
        // A run of one letter is handled as one token; other characters are taken singly.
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
                    // Qt numbers the days from Monday, 1, to Sunday, 7; the remainder moves Sunday
                    // to 0, the first entry of the names.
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
            // One or two m's after an hour are minutes, otherwise the month. A ':' or a literal
            // between them does not clear lastWasHour, so "hh:mm" shows minutes while "dd/mm"
            // shows the month.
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
                        // Months count from 1 and the names from 0.
                        out += fs.ShortMonthNames[date.month() - 1];
                        break;
                    default:
                        out += fs.LongMonthNames[date.month() - 1];
                }
            }
            lastWasHour = false;
        } else if (l == 'y') {
            // Up to two letters give two digits, 2026 as 26; three or more give the full year.
            out += n <= 2 ? Two(date.year() % 100)
                          : QString::number(date.year()).rightJustified(4, '0');
            lastWasHour = false;
        } else if (l == 'h') {
            int hour = time.hour();
            if (twelveHour) {
                // Hours 0 and 12 both show as 12, and 15 shows as 3.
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
            // Seven milliseconds are "7" with z and "007" with zzz.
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
            // Midnight stands for a value without a time, so a plain date prints no 00:00:00.
            if (time != QTime(0, 0)) {
                out += ' ' + LongTime(time, fs);
            }
            lastWasHour = false;
        } else if (c == '/') {
            out += fs.DateSeparator;
        } else if (c == ':') {
            out += fs.TimeSeparator;
        } else {
            // A run of letters with no meaning here is copied unchanged.
            out += format.mid(i, n);
        }
        i += n;
    }
    return out;
}

namespace {

// The alternatives of a mask split at each "|" that is not escaped.
QStringList AlternativasMascara(const QString& editMask) {
    QStringList r;
    QString atual;
    for (qsizetype i = 0; i < editMask.size(); ++i) {
        const QChar c = editMask.at(i);
        if (c == '\\' && i + 1 < editMask.size()) {
            // The backslash is kept, because each alternative is parsed again as a mask of its
            // own.
            atual += c;
            atual += editMask.at(++i);
        } else if (c == '|') {
            r << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    r << atual;
    return r;
}

// The places of a mask's first field that take a character of the value.
int LugaresMascara(const QString& mask) {
    int n = 0;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (c == '\\') {
            // The escaped character is a literal, so an escaped 0 takes no place.
            ++i;
        } else if (c == ';') {
            // What follows are the other fields, not places: "000.000.000-00;0;_" counts 11.
            break;
        } else if (QString("LlAaCc09#").contains(c)) {
            ++n;
        }
    }
    return n;
}

}  // namespace

QString FormatMaskText(const QString& editMask, const QString& value, const TFormatSettings& fs) {
    // An empty value stays empty instead of showing the mask's literals and blanks.
    if (value.isEmpty()) {
        return QString();
    }
    // Takes the first alternative with enough places for the value, or the last when none has:
    // with "000-0|00000-0", "12345" needs five and gets the second. The length counts literals
    // already in the value. An alternative holds no unescaped '|', so the recursion goes one level
    // deep.
    if (const QStringList alternativas = AlternativasMascara(editMask); alternativas.size() > 1) {
        for (const QString& a : alternativas)
            if (LugaresMascara(a) >= value.size() || &a == &alternativas.last())
                return FormatMaskText(a, value, fs);
    }
    // Fields: the mask, whether literals are saved, the blank character. A ';' escaped with
    // '\' belongs to the mask.
    QString mask;
    QStringList fields;
    {
        QString current;
        for (qsizetype i = 0; i < editMask.size(); ++i) {
            const QChar c = editMask.at(i);
            // Escapes count only in the first field; in the later ones a backslash is an ordinary
            // character.
            if (c == '\\' && i + 1 < editMask.size() && fields.isEmpty()) {
                current += c;
                current += editMask.at(++i);
            } else if (c == ';' && fields.size() < 2) {
                // Splitting stops after two separators, so the blank character may itself be ';'.
                fields << current;
                current.clear();
            } else {
                current += c;
            }
        }
        fields << current;
    }
    mask = fields.at(0);
    // Literals count as saved unless the second field is exactly "0".
    const bool saveLiterals = fields.size() < 2 || fields.at(1) != "0";
    const QChar blank = fields.size() >= 3 && !fields.at(2).isEmpty() ? fields.at(2).at(0) : ' ';

    enum class Case { Keep, Upper, Lower };
    Case letterCase = Case::Keep;
    QString out;
    // Next character of the value to place. With "000-00;0;_", "1234" fills three places, the
    // hyphen uses none, 4 fills the next and the last gets the blank: "123-4_".
    qsizetype v = 0;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        QString literal;
        bool isLiteral = false;
        // '!' is dropped and has no effect on the output.
        if (c == '!') {
            continue;
        } else if (c == '<' && i + 1 < mask.size() && mask.at(i + 1) == '>') {
            // "<>" ends a case change. It has to be tested before the single '<', which would
            // otherwise take its first half.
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
            // The kinds of place are treated alike: the character is not tested against the letter
            // of the mask.
            isLiteral = false;
        } else {
            literal = c;
            isLiteral = true;
        }
        if (isLiteral) {
            out += literal;
            // Steps over a literal the value already holds, so it is not written twice: "12-34"
            // and "1234" both give 12-34 with "00-00".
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
    // Characters of the value beyond the last place have not been copied.
    return out;
}

bool IsNumericValue(const QVariant& value) {
    // Currency is no built-in Qt type, so it has no constant for the switch below and is compared
    // by its meta type.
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
        // Judged by type alone: text is not numeric even when it holds digits, and neither is a
        // Bool.
        default:
            return false;
    }
}

double NumericValue(const QVariant& value) {
    if (value.metaType() == QMetaType::fromType<Currency>()) {
        return value.value<Currency>().ToDouble();
    }
    // QVariant gives 0 for a value it cannot convert, so ask IsNumericValue first where that
    // matters.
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
                // These values can exceed the qlonglong range. Without a format the text is exact;
                // with one the value passes through a double and keeps 15 significant digits.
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
                // FormatDateTime needs a valid date beside the time; the one used is Delphi's day
                // zero. "tt" writes the long time.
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
                // Other types, such as strings, ignore displayFormat.
                text = value.toString();
        }
    }
    // The mask works on the text already formatted, so for a number it sees the separators as well
    // as the digits.
    if (!editMask.isEmpty()) {
        text = FormatMaskText(editMask, text, fs);
    }
    return text;
}

}  // namespace platform::report
