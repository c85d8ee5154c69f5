/*
 * Keeps rows in memory and shows them through a list of visible record numbers. A value is stored
 * in rows_ by record, while view_ holds the record numbers that pass the filter, in index order,
 * and cursor_ is a position in view_. Operations that change which rows show, or their order,
 * mostly end in Rebuild, which recreates view_ and places the cursor; Append places its single row
 * itself. Edits write straight into rows_, so Post only forgets the pending state, while Cancel
 * and the save points work by putting earlier copies back.
 */
#include "platform/db/memory_table.h"

#include "platform/db/errors.h"

#include <algorithm>

namespace platform::db {

namespace {

bool IsText(FieldType t) {
    return t == FieldType::Char || t == FieldType::VarChar || t == FieldType::TextBlob;
}

// Orders two stored values: null first, then numbers, dates and texts by their kind.
int CompareValues(const QVariant& a, const QVariant& b) {
    // Two nulls tie, so rows with null keys go on to the next key or keep their order of
    // insertion.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    // A Currency on the left brings the other side to its raw scale of 10000 units: 2.5 becomes
    // 25000. The conversion to qint64 drops further decimals, so 1.00019 becomes 10001.
    if (a.metaType() == QMetaType::fromType<base::Currency>()) {
        const auto x = a.value<base::Currency>();
        const auto y = b.metaType() == QMetaType::fromType<base::Currency>()
                           ? b.value<base::Currency>()
                           : base::Currency::FromRaw(qint64(b.toDouble() * 10000));
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const auto ta = a.typeId();
    if (ta == QMetaType::QString || ta == QMetaType::QByteArray) {
        const QString x = a.toString(), y = b.toString();
        // Case decides only between texts that are otherwise equal, so "abc" and "ABC" sort next
        // to each other but do not tie.
        const int c = x.compare(y, Qt::CaseInsensitive);
        return c != 0 ? c : x.compare(y);
    }
    if (ta == QMetaType::QDate || ta == QMetaType::QDateTime || ta == QMetaType::QTime) {
        const auto o = QVariant::compare(a, b);
        return o == QPartialOrdering::Less ? -1 : (o == QPartialOrdering::Greater ? 1 : 0);
    }
    // Values compare as numbers only when both convert; otherwise their texts decide.
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    if (okA && okB)
        return x < y ? -1 : (y < x ? 1 : 0);
    return a.toString().compare(b.toString());
}

// Equality for Find. A null matches only another null, and a string on either side makes both
// compare as text, so the number 5 matches "5". `caseInsensitive` has no effect on the other
// types, which go through CompareValues.
bool SameValue(const QVariant& a, const QVariant& b, bool caseInsensitive) {
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString)
        return a.toString().compare(b.toString(),
                                    caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
    return CompareValues(a, b) == 0;
}

// The field that receives a copied column: the one of the column's name, or a new one of
// its type.
int FieldForColumn(MemoryTable& table, const QString& name, FieldType type) {
    // A field that already exists keeps its declared type and size; `type` is used only for a new
    // one, which AddField puts last.
    const int i = table.FieldIndex(name);
    if (i >= 0)
        return i;
    MemoryField m;
    m.name = name;
    m.type = type;
    table.AddField(m);
    return table.FieldCount() - 1;
}

}  // namespace

QVariant MemoryRow::Value(const QString& field) const {
    const int i = table_->FieldIndex(field);
    if (i < 0)
        throw UsageError(QString("Campo desconhecido: %1.").arg(field));
    return table_->RecordValue(record_, i);
}

QVariant MemoryRow::Value(int field) const {
    // The record must exist, but a field number out of range gives a null value.
    return table_->RecordValue(record_, field);
}

void MemoryTable::Clear() {
    // Ends a pending insert or edit first, so stateRecord_ does not outlive the rows it refers to.
    Post();
    savePoints_.clear();
    fields_.clear();
    rows_.clear();
    view_.clear();
    indexes_.clear();
    index_.clear();
    filter_ = nullptr;
    filtered_ = false;
    active_ = false;
    cursor_ = -1;
    eof_ = true;
}

void MemoryTable::AddField(const MemoryField& field) {
    if (FieldIndex(field.name) >= 0)
        throw UsageError(QString("Campo repetido: %1.").arg(field.name));
    fields_.append(field);
    // Widens the stored rows with nulls, keeping them as wide as the field list.
    for (auto& row : rows_)
        row.resize(fields_.size());
}

int MemoryTable::FieldIndex(const QString& name) const {
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

MemoryField& MemoryTable::FieldDefRef(const QString& name) {
    const int i = FieldIndex(name);
    if (i < 0)
        throw UsageError(QString("Campo desconhecido: %1.").arg(name));
    return fields_[i];
}

void MemoryTable::CopyFrom(Query& query) {
    Close();
    // target[c] is the field that receives column c. With fields A, B and a query returning B, A,
    // it holds 1, 0.
    QVector<int> target(query.FieldCount());
    for (int c = 0; c < query.FieldCount(); ++c) {
        const Field& f = query.Fields(c);
        target[c] = FieldForColumn(*this, f.Name(), f.Type());
    }
    // Reading starts at the query's current row, without rewinding. Rows gather in a local list,
    // so a failure halfway leaves none of them in the table, though fields added above remain.
    QVector<QVector<QVariant>> rows;
    try {
        while (query.Active() && !query.Eof()) {
            QVector<QVariant> row(fields_.size());
            for (int c = 0; c < query.FieldCount(); ++c) {
                const QVariant v = query.Fields(c).Value();
                CheckValue(target[c], v);
                row[target[c]] = v;
            }
            rows.append(std::move(row));
            query.Next();
        }
    } catch (...) {
        Close();
        throw;
    }
    rows_ = std::move(rows);
    active_ = true;
    Rebuild(-1);
}

void MemoryTable::CopyFrom(const QVector<MemoryField>& columns, QVector<QVector<QVariant>> rows) {
    Close();
    QVector<int> target(columns.size());
    // When this holds, rows are taken over as they are, without moving each value to its place. A
    // repeated column name also clears it, because both columns map to the same field.
    bool same = true;  // the columns are the fields, in their order
    for (int c = 0; c < columns.size(); ++c) {
        target[c] = FieldForColumn(*this, columns[c].name, columns[c].type);
        same = same && target[c] == c;
    }
    same = same && columns.size() == fields_.size();
    QVector<int> checked;
    for (int c = 0; c < columns.size(); ++c) {
        // The limit comes from the table's own field, not from `columns`, whose sizes are not
        // copied to new fields. Collecting the limited columns once spares the others a check on
        // each row.
        const MemoryField& f = fields_.at(target[c]);
        if (f.size > 0 && IsText(f.type))
            checked.append(c);
    }
    try {
        for (auto& row : rows) {
            for (const int c : checked)
                CheckValue(target[c], row.value(c));
            if (same) {
                row.resize(fields_.size());
                continue;
            }
            QVector<QVariant> placed(fields_.size());
            for (int c = 0; c < columns.size() && c < row.size(); ++c)
                placed[target[c]] = std::move(row[c]);
            row = std::move(placed);
        }
    } catch (...) {
        Close();
        throw;
    }
    rows_ = std::move(rows);
    active_ = true;
    Rebuild(-1);
}

void MemoryTable::Open() {
    active_ = true;
    Rebuild(-1);
}

// Filter, index definitions and the chosen index survive, so the next load is filtered and ordered
// the same way.
void MemoryTable::Close() {
    Post();
    savePoints_.clear();
    rows_.clear();
    view_.clear();
    active_ = false;
    cursor_ = -1;
    eof_ = true;
}

bool MemoryTable::First() {
    cursor_ = view_.isEmpty() ? -1 : 0;
    eof_ = view_.isEmpty();
    return !eof_;
}

// eof_ is set only by trying to go past the last row: with three rows, the third call returns
// false and leaves the cursor at position 2.
bool MemoryTable::Next() {
    if (cursor_ + 1 < view_.size()) {
        ++cursor_;
        return true;
    }
    eof_ = true;
    return false;
}

bool MemoryTable::MoveTo(int position) {
    if (position < 0 || position >= view_.size())
        return false;
    cursor_ = position;
    eof_ = false;
    return true;
}

// Translates the cursor into a record number: with view_ holding 4, 1, 7 and the cursor at 2, the
// record is 7.
int MemoryTable::CurrentRecord() const {
    return cursor_ >= 0 && cursor_ < view_.size() ? view_[cursor_] : -1;
}

QVariant MemoryTable::Value(const QString& field) const {
    const int i = FieldIndex(field);
    if (i < 0)
        throw UsageError(QString("Campo desconhecido: %1.").arg(field));
    const int r = CurrentRecord();
    return r < 0 ? QVariant() : rows_[r].value(i);
}

QVariant MemoryTable::ValueAt(int position, int field) const {
    return rows_.at(view_.at(position)).value(field);
}

void MemoryTable::CheckValue(int field, const QVariant& value) const {
    const MemoryField& f = fields_.at(field);
    if (f.size > 0 && IsText(f.type) && !value.isNull() && value.toString().size() > f.size) {
        throw UsageError(
            QString("O campo %1 aceita até %2 caracteres.").arg(f.Label()).arg(f.size));
    }
}

void MemoryTable::SetValue(const QString& field, const QVariant& value) {
    const int i = FieldIndex(field);
    if (i < 0)
        throw UsageError(QString("Campo desconhecido: %1.").arg(field));
    const int r = CurrentRecord();
    if (r < 0)
        throw UsageError("Não há registro atual.");
    CheckValue(i, value);
    // The view is not rebuilt, so the row keeps its place even if the new value affects the filter
    // or the index. Call Refresh to apply them; this also matters before Append, whose binary
    // search needs view_ in index order.
    rows_[r][i] = value;
}

void MemoryTable::Append(const QVariantList& values) {
    if (!active_)
        Open();
    QVector<QVariant> row(fields_.size());
    // Values are checked before the row is stored, so a refused text adds no row. Surplus values
    // are ignored.
    for (int i = 0; i < values.size() && i < fields_.size(); ++i) {
        CheckValue(i, values[i]);
        row[i] = values[i];
    }
    rows_.append(std::move(row));
    // Only the new row is placed, so loading a list row by row stays linear.
    const int record = int(rows_.size()) - 1;
    // The row is stored but hidden, and the cursor goes to the first visible row.
    if (filtered_ && filter_ && !filter_(MemoryRow(*this, record))) {
        First();
        return;
    }
    const auto keys = IndexKeys();
    auto at = view_.end();
    if (!keys.isEmpty()) {
        // Inserting after equal keys matches the stable sort in Rebuild: a new 20 among 10, 20,
        // 20, 30 goes to position 3.
        at = std::upper_bound(view_.begin(), view_.end(), record,
                              [&](int a, int b) { return IndexLess(keys, a, b); });
    }
    const auto inserted = view_.insert(at, record);
    cursor_ = int(inserted - view_.begin());
    eof_ = false;
}

void MemoryTable::Insert(const QVariantList& values) {
    if (state_ != RowState::Browse)
        Post();
    Append(values);
    state_ = RowState::Insert;
    stateRecord_ = int(rows_.size()) - 1;
}

void MemoryTable::Edit() {
    // A second Edit keeps the first backup, and a row being inserted stays in insert state, so
    // Cancel still removes it.
    if (state_ != RowState::Browse)
        return;
    const int r = CurrentRecord();
    if (r < 0)
        throw UsageError("Não há registro atual.");
    state_ = RowState::Edit;
    stateRecord_ = r;
    editBackup_ = rows_.at(r);
}

void MemoryTable::Post() {
    state_ = RowState::Browse;
    stateRecord_ = -1;
    editBackup_.clear();
}

void MemoryTable::Cancel() {
    // Post clears the state, so what Cancel needs is copied first. In browse state the record is
    // -1 and nothing else happens.
    const RowState antes = state_;
    const int r = stateRecord_;
    const QVector<QVariant> copia = editBackup_;
    Post();
    if (r < 0 || r >= rows_.size())
        return;
    if (antes == RowState::Insert) {
        rows_.remove(r);
        // Removing a row shifts the later record numbers, so view_ must be rebuilt before it is
        // used again.
        Rebuild(-1);
    } else if (antes == RowState::Edit) {
        rows_[r] = copia;
        Rebuild(r);
    }
}

int MemoryTable::SavePoint() {
    // Qt containers share their data until one side changes, so taking a mark does not copy the
    // values at once.
    savePoints_.append(rows_);
    return int(savePoints_.size()) - 1;
}

void MemoryTable::RevertToSavePoint(int mark) {
    if (mark < 0 || mark >= savePoints_.size())
        throw UsageError("Ponto de restauração desconhecido.");
    Post();
    rows_ = savePoints_.at(mark);
    // The mark itself is dropped too: with marks 0, 1 and 2, reverting to 1 leaves only 0. Take a
    // new save point to return to the same state again.
    savePoints_.resize(mark);
    Rebuild(-1);
}

void MemoryTable::Delete() {
    Post();
    const int r = CurrentRecord();
    if (r < 0)
        throw UsageError("Não há registro atual.");
    const int pos = cursor_;
    rows_.remove(r);
    Rebuild(-1);
    // The cursor stays at the same position, now the following row, or moves to the new last row:
    // deleting position 4 of five rows leaves it at 3.
    if (!view_.isEmpty())
        MoveTo(std::min(pos, int(view_.size()) - 1));
}

int MemoryTable::Find(const QStringList& fields, const QVariantList& values,
                      bool caseInsensitive) const {
    QVector<int> idx;
    for (const auto& f : fields) {
        const int i = FieldIndex(f);
        if (i < 0)
            throw UsageError(QString("Campo desconhecido: %1.").arg(f));
        idx.append(i);
    }
    for (int p = 0; p < view_.size(); ++p) {
        bool all = true;
        // A missing value counts as null, and an empty field list matches the first visible row.
        for (int k = 0; k < idx.size() && all; ++k)
            all = SameValue(rows_[view_[p]].value(idx[k]), values.value(k), caseInsensitive);
        if (all)
            return p;
    }
    return -1;
}

bool MemoryTable::Locate(const QStringList& fields, const QVariantList& values,
                         bool caseInsensitive) {
    const int p = Find(fields, values, caseInsensitive);
    return p >= 0 && MoveTo(p);
}

void MemoryTable::SetFilter(Filter filter) {
    filter_ = std::move(filter);
    // Keeps the cursor on its record if that is still visible, else goes to the first row. The
    // callback applies only while filtered_ is set.
    Rebuild(CurrentRecord());
}

void MemoryTable::SetFiltered(bool filtered) {
    filtered_ = filtered;
    Rebuild(CurrentRecord());
}

void MemoryTable::Refresh() {
    Rebuild(CurrentRecord());
}

void MemoryTable::AddIndex(const QString& name, const QStringList& fields) {
    for (const auto& f : fields) {
        if (FieldIndex(f.section(':', 0, 0)) < 0)
            throw UsageError(QString("Campo desconhecido: %1.").arg(f));
    }
    // Redefining the active index does not reorder the rows until the next Rebuild.
    indexes_.insert(name.toUpper(), fields);
}

void MemoryTable::SetIndex(const QString& name) {
    if (!name.isEmpty() && !indexes_.contains(name.toUpper()))
        throw UsageError(QString("Índice desconhecido: %1.").arg(name));
    index_ = name.toUpper();
    Rebuild(CurrentRecord());
}

QVector<QPair<int, bool>> MemoryTable::IndexKeys() const {
    QVector<QPair<int, bool>> keys;
    if (index_.isEmpty())
        return keys;
    // "NAME:D" gives the number of NAME and true; any other suffix, or none, means ascending.
    for (const auto& f : indexes_.value(index_))
        keys.append({FieldIndex(f.section(':', 0, 0)),
                     f.section(':', 1, 1).compare("D", Qt::CaseInsensitive) == 0});
    return keys;
}

bool MemoryTable::IndexLess(const QVector<QPair<int, bool>>& keys, int a, int b) const {
    for (const auto& [field, desc] : keys) {
        const int c = CompareValues(rows_[a].value(field), rows_[b].value(field));
        // Ties must return false in both directions, as the sort requires a strict order.
        // Descending also reverses nulls, which then come last.
        if (c != 0)
            return desc ? c > 0 : c < 0;
    }
    return false;
}

// `keepRecord` is a record number, not a position. Callers that removed or replaced rows pass -1,
// since old numbers may now mean other rows.
void MemoryTable::Rebuild(int keepRecord) {
    view_.clear();
    if (!active_) {
        cursor_ = -1;
        eof_ = true;
        return;
    }
    for (int r = 0; r < rows_.size(); ++r) {
        if (!filtered_ || !filter_ || filter_(MemoryRow(*this, r)))
            view_.append(r);
    }
    const auto keys = IndexKeys();
    if (!keys.isEmpty()) {
        // Stability keeps equal keys in record order, which is also the order when no index is
        // set.
        std::stable_sort(view_.begin(), view_.end(),
                         [&](int a, int b) { return IndexLess(keys, a, b); });
    }
    const int pos = keepRecord >= 0 ? int(view_.indexOf(keepRecord)) : -1;
    if (pos >= 0) {
        cursor_ = pos;
        eof_ = false;
    } else {
        First();
    }
}

}  // namespace platform::db
