#pragma once

// Internal to platform/db: Firebird message buffers to and from Qt values.

#include "platform/base/currency.h"
#include "platform/db/fb_client.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>
#include <functional>
#include <optional>

namespace platform::db::detail {

// Powers of ten up to 10^18, for scaled integers of NUMERIC/DECIMAL columns.
inline constexpr qint64 kPow10[] = {1LL,
                                    10LL,
                                    100LL,
                                    1000LL,
                                    10000LL,
                                    100000LL,
                                    1000000LL,
                                    10000000LL,
                                    100000000LL,
                                    1000000000LL,
                                    10000000000LL,
                                    100000000000LL,
                                    1000000000000LL,
                                    10000000000000LL,
                                    100000000000000LL,
                                    1000000000000000LL,
                                    10000000000000000LL,
                                    100000000000000000LL,
                                    1000000000000000000LL};

// One column or parameter of a message.
struct SlotDesc {
    unsigned type = 0;  // SQL_* without the nullable bit
    int subType = 0;
    int scale = 0;
    unsigned length = 0;
    unsigned offset = 0;
    unsigned nullOffset = 0;
    unsigned charset = 0;
};

SlotDesc DescribeSlot(Firebird::IMessageMetadata* meta, unsigned index);

// Firebird's day and time counts.
ISC_DATE EncodeDate(const QDate& date);
QDate DecodeDate(ISC_DATE value);
ISC_TIME EncodeTime(const QTime& time);
QTime DecodeTime(ISC_TIME value);

// Exact decimal text of raw / 10^scale ("-12.3400" for -123400, 4).
QString ScaledToText(qint64 raw, int scale, QChar separator = '.', bool trimZeros = false);
// Parses "-12.34" / "12,34" into a value with `scale` decimals (half to even beyond).
std::optional<qint64> ParseScaled(const QString& text, int scale);

// Writes the value of a parameter into the message buffer: converted to the type the
// statement asks for; a null QVariant (or an empty text for a non-text parameter) is NULL.
// Decimals beyond the parameter's scale are rounded half to even. Text goes through the
// codec (TextEncodingError names the parameter). Blobs are written through `writeBlob`.
void EncodeValue(const QVariant& value, const SlotDesc& slot, unsigned char* buffer,
                 const QString& name, const TextCodec& codec,
                 const std::function<ISC_QUAD(const QByteArray&)>& writeBlob);

}  // namespace platform::db::detail
