/*
 * Converts values between Qt types and the raw bytes of a Firebird message buffer. DescribeSlot
 * reads the type, scale and offsets of one parameter from the metadata, and EncodeValue uses them
 * to write the null flag and the data. Exact numbers pass through ToScaled and text through
 * ToTextBytes; the date, time and scaled-text helpers work on plain values without a buffer. A
 * value that does not suit its slot raises an error naming the parameter.
 */
#include "platform/db/value_codec.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform::db::detail {

using platform::base::Currency;

namespace {

// Being noreturn, it can end a branch of a function that returns a value, as at the end of
// ToScaled.
[[noreturn]] void Refuse(const QString& name, const QString& why) {
    throw UsageError(QString("Valor inválido para o parâmetro %1: %2").arg(name, why));
}

// 10^18 is the largest power of ten that fits a qint64, so higher exponents are refused before the
// table is read. The builtin catches the product itself: 1250 with 2 digits gives 125000, while 10
// with 18 digits overflows and is refused.
qint64 MulPow10(qint64 v, int digits, const QString& name) {
    qint64 out = v;
    if (digits < 0 || digits > 18 || __builtin_mul_overflow(v, kPow10[digits], &out))
        Refuse(name, "número grande demais para o tipo do parâmetro.");
    return out;
}

// Divides by 10^digits rounding half to even.
qint64 DivPow10HalfEven(qint64 v, int digits) {
    if (digits <= 0)
        return v;
    const qint64 d = kPow10[digits];
    // Division truncates towards zero and the remainder takes the sign of v, so the magnitude of r
    // decides and the correction moves away from zero. With one digit, 12345 is a tie on the even
    // 1234 and stays there; 12355 is a tie on the odd 1235 and gives 1236; -12355 gives -1236.
    qint64 q = v / d;
    qint64 r = v % d;
    const qint64 twice = (r < 0 ? -r : r) * 2;
    if (twice > d || (twice == d && (q % 2 != 0)))
        q += (v < 0 ? -1 : 1);
    return q;
}

bool IsCurrency(const QVariant& v) {
    return v.metaType() == QMetaType::fromType<Currency>();
}

// Bool is left out on purpose: the callers that accept it name it themselves.
bool IsIntegral(const QVariant& v) {
    switch (v.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return true;
        default:
            return false;
    }
}

bool IsFloating(const QVariant& v) {
    const int id = v.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Float;
}

bool IsText(const QVariant& v) {
    const int id = v.metaType().id();
    return id == QMetaType::QString || id == QMetaType::QChar;
}

// Firebird's date and time types used here carry no zone, so other time specs are turned into the
// local clock first. On a machine at UTC-3, 01:00 UTC is stored as 22:00 of the day before.
QDateTime LocalDateTime(const QVariant& v) {
    QDateTime dt = v.toDateTime();
    if (dt.timeSpec() != Qt::LocalTime)
        dt = dt.toLocalTime();
    return dt;
}

// The first format that matches the whole text wins. Slashes and dots mean day first, so 03/04 is
// the third of April. A date alone gives midnight, and text that fits no format gives an invalid
// value, which the callers must test.
QDateTime ParseDateTimeText(const QString& text) {
    const QString t = text.trimmed();
    for (const char* f : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm",
                          "yyyy-MM-ddTHH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss", "dd/MM/yyyy HH:mm:ss",
                          "dd/MM/yyyy HH:mm", "dd.MM.yyyy HH:mm:ss"}) {
        QDateTime dt = QDateTime::fromString(t, f);
        if (dt.isValid())
            return dt;
    }
    for (const char* f : {"yyyy-MM-dd", "dd/MM/yyyy", "dd.MM.yyyy"}) {
        QDate d = QDate::fromString(t, f);
        if (d.isValid())
            return QDateTime(d, QTime(0, 0));
    }
    return {};
}

QTime ParseTimeText(const QString& text) {
    const QString t = text.trimmed();
    for (const char* f : {"HH:mm:ss.zzz", "HH:mm:ss", "HH:mm"}) {
        QTime tm = QTime::fromString(t, f);
        if (tm.isValid())
            return tm;
    }
    // Text with a date is accepted too and its time part taken; a date alone therefore gives
    // 00:00.
    QDateTime dt = ParseDateTimeText(t);
    return dt.isValid() ? dt.time() : QTime();
}

