#pragma once

#include "platform/db/query.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace platform::db {

// A column of a memory table. `size` is the declared length of a text column (0: no limit);
// a longer text is refused when it is stored. `required`, `readOnly`, `autoIncrement`, `tag`
// and `displayName` serve the required-fields check of the windows.
struct MemoryField {
    QString name;
    FieldType type = FieldType::VarChar;
    int size = 0;
    bool required = false;
    bool readOnly = false;
    bool autoIncrement = false;
    int tag = 0;
    QString displayName;  // empty: the name
    QString displayFormat;

    QString Label() const { return displayName.isEmpty() ? name : displayName; }
};

// A field of the given name, type, size (0: none) and caption (empty: the name).
inline MemoryField MakeField(const QString& name, FieldType type, int size = 0,
                             const QString& displayName = {}) {
    MemoryField f;
    f.name = name;
    f.type = type;
    f.size = size;
    f.displayName = displayName;
    return f;
}

class MemoryTable;

// One stored record seen by a filter callback.
class MemoryRow {
public:
    MemoryRow(const MemoryTable& table, int record) : table_(&table), record_(record) {}
    QVariant Value(const QString& field) const;
    QVariant Value(int field) const;
    int Record() const { return record_; }

private:
    const MemoryTable* table_;
    int record_;
};

// Rows kept in memory (stands for a FireDAC memory table): a copy of a query or rows
// appended by the code, a cursor over the visible rows, an optional filter callback and
// named indexes that order the visible rows. Field names are matched case-insensitively.
class MemoryTable {
public:
    using Filter = std::function<bool(const MemoryRow&)>;

    MemoryTable() = default;

    // Drops fields, rows, indexes and the filter.
    void Clear();
    void AddField(const MemoryField& field);
    int FieldCount() const { return int(fields_.size()); }
    const MemoryField& FieldDef(int index) const { return fields_.at(index); }
    MemoryField& FieldDefRef(int index) { return fields_[index]; }
    int FieldIndex(const QString& name) const;  // -1 when unknown
    MemoryField& FieldDefRef(const QString& name);

    // Closes the table and takes every remaining row of the open query. Fields declared
    // before keep their declaration (size, flags) and receive the column of the same name;
    // the other columns are added with the query's types. A text longer than a declared size
    // raises UsageError and leaves the table empty.
    void CopyFrom(Query& query);
    // The same from rows already read: `columns` names and types the values of each row
    // (a row shorter than the columns has nulls for the rest).
    void CopyFrom(const QVector<MemoryField>& columns, QVector<QVector<QVariant>> rows);

    bool Active() const { return active_; }
    void Open();
    void Close();  // keeps the fields, drops the rows

    // Visible rows (filter and index applied).
    int RecordCount() const { return int(view_.size()); }
    bool IsEmpty() const { return view_.isEmpty(); }
    int TotalRecordCount() const { return int(rows_.size()); }

    // The cursor: a position among the visible rows, -1 when there is none.
    int RecNo() const { return cursor_; }
    bool First();
    bool Next();  // false at the end (the cursor stays on the last row)
    bool Eof() const { return eof_; }
    bool MoveTo(int position);

    QVariant Value(const QString& field) const;  // of the current row; null without one
    QVariant ValueAt(int position, int field) const;
    void SetValue(const QString& field, const QVariant& value);  // on the current row
    // Appends a row (values in field order, missing ones null) and moves the cursor to it
    // when it is visible.
    void Append(const QVariantList& values = {});
    void Delete();  // the current row

    // The current row's state: browsing, a row inserted or a row being edited. Insert appends
    // a row in insert state; Edit keeps the row's values so that Cancel can put them back;
    // Cancel of an inserted row removes it; Post ends either. Without a current row Edit
    // raises UsageError.
    enum class RowState { Browse, Insert, Edit };
    RowState State() const { return state_; }
    void Insert(const QVariantList& values = {});
    void Edit();
    void Post();
    void Cancel();

    // Save points of the rows: SavePoint returns a mark; RevertToSavePoint puts every row back
    // as it was at the mark (ending any insert or edit) and drops the later marks.
    int SavePoint();
    void RevertToSavePoint(int mark);

    // Moves to the first visible row whose fields equal the values (texts compared exactly,
    // or ignoring case); false, cursor unchanged, when none.
    bool Locate(const QStringList& fields, const QVariantList& values,
                bool caseInsensitive = false);
    // The position of that row, compared as Locate does, without moving; -1 when none.
    int Find(const QStringList& fields, const QVariantList& values,
             bool caseInsensitive = false) const;

    void SetFilter(Filter filter);
    void SetFiltered(bool filtered);
    bool Filtered() const { return filtered_; }
    // Re-runs the filter and the index after the data or the filter's criteria changed.
    void Refresh();

    // Named index on fields ("FIELD" ascending, "FIELD:D" descending); SetIndex("") keeps
    // the order of insertion.
    void AddIndex(const QString& name, const QStringList& fields);
    void SetIndex(const QString& name);
    QString IndexName() const { return index_; }

    // Internal for MemoryRow.
    QVariant RecordValue(int record, int field) const { return rows_.at(record).value(field); }

private:
    void CheckValue(int field, const QVariant& value) const;
    void Rebuild(int keepRecord);
    // The active index as (field, descending) pairs, and its order of two records.
    QVector<QPair<int, bool>> IndexKeys() const;
    bool IndexLess(const QVector<QPair<int, bool>>& keys, int a, int b) const;
    int CurrentRecord() const;

    QVector<MemoryField> fields_;
    QVector<QVector<QVariant>> rows_;
    QVector<int> view_;
    QHash<QString, QStringList> indexes_;
    QString index_;
    Filter filter_;
    bool filtered_ = false;
    bool active_ = false;
    RowState state_ = RowState::Browse;
    int stateRecord_ = -1;
    QVector<QVariant> editBackup_;
    QVector<QVector<QVector<QVariant>>> savePoints_;
    int cursor_ = -1;
    bool eof_ = true;
};

}  // namespace platform::db
