/*
 * Turns the raw bytes of a query's current row into Qt and Currency values. A field keeps its
 * column's slot description and a pointer to the RowSource that holds the row buffer, so the same
 * field object reads new values after the query moves on. The public readers first rule out NULL,
 * then go by the type fixed at construction; a column with no direct reading in the type asked for
 * is mostly read through AsString and parsed, with UsageError when the text does not fit. The
 * private helpers at the end read the buffer with no NULL check of their own.
 */
#include "platform/db/query_interno.h"

#include <cmath>
#include <cstring>

// The fields of a query: the values of the current row in each column's type.
namespace platform::db {

using namespace Firebird;
using base::Currency;
using detail::kPow10;
using detail::SlotDesc;

namespace {

// Copies the value out with memcpy because a column's bytes need not lie on the alignment T asks
// for. T must match what the column stores, as no length is checked here.
template <typename T>
T Get(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// NUMERIC and DECIMAL arrive as plain integers with a negative scale: a SQL_LONG of scale -2 is
// Numeric, one of scale 0 is Integer. Firebird uses the low bit of a type code as its nullable
// flag and these constants have it clear, so a code with the bit still set would end as Unknown.
FieldType TypeOf(const SlotDesc& s) {
    switch (s.type) {
        case SQL_SHORT:
            return s.scale < 0 ? FieldType::Numeric : FieldType::SmallInt;
        case SQL_LONG:
            return s.scale < 0 ? FieldType::Numeric : FieldType::Integer;
        case SQL_INT64:
            return s.scale < 0 ? FieldType::Numeric : FieldType::BigInt;
        case SQL_FLOAT:
            return FieldType::Float;
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            return FieldType::Double;
        case SQL_TYPE_DATE:
            return FieldType::Date;
        case SQL_TYPE_TIME:
            return FieldType::Time;
        case SQL_TIMESTAMP:
            return FieldType::Timestamp;
        case SQL_TEXT:
            return FieldType::Char;
        case SQL_VARYING:
            return FieldType::VarChar;
        case SQL_BLOB:
            // Subtype 1 is Firebird's text blob; any other subtype is handled as binary.
            return s.subType == 1 ? FieldType::TextBlob : FieldType::BinaryBlob;
        case SQL_BOOLEAN:
            return FieldType::Boolean;
        default:
            return FieldType::Unknown;
    }
}

// Delphi's time-only TDateTime lies on 1899-12-30.
const QDate kTimeOnlyDate(1899, 12, 30);

// A double keeps 15 significant digits of a decimal number, so 0.1 shows as 0,1 and not as the
// 0,10000000000000001 that 17 digits would give. Very large values come out in exponent form, such
// as 1e+20.
QString DoubleText(double d) {
    QString s = QString::number(d, 'g', 15);
    return s.replace('.', ',');
}
}  // namespace

// The row source is kept as a bare pointer and must outlive the field. The type is worked out
// once, from the column and not from the row.
FieldImpl::FieldImpl(RowSource* q, QString name, const SlotDesc& slot)
    : q_(q), name_(std::move(name)), slot_(slot), type_(TypeOf(slot)) {}

// hasRow is tested first, because without a row the buffer has no current values to look at. After
// that, a non-zero 16-bit indicator at nullOffset means NULL.
bool FieldImpl::IsNull() const {
    return !q_->hasRow || Get<short>(q_->outBuffer.data() + slot_.nullOffset) != 0;
}

QVariant FieldImpl::Value() const {
    if (IsNull())
        return {};
    switch (type_) {
        case FieldType::SmallInt:
        case FieldType::Integer:
            // Both types fit an int, so the variant holds an int; BIGINT keeps its 64 bits.
            return static_cast<int>(Integer());
        case FieldType::BigInt:
            return Integer();
        case FieldType::Numeric:
            // Currency has four decimals, so a column with five or more gives a double instead of
            // raising. A value too large for Currency still raises UsageError from AsCurrency.
            return Scale() <= 4 ? QVariant::fromValue(AsCurrency()) : QVariant(AsFloat());
        case FieldType::Float:
        case FieldType::Double:
            return AsFloat();
        case FieldType::Date:
            return AsDate();
        case FieldType::Time:
            return AsTime();
        case FieldType::Timestamp:
            return AsDateTime();
        case FieldType::Char:
        case FieldType::VarChar:
        case FieldType::TextBlob:
            return AsString();
        case FieldType::BinaryBlob:
            return AsBytes();
        case FieldType::Boolean:
            return AsBoolean();
        case FieldType::Unknown:
            break;
    }
    return {};
}

QString FieldImpl::AsString() const {
    if (IsNull())
        return {};
    switch (type_) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
            return QString::number(Integer());
        case FieldType::Numeric:
            // Written from the stored integer and not through a double, so all 18 digits of
            // 123456789012,345678 survive.
            return detail::ScaledToText(Integer(), Scale(), ',', true);
        case FieldType::Float:
        case FieldType::Double:
            return DoubleText(AsFloat());
        case FieldType::Date:
            return AsDate().toString("dd/MM/yyyy");
        case FieldType::Time:
            return AsTime().toString("HH:mm:ss");
        case FieldType::Timestamp: {
            // Milliseconds are not printed but count in the midnight test: 00:00:00.500 shows the
            // date followed by 00:00:00.
            const QDateTime dt = TimestampValue();
            if (dt.time() == QTime(0, 0))
                return dt.date().toString("dd/MM/yyyy");
            return dt.toString("dd/MM/yyyy HH:mm:ss");
        }
        case FieldType::Char:
        case FieldType::VarChar:
        case FieldType::TextBlob:
        case FieldType::BinaryBlob:
            return Text();
        case FieldType::Boolean:
            return AsBoolean() ? "True" : "False";
        case FieldType::Unknown:
            break;
    }
    return {};
}

// Checks the range on the 64-bit reading, so a BIGINT of 2147483648 raises UsageError instead of
// turning negative.
int FieldImpl::AsInteger() const {
    const qint64 v = AsLargeInt();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        throw UsageError(QString("O valor do campo %1 não cabe em um inteiro.").arg(name_));
    return static_cast<int>(v);
}

qint64 FieldImpl::AsLargeInt() const {
    if (IsNull())
        return 0;
    switch (type_) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
            return Integer();
        case FieldType::Numeric:
            return Integer() / kPow10[Scale()];  // truncated toward zero
        case FieldType::Float:
        case FieldType::Double:
            return static_cast<qint64>(std::trunc(AsFloat()));
        case FieldType::Boolean:
            return AsBoolean() ? 1 : 0;
        default: {
            // A CHAR(10) holding 12 loses its padding and gives 12; "12,5", an empty text or a
            // date raises UsageError.
            bool ok = false;
            const qint64 v = AsString().trimmed().toLongLong(&ok);
            if (!ok)
                ConversionError("inteiro");
            return v;
        }
    }
}