// The value as an integer scaled by 10^scale.
qint64 ToScaled(const QVariant& v, int scale, const QString& name) {
    // Raw() counts ten-thousandths, so the scale is adjusted from 4. A raw 123450 (12.3450)
    // becomes 1234 at scale 2, a tie that goes to the even digit, and 12345000 at scale 6.
    if (IsCurrency(v)) {
        const qint64 raw = v.value<Currency>().Raw();
        return scale >= 4 ? MulPow10(raw, scale - 4, name) : DivPow10HalfEven(raw, 4 - scale);
    }
    if (v.metaType().id() == QMetaType::Bool)
        return MulPow10(v.toBool() ? 1 : 0, scale, name);
    if (IsIntegral(v)) {
        // Tested before toLongLong, where a larger unsigned value would turn negative.
        if (v.metaType().id() == QMetaType::ULongLong &&
            v.toULongLong() > static_cast<quint64>(std::numeric_limits<qint64>::max()))
            Refuse(name, "número grande demais para o tipo do parâmetro.");
        return MulPow10(v.toLongLong(), scale, name);
    }
    if (IsFloating(v)) {
        const double d = v.toDouble();
        if (!std::isfinite(d))
            Refuse(name, "número não finito.");
        // Up to four decimals, a double takes the Currency path and is rounded just as an amount
        // is: 2.675 goes in as 2.6750 and gives 268 at scale 2.
        if (scale <= 4) {
            // Currency multiplies by 10^4, which from here on comes close to the qint64 limit of
            // about 9.22e18; such values are rounded to a whole number instead.
            if (std::fabs(d) >= 9.2e14)
                return MulPow10(static_cast<qint64>(std::nearbyint(d)), scale, name);
            return ToScaled(QVariant::fromValue(Currency::FromDoubleBankers(d)), scale, name);
        }
        // Currency would lose decimals beyond the fourth, so the double is scaled directly: 1.5 at
        // scale 6 gives 1500000.
        const double scaled = d * static_cast<double>(kPow10[scale]);
        if (std::fabs(scaled) >= 9.2e18)
            Refuse(name, "número grande demais para o tipo do parâmetro.");
        return static_cast<qint64>(std::nearbyint(scaled));
    }
    if (IsText(v)) {
        if (auto parsed = ParseScaled(v.toString(), scale))
            return *parsed;
        Refuse(name, QString("\"%1\" não é um número.").arg(v.toString()));
    }
    Refuse(name, QString("um valor do tipo %1 não serve para um campo numérico.")
                     .arg(QString::fromLatin1(v.typeName())));
}

QByteArray ToTextBytes(const QVariant& v, const QString& name, const TextCodec& codec,
                       bool octets) {
    // Bytes are taken as already encoded and skip the codec. The other types get a form that does
    // not depend on the user's locale: a point for decimals, year-month-day for dates, and amounts
    // without trailing zeros (12.5000 becomes 12.5).
    if (v.metaType().id() == QMetaType::QByteArray)
        return v.toByteArray();
    QString text;
    if (IsCurrency(v))
        text = ScaledToText(v.value<Currency>().Raw(), 4, '.', true);
    else if (IsFloating(v))
        text = QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    else if (v.metaType().id() == QMetaType::QDate)
        text = v.toDate().toString("yyyy-MM-dd");
    else if (v.metaType().id() == QMetaType::QTime)
        text = v.toTime().toString("HH:mm:ss.zzz");
    else if (v.metaType().id() == QMetaType::QDateTime)
        text = LocalDateTime(v).toString("yyyy-MM-dd HH:mm:ss.zzz");
    else if (v.metaType().id() == QMetaType::Bool)
        text = v.toBool() ? "TRUE" : "FALSE";
    else
        text = v.toString();
    return octets ? text.toUtf8() : codec.Encode(text, name);
}

