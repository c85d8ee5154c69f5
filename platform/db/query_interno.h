/*
 * Separates holding a row from reading it: an implementer of RowSource fills outBuffer and keeps
 * hasRow and rowNumber current, while each FieldImpl decodes one column on request.
 */
#pragma once

// The current row of a query and the fields that read it, shared by query.cpp and
// query_field.cpp. Internal to platform/db.

#include <QByteArray>
#include <QString>
#include <vector>

#include "platform/db/attachment.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/value_codec.h"

namespace platform::db {

// What a field reads: the current row of its query.
struct RowSource {
    virtual ~RowSource() = default;
    virtual QByteArray ReadBlob(const ISC_QUAD& id) = 0;
    Attachment* attachment = nullptr;
    std::vector<unsigned char> outBuffer;
    bool hasRow = false;
    // Tells a field when its cached blob is out of date, so it has to change with the row.
    quint64 rowNumber = 0;
};

class FieldImpl final : public Field {
public:
    FieldImpl(RowSource* q, QString name, const detail::SlotDesc& slot);

    QString Name() const override { return name_; }
    FieldType Type() const override { return type_; }
    // Firebird gives decimals as a negative scale: -2 becomes 2.
    int Scale() const override { return type_ == FieldType::Numeric ? -slot_.scale : 0; }
    bool IsNull() const override;
    QVariant Value() const override;
    QString AsString() const override;
    int AsInteger() const override;
    qint64 AsLargeInt() const override;
    double AsFloat() const override;
    base::Currency AsCurrency() const override;
    QDate AsDate() const override;
    QTime AsTime() const override;
    QDateTime AsDateTime() const override;
    QByteArray AsBytes() const override;
    bool AsBoolean() const override;

private:
    // Meaningful only while there is a current row.
    const unsigned char* Data() const { return q_->outBuffer.data() + slot_.offset; }

    qint64 Integer() const;
    QDateTime TimestampValue() const;
    QString Text() const;
    QByteArray Bytes() const;

    // Must not be reached from AsString, which it calls for the message. The three-argument arg()
    // replaces in one pass, so a %2 inside the value stays as it is.
    [[noreturn]] void ConversionError(const char* target) const {
        throw UsageError(QString("O valor \"%1\" do campo %2 não pode ser convertido em %3.")
                             .arg(AsString(), name_, QString::fromUtf8(target)));
    }

    RowSource* q_;
    QString name_;
    detail::SlotDesc slot_;
    FieldType type_;
    mutable QByteArray blob_;
    // Row that blob_ belongs to.
    mutable quint64 blobRow_ = 0;
};

}  // namespace platform::db