double FieldImpl::AsFloat() const {
    if (IsNull())
        return 0;
    const unsigned char* p = Data();
    switch (type_) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
            return static_cast<double>(Integer());
        case FieldType::Numeric:
            return static_cast<double>(Integer()) / static_cast<double>(kPow10[Scale()]);
        case FieldType::Float:
            return Get<float>(p);
        case FieldType::Double:
            return Get<double>(p);
        case FieldType::Boolean:
            return AsBoolean() ? 1 : 0;
        default: {
            bool ok = false;
            // Accepts 12,5 and 12.5 alike, but no thousands separator: 1.234,5 becomes 1.234.5 and
            // raises UsageError.
            const double v = AsString().trimmed().replace(',', '.').toDouble(&ok);
            if (!ok)
                ConversionError("número");
            return v;
        }
    }
}

Currency FieldImpl::AsCurrency() const {
    if (IsNull())
        return {};
    switch (type_) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
            return Currency::FromInt(Integer());
        case FieldType::Numeric: {
            if (Scale() > 4)
                throw UsageError(QString("O campo %1 tem %2 casas decimais e não pode ser "
                                         "lido como moeda (no máximo 4).")
                                     .arg(name_)
                                     .arg(Scale()));
            // The raw Currency value counts ten-thousandths, so the stored integer is multiplied
            // by the missing decimals: 1234.56 at scale 2 is stored as 123456, and times 10^2
            // gives raw 12345600. A NUMERIC(18,2) can hold values that overflow here, hence the
            // checked multiplication.
            qint64 raw = 0;
            if (__builtin_mul_overflow(Integer(), kPow10[4 - Scale()], &raw))
                throw UsageError(QString("O valor do campo %1 não cabe em moeda.").arg(name_));
            return Currency::FromRaw(raw);
        }
        case FieldType::Float:
        case FieldType::Double:
            return Currency::FromDoubleBankers(AsFloat());
        case FieldType::Boolean:
            return Currency::FromInt(AsBoolean() ? 1 : 0);
        default: {
            auto parsed = Currency::Parse(AsString());
            if (!parsed)
                ConversionError("moeda");
            return *parsed;
        }
    }
}

QDate FieldImpl::AsDate() const {
    if (IsNull())
        return {};
    switch (type_) {
        case FieldType::Date:
            return detail::DecodeDate(Get<ISC_DATE>(Data()));
        case FieldType::Timestamp:
            return TimestampValue().date();
        case FieldType::Time:
            // A TIME has no date of its own; AsDateTime pairs it with this same day, so the two
            // readings agree.
            return kTimeOnlyDate;
        default:
            return AsDateTime().date();
    }
}