// Copies bytes instead of writing through a cast pointer, so the offset need not be aligned for T.
// Callers spell out T because its size decides how many bytes of the slot are written.
template <typename T>
void Put(unsigned char* p, T value) {
    std::memcpy(p, &value, sizeof value);
}

}  // namespace

SlotDesc DescribeSlot(Firebird::IMessageMetadata* meta, unsigned index) {
    return Guarded([&] {
        Status st;
        SlotDesc d;
        // The lowest bit of a Firebird type code only says that the value may be null; it is
        // cleared so that the code compares equal to SQL_SHORT and the others.
        d.type = meta->getType(&st, index) & ~1u;
        d.subType = meta->getSubType(&st, index);
        d.scale = meta->getScale(&st, index);
        d.length = meta->getLength(&st, index);
        d.offset = meta->getOffset(&st, index);
        d.nullOffset = meta->getNullOffset(&st, index);
        d.charset = meta->getCharSet(&st, index);
        return d;
    });
}

// Firebird counts days from 17 November 1858, which is Julian day 2400001. Julian day 2440588 is
// thus written as 40587; DecodeDate adds the same number back.
ISC_DATE EncodeDate(const QDate& date) {
    return static_cast<ISC_DATE>(date.toJulianDay() - 2400001);
}

QDate DecodeDate(ISC_DATE value) {
    return QDate::fromJulianDay(static_cast<qint64>(value) + 2400001);
}

// ISC_TIME counts ten-thousandths of a second: 1.5 seconds is 1500 ms and is written as 15000.
// DecodeTime drops the last digit, which QTime cannot hold.
ISC_TIME EncodeTime(const QTime& time) {
    return static_cast<ISC_TIME>(time.msecsSinceStartOfDay()) * 10;
}

QTime DecodeTime(ISC_TIME value) {
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(value / 10));
}

QString ScaledToText(qint64 raw, int scale, QChar separator, bool trimZeros) {
    const bool negative = raw < 0;
    // Work on the unsigned magnitude so that the lowest int64 prints too.
    quint64 mag = negative ? 0 - static_cast<quint64>(raw) : static_cast<quint64>(raw);
    QString digits = QString::number(mag);
    if (scale > 0) {
        // Pads so that one digit is left before the separator: -5 at scale 2 becomes "005", then
        // "0.05", and the sign is put back last.
        if (digits.size() <= scale)
            digits = QString(scale - digits.size() + 1, '0') + digits;
        QString intPart = digits.left(digits.size() - scale);
        QString frac = digits.right(scale);
        if (trimZeros) {
            // Trims the fraction alone, so 1000000 at scale 4 gives "100" and keeps the zeros of
            // its integer part.
            while (frac.endsWith('0'))
                frac.chop(1);
        }
        digits = frac.isEmpty() ? intPart : intPart + separator + frac;
    }
    return negative ? "-" + digits : digits;
}

// Takes a comma or a point as the decimal separator, once, and no grouping: "1.234,50" is rejected
// and "1,234" means 1.234. Failure is reported by nullopt, leaving the caller to word the error.
std::optional<qint64> ParseScaled(const QString& input, int scale) {
    const QString t = input.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    int i = 0;
    bool negative = false;
    if (t[0] == '-' || t[0] == '+') {
        negative = t[0] == '-';
        ++i;
    }
    QString intDigits, fracDigits;
    bool sep = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        // isDigit also accepts the digits of other scripts, hence the ASCII test.
        if (c.isDigit() && c.unicode() < 128) {
            (sep ? fracDigits : intDigits).append(c);
        } else if ((c == '.' || c == ',') && !sep) {
            sep = true;
        } else {
            return std::nullopt;
        }
    }
    // Rejects a lone sign or separator, while ".5" and "5." pass.
    if (intDigits.isEmpty() && fracDigits.isEmpty())
        return std::nullopt;
    // Keep one digit beyond the scale plus a sticky flag for half-to-even rounding.
    QString kept = fracDigits.left(scale).leftJustified(scale, '0');
    const QString rest = fracDigits.mid(scale);
    QString all = (intDigits.isEmpty() ? QString("0") : intDigits) + kept;
    // Leading zeros must go before the length test, or they would count towards its limit.
    while (all.size() > 1 && all.startsWith('0'))
        all.remove(0, 1);
    // Any 18-digit number fits a qint64, even after rounding adds one. The count includes the
    // decimals of the scale, so at scale 4 it leaves 14 integer digits.
    if (all.size() > 18)
        return std::nullopt;
    qint64 value = all.toLongLong();
    // At scale 2, "12,345" keeps 1234 with a rest of "5": a tie on an even number, so it stays.
    // "12,3451" has a nonzero digit after the 5 and becomes 1235.
    if (!rest.isEmpty()) {
        const int first = rest[0].digitValue();
        bool sticky = false;
        for (QChar c : rest.mid(1))
            sticky = sticky || (c != '0');
        if (first > 5 || (first == 5 && (sticky || value % 2 != 0)))
            ++value;
    }
    // The sign comes after rounding, so negative numbers round as their positive twins do.
    return negative ? -value : value;
}

