#pragma once

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/write_transaction.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace platform::db {

// Condition of an update or delete: every column with the value it had when read, or the
// key plus the columns that changed (with their old values).
enum class WhereMode { AllColumns, ChangedColumns };
enum class RowState { Unchanged, Modified, Inserted, Deleted };

// The rows of one table kept in memory with the values they had when read (cached
// updates). Changes are written by an EditSession in one transaction. Table and column names
// come from the code, never from input; they are checked to be plain identifiers. Blob
// columns are written but never take part in a condition (the read-back covers them).
class CachedTable {
public:
    CachedTable(const QString& table, const QStringList& keyFields);

    QString Table() const { return table_; }
    void SetWhereMode(WhereMode mode) { whereMode_ = mode; }
    // True: an update writes only the changed columns; false: every column.
    void SetWriteChangedOnly(bool value) { changedOnly_ = value; }
    // Declared length of a text column; a longer text is refused by SetValue.
    void SetFieldSize(const QString& field, int size);
    // Columns that other writers keep (stock totals, last purchase ...): never part of a
    // condition, never written, never compared on read-back; what was read stays shown.
    void SetKeptElsewhere(const QStringList& fields) { keptElsewhere_ = fields; }
    // Columns written but left out of update and delete conditions.
    void SetOutOfConditions(const QStringList& fields) { outOfConditions_ = fields; }
    // A key column the database fills on insert: left out of the insert and read back into
    // the row by "returning".
    void SetReturningKey(const QString& field) { returningKey_ = field; }
    // True: an insert names every column, nulls too (no database default applies, so the
    // row reads back exactly as sent); false: only the columns with a value.
    void SetInsertNulls(bool value) { insertNulls_ = value; }
    bool IsKeptElsewhere(const QString& field) const;

    // Reads the rows of the select as the original values (replacing any rows kept). The
    // select names the table's columns; its parameters take the values in order.
    void Load(Connection& connection, const QString& select, const QVariantList& values = {});
    // Declares the columns without reading (a new record with no rows yet).
    void DefineFields(const QStringList& fields);

    QStringList Fields() const { return fields_; }
    int RowCount() const { return int(rows_.size()); }
    RowState State(int row) const { return rows_.at(row).state; }
    QVariant Value(int row, const QString& field) const;
    // The position of a column (UsageError when unknown) and a value by position, for callers
    // that read many rows of the same columns.
    int FieldPosition(const QString& field) const { return FieldIndex(field); }
    QVariant ValueAt(int row, int field) const { return rows_.at(row).cur.value(field); }
    QVariant OldValue(int row, const QString& field) const;
    void SetValue(int row, const QString& field, const QVariant& value);
    // The value the database now holds (read back after a write by it or by another
    // writer): becomes both the original and the current value, the row's state unchanged.
    void SetStoredValue(int row, const QString& field, const QVariant& value);
    int AppendRow();  // a new row, all null
    void DeleteRow(int row);
    bool HasChanges() const;

    // Inside the caller's transaction: the deletes, or the updates and inserts. Each statement
    // must touch exactly one row ("O banco não confirmou a alteração de um registro.").
    void ApplyDeletes(Connection& connection);
    void ApplyWrites(Connection& connection);
    // Re-reads the written rows by their key and compares every column ("Os dados gravados
    // divergem dos dados informados.") and checks that deleted rows are gone ("O registro
    // ainda existe após a exclusão.").
    void Verify(Connection& connection);
    // After the commit: the current values become the originals.
    void AcceptChanges();
    // Drops every change.
    void CancelChanges();

    // Save points of the pending changes (rows, their values and states, the deletions): a
    // mark to come back to. RestoreSavePoint puts the table back as it was at the mark and
    // drops the marks taken after it; the mark -1 drops every pending change. A copy of the
    // table (copy constructor) keeps the rows, the pending changes and the marks.
    qint64 SavePoint();
    void RestoreSavePoint(qint64 mark);

private:
    struct Row {
        QVector<QVariant> old;
        QVector<QVariant> cur;
        RowState state = RowState::Unchanged;
    };
    int FieldIndex(const QString& field) const;
    bool IsBlob(int field) const;
    bool Changed(const Row& row, int field) const;
    void AddCondition(QStringList& where, QVariantList& values, int field, const QVariant& v,
                      int& n) const;
    QString KeyWhere(const Row& row, bool useOld, QVariantList& values, int& n) const;
    bool InCondition(int field) const;

    QString table_;
    QStringList keys_;
    QStringList fields_;
    QVector<FieldType> types_;
    QVector<int> sizes_;
    QVector<Row> rows_;
    QVector<Row> deleted_;
    struct Mark {
        QVector<Row> rows;
        QVector<Row> deleted;
    };
    QVector<Mark> marks_;
    WhereMode whereMode_ = WhereMode::AllColumns;
    bool changedOnly_ = true;
    QStringList keptElsewhere_;
    QStringList outOfConditions_;
    QString returningKey_;
    bool insertNulls_ = false;
};

// An edit session: a master table and its detail tables written in one transaction
// ("nowait", with the reserved tables), each written row read back before the commit.
class EditSession {
public:
    explicit EditSession(Connection& connection, const QStringList& reservedTables = {});
    // Tables in master-to-detail order; deletes run from the last detail to the master.
    void Add(CachedTable& table);
    // Writes the changes. Rejected: rolled back, `message` holds the error (and a failing
    // rollback's text). Indeterminate: the link failed after the commit was requested.
    // Confirmed: every table accepted its changes.
    WriteOutcome Apply(QString& message);
    // Runs once every change is written and verified, right before the commit.
    void SetBeforeCommit(std::function<void()> beforeCommit) {
        beforeCommit_ = std::move(beforeCommit);
    }

private:
    Connection& connection_;
    QStringList reserved_;
    std::function<void()> beforeCommit_;
    QVector<CachedTable*> tables_;
};

// Whether a text is a plain SQL identifier (letters, digits, "_" and "$", not starting with
// a digit); table and column names of generated statements must be.
bool IsPlainIdentifier(const QString& name);
void CheckIdentifier(const QString& name);

// Whether a value read back equals the value written (texts without trailing blanks, an
// empty text written into a non-text column reads as null, numbers by value).
bool SameStoredValue(const QVariant& stored, const QVariant& written);

}  // namespace platform::db