QTime FieldImpl::AsTime() const {
    if (IsNull())
        return {};
    switch (type_) {
        case FieldType::Time:
            return detail::DecodeTime(Get<ISC_TIME>(Data()));
        case FieldType::Timestamp:
            return TimestampValue().time();
        case FieldType::Date:
            return QTime(0, 0);
        default:
            return AsDateTime().time();
    }
}

QDateTime FieldImpl::AsDateTime() const {
    if (IsNull())
        return {};
    switch (type_) {
        case FieldType::Timestamp:
            return TimestampValue();
        case FieldType::Date:
            return QDateTime(AsDate(), QTime(0, 0));
        case FieldType::Time:
            return QDateTime(kTimeOnlyDate, AsTime());
        default: {
            const QString text = AsString().trimmed();
            // The whole text has to match a format, so a text with a time does not pass as a bare
            // date. 2023-01-15 fails the first three, matches the fourth and gives midnight.
            for (const char* f : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-dd HH:mm:ss",
                                  "dd/MM/yyyy HH:mm:ss", "yyyy-MM-dd", "dd/MM/yyyy"}) {
                QDateTime dt = QDateTime::fromString(text, f);
                if (dt.isValid())
                    return dt;
            }
            ConversionError("data");
        }
    }
}

QByteArray FieldImpl::AsBytes() const {
    if (IsNull())
        return {};
    switch (type_) {
        case FieldType::Char:
        case FieldType::VarChar:
        case FieldType::TextBlob:
        case FieldType::BinaryBlob:
            return Bytes();
        default:
            // Other types give the UTF-8 of their text, while text columns above keep the bytes of
            // the connection character set.
            return AsString().toUtf8();
    }
}

bool FieldImpl::AsBoolean() const {
    if (IsNull())
        return false;
    switch (type_) {
        case FieldType::Boolean:
            return Get<FB_BOOLEAN>(Data()) != FB_FALSE;
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::BigInt:
        case FieldType::Numeric:
            // The unscaled integer is enough: 0.01 at scale 2 is stored as 1 and reads true.
            return Integer() != 0;
        default: {
            // Floats are judged by their text as well: 1.0 reads "1" and is true, 2.5 reads "2,5"
            // and raises UsageError. A blank text is false.
            const QString t = AsString().trimmed().toUpper();
            if (t == "TRUE" || t == "T" || t == "S" || t == "1")
                return true;
            if (t == "FALSE" || t == "F" || t == "N" || t == "0" || t.isEmpty())
                return false;
            ConversionError("lógico");
        }
    }
}

// The stored integer before any scale is applied, widened to 64 bits. It goes by the slot's type
// and not by type_, because a Numeric column may be stored in 16, 32 or 64 bits. Meant for integer
// and numeric columns alone.
qint64 FieldImpl::Integer() const {
    switch (slot_.type) {
        case SQL_SHORT:
            return Get<qint16>(Data());
        case SQL_LONG:
            return Get<qint32>(Data());
        default:
            return Get<qint64>(Data());
    }
}

QDateTime FieldImpl::TimestampValue() const {
    const auto ts = Get<ISC_TIMESTAMP>(Data());
    return QDateTime(detail::DecodeDate(ts.timestamp_date), detail::DecodeTime(ts.timestamp_time));
}

// A text or blob column decoded from the connection character set; CHAR keeps its
// padding. Texts are decoded straight from the row's buffer.
QString FieldImpl::Text() const {
    const auto* p = reinterpret_cast<const char*>(Data());
    const detail::TextCodec& codec = q_->attachment->Codec();
    if (slot_.type == SQL_TEXT)
        return codec.Decode(p, static_cast<int>(slot_.length));
    // A VARCHAR begins with a 16-bit byte count and its characters follow, hence p + 2.
    if (slot_.type == SQL_VARYING)
        return codec.Decode(p + 2, Get<quint16>(Data()));
    return codec.Decode(Bytes());
}

// Raw bytes of a text or blob column as the connection character set gives them; CHAR
// keeps its padding.
QByteArray FieldImpl::Bytes() const {
    const unsigned char* p = Data();
    if (slot_.type == SQL_TEXT)
        return QByteArray(reinterpret_cast<const char*>(p), static_cast<int>(slot_.length));
    if (slot_.type == SQL_VARYING)
        return QByteArray(reinterpret_cast<const char*>(p + 2), Get<quint16>(p));
    if (slot_.type == SQL_BLOB) {
        // The row holds just the blob's id, so the contents are read on first use and kept for
        // that row, shared by AsString and AsBytes. rowNumber has to differ between rows and be
        // other than 0 on the first one, the starting value of blobRow_; otherwise an old or empty
        // blob would be returned.
        if (blobRow_ != q_->rowNumber) {
            blob_ = q_->ReadBlob(Get<ISC_QUAD>(p));
            blobRow_ = q_->rowNumber;
        }
        return blob_;
    }
    return AsString().toUtf8();
}

}  // namespace platform::db