void EncodeValue(const QVariant& value, const SlotDesc& slot, unsigned char* buffer,
                 const QString& name, const TextCodec& codec,
                 const std::function<ISC_QUAD(const QByteArray&)>& writeBlob) {
    auto* null = reinterpret_cast<short*>(buffer + slot.nullOffset);
    unsigned char* data = buffer + slot.offset;
    // Text slots store an empty string as such; in the other slots blank text stands for NULL.
    const bool textSlot = slot.type == SQL_TEXT || slot.type == SQL_VARYING ||
                          (slot.type == SQL_BLOB && slot.subType == 1);
    bool isNull = value.isNull() || !value.isValid();
    if (!isNull && !textSlot && IsText(value) && value.toString().trimmed().isEmpty())
        isNull = true;
    // For a blob the byte array itself decides: a null array is NULL, an empty one is a blob
    // without content.
    if (slot.type == SQL_BLOB && value.metaType().id() == QMetaType::QByteArray)
        isNull = value.toByteArray().isNull();
    if (isNull) {
        *null = -1;
        return;
    }
    *null = 0;
    // Firebird gives the scale as a negative exponent: a column with two decimals reports -2.
    const int scale = -slot.scale;
    switch (slot.type) {
        case SQL_SHORT: {
            const qint64 v = ToScaled(value, scale, name);
            // The range is checked after scaling: 400 in a two-decimal smallint becomes 40000,
            // above 32767, and is refused.
            if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
                Refuse(name, "número grande demais para o tipo do parâmetro.");
            Put<qint16>(data, static_cast<qint16>(v));
            break;
        }
        case SQL_LONG: {
            const qint64 v = ToScaled(value, scale, name);
            if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
                Refuse(name, "número grande demais para o tipo do parâmetro.");
            Put<qint32>(data, static_cast<qint32>(v));
            break;
        }
        case SQL_INT64:
            // Needs no range check here, as ToScaled already returns the slot's own type.
            Put<qint64>(data, ToScaled(value, scale, name));
            break;
        case SQL_FLOAT:
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double d = 0;
            if (IsCurrency(value)) {
                d = value.value<Currency>().ToDouble();
            } else if (IsText(value)) {
                bool ok = false;
                // Both decimal signs are accepted; "1.234,5" turns into "1.234.5" and fails the
                // conversion.
                d = value.toString().trimmed().replace(',', '.').toDouble(&ok);
                if (!ok)
                    Refuse(name, QString("\"%1\" não é um número.").arg(value.toString()));
            } else if (IsIntegral(value) || IsFloating(value) ||
                       value.metaType().id() == QMetaType::Bool) {
                d = value.toDouble();
            } else {
                Refuse(name, "o valor não é um número.");
            }
            // A float slot is four bytes wide; writing a double would run into the bytes after it.
            if (slot.type == SQL_FLOAT)
                Put<float>(data, static_cast<float>(d));
            else
                Put<double>(data, d);
            break;
        }
        case SQL_TYPE_DATE: {
            QDate d;
            if (value.metaType().id() == QMetaType::QDate)
                d = value.toDate();
            else if (value.metaType().id() == QMetaType::QDateTime)
                d = LocalDateTime(value).date();
            else if (IsText(value))
                d = ParseDateTimeText(value.toString()).date();
            // Also catches the types no branch above handles, such as a number, since d then stays
            // invalid.
            if (!d.isValid())
                Refuse(name, "data inválida.");
            Put<ISC_DATE>(data, EncodeDate(d));
            break;
        }
        case SQL_TYPE_TIME: {
            QTime t;
            if (value.metaType().id() == QMetaType::QTime)
                t = value.toTime();
            else if (value.metaType().id() == QMetaType::QDateTime)
                t = LocalDateTime(value).time();
            else if (IsText(value))
                t = ParseTimeText(value.toString());
            if (!t.isValid())
                Refuse(name, "hora inválida.");
            Put<ISC_TIME>(data, EncodeTime(t));
            break;
        }
        case SQL_TIMESTAMP: {
            QDateTime dt;
            if (value.metaType().id() == QMetaType::QDateTime)
                dt = LocalDateTime(value);
            else if (value.metaType().id() == QMetaType::QDate)
                dt = QDateTime(value.toDate(), QTime(0, 0));
            else if (IsText(value))
                dt = ParseDateTimeText(value.toString());
            if (!dt.date().isValid())
                Refuse(name, "data e hora inválidas.");
            ISC_TIMESTAMP ts;
            ts.timestamp_date = EncodeDate(dt.date());
            // A valid date with an invalid time is stored as midnight.
            ts.timestamp_time = EncodeTime(dt.time().isValid() ? dt.time() : QTime(0, 0));
            Put<ISC_TIMESTAMP>(data, ts);
            break;
        }
        case SQL_BOOLEAN: {
            bool b = false;
            // Text must be one of the listed words, in either case; numbers count as true when
            // they are not zero.
            if (IsText(value)) {
                const QString t = value.toString().trimmed().toUpper();
                if (t == "TRUE" || t == "T" || t == "1" || t == "S" || t == "SIM")
                    b = true;
                else if (t == "FALSE" || t == "F" || t == "0" || t == "N" || t == "NAO" ||
                         t == "NÃO")
                    b = false;
                else
                    Refuse(name, QString("\"%1\" não é um valor lógico.").arg(value.toString()));
            } else if (IsCurrency(value)) {
                b = !value.value<Currency>().IsZero();
            } else {
                b = value.toBool();
            }
            Put<FB_BOOLEAN>(data, b ? FB_TRUE : FB_FALSE);
            break;
        }
        case SQL_VARYING:
        case SQL_TEXT: {
            const QByteArray bytes = ToTextBytes(value, name, codec, slot.charset == 1);
            // Compares encoded bytes, not letters: in UTF-8 "ação" takes 6. It must precede the
            // copies below, which rely on the bytes fitting the slot.
            if (static_cast<unsigned>(bytes.size()) > slot.length)
                throw DbError(QString("O texto informado em %1 excede o tamanho aceito (%2 "
                                      "caracteres).")
                                  .arg(name)
                                  .arg(slot.length));
            if (slot.type == SQL_VARYING) {
                // A varying slot starts with a two-byte length, followed by the text without a
                // terminator.
                Put<quint16>(data, static_cast<quint16>(bytes.size()));
                std::memcpy(data + 2, bytes.constData(), bytes.size());
            } else {
                // A fixed-length slot has no length field, so blanks fill what the text leaves
                // over.
                std::memset(data, ' ', slot.length);
                std::memcpy(data, bytes.constData(), bytes.size());
            }
            break;
        }
        case SQL_BLOB: {
            const QByteArray bytes = slot.subType == 1 || IsText(value)
                                         ? ToTextBytes(value, name, codec, false)
                                         : value.toByteArray();
            // The content goes out through the callback and the slot receives just the blob's
            // identifier. A NULL returned earlier, so no blob is created for it.
            Put<ISC_QUAD>(data, writeBlob(bytes));
            break;
        }
        // This type has no data; the null flag set above is all the server reads.
        case SQL_NULL:
            break;
        default:
            Refuse(name, "tipo de parâmetro não suportado.");
    }
}

}  // namespace platform::db::detail
