#pragma once

#include "platform/base/currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>
#include <memory>

namespace platform::db {

class Connection;

enum class FieldType {
    Unknown,
    SmallInt,
    Integer,
    BigInt,
    Numeric,
    Float,
    Double,
    Date,
    Time,
    Timestamp,
    Char,
    VarChar,
    TextBlob,
    BinaryBlob,
    Boolean
};

// A column of the current row. Numeric/decimal columns of scale up to 4 read exactly as
// Currency; a column with more decimals is only readable as double or text (AsCurrency
// raises UsageError, Value() gives a double). CHAR values keep Firebird's blank padding.
// AsString writes numbers with ',' as the decimal separator and no trailing zeros, dates as
// dd/MM/yyyy (a timestamp at midnight shows the date alone). NULL reads as an empty text,
// zero, an invalid date or false; with no current row (empty result, end reached) every
// field is NULL.
class Field {
public:
    virtual ~Field() = default;
    virtual QString Name() const = 0;
    virtual FieldType Type() const = 0;
    virtual int Scale() const = 0;  // decimals of NUMERIC/DECIMAL, else 0
    virtual bool IsNull() const = 0;
    virtual QVariant Value() const = 0;  // null QVariant for NULL
    virtual QString AsString() const = 0;
    virtual int AsInteger() const = 0;
    virtual qint64 AsLargeInt() const = 0;
    virtual double AsFloat() const = 0;
    virtual base::Currency AsCurrency() const = 0;
    virtual QDate AsDate() const = 0;
    virtual QTime AsTime() const = 0;
    virtual QDateTime AsDateTime() const = 0;
    virtual QByteArray AsBytes() const = 0;
    virtual bool AsBoolean() const = 0;
};

// A statement parameter; NULL until a value is given. QVariant values map by type:
// integers, double, base::Currency, QDate/QTime/QDateTime, QString, QByteArray, bool; the
// value is converted to the type the statement asks for ("12" fits an INTEGER). Decimals
// beyond a NUMERIC parameter's scale are rounded half to even; an empty text for a
// non-text parameter is NULL; a value that does not fit raises UsageError; a text the
// connection character set cannot hold raises TextEncodingError naming the parameter.
class Param {
public:
    virtual ~Param() = default;
    virtual QString Name() const = 0;
    virtual void SetValue(const QVariant& value) = 0;
    virtual void Clear() = 0;  // NULL
    virtual QVariant Value() const = 0;
    void SetAsString(const QString& v) { SetValue(v); }
    void SetAsInteger(qint64 v) { SetValue(v); }
    void SetAsCurrency(base::Currency v) { SetValue(QVariant::fromValue(v)); }
    void SetAsDate(const QDate& v) { SetValue(v); }
    void SetAsDateTime(const QDateTime& v) { SetValue(v); }
};

// A statement on a connection (stands for a FireDAC query). The SQL may hold :NAME
// parameters (a name used twice is bound at every place; :words inside quotes and
// comments are left alone) or positional ?. Prepared once, executed many times.
class Query {
public:
    explicit Query(Connection& connection);
    ~Query();
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    Connection& ConnectionRef();
    void SetSQL(const QString& sql);
    // False: the text goes to Firebird as written, without :NAME or ? parameters (scripts).
    void SetParamCreate(bool value);
    QString SQL() const;
    // Distinct parameter names in order of first use (positional ones are "1", "2" ...).
    QStringList ParamNames() const;
    int ParamCount() const;
    Param& ParamByName(const QString& name);  // UsageError when unknown
    Param& Params(int index);
    // Values matched to the parameters in order.
    void SetParamValues(const QVariantList& values);

    // Statement time-out: a watchdog cancels the statement after it (0 = none); the
    // statement then fails with OperationCancelledError. It covers Open (up to the first
    // row) and ExecSQL, not later fetches.
    void SetTimeoutMs(int ms);

    void Prepare();
    // Runs a select and positions on the first row. Outside a transaction the statement's
    // own transaction is committed when the end is reached or on Close; the query stays
    // Active at its end until Close. A singleton result (EXECUTE PROCEDURE, RETURNING) is
    // one row, committed at once.
    void Open();
    void Open(const QString& sql, const QVariantList& values = {});
    void ExecSQL();  // runs any other statement (or a select, discarding rows)
    int RowsAffected() const;
    void Close();
    bool Active() const;
    bool Eof() const;
    void Next();

    int FieldCount() const;
    const Field& Fields(int index) const;
    const Field& FieldByName(const QString& name) const;  // UsageError when unknown
    const Field* FindField(const QString& name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace platform::db
