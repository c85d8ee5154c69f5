/*
 * Keeps an editable copy of a query's rows in memory and writes the changes back in one
 * transaction, reading them back before the commit. CachedTable holds each row's loaded and
 * current values and a state, with deleted rows in a list of their own. EditSession takes its
 * tables through deletes, writes, verification and commit, and only then makes the current values
 * the new loaded ones. Table and column names become part of the SQL text and so must be plain
 * identifiers; values travel as parameters.
 */
#include "platform/db/cached_updates.h"

#include "platform/db/errors.h"

#include <QRegularExpression>

#include <map>
#include <memory>

namespace platform::db {

namespace {

const QString kNaoConfirmou = QStringLiteral("O banco não confirmou a alteração de um registro.");
const QString kDivergem = QStringLiteral("Os dados gravados divergem dos dados informados.");
const QString kAindaExiste = QStringLiteral("O registro ainda existe após a exclusão.");

QString RTrim(QString s) {
    while (!s.isEmpty() && s.back() == ' ')
        s.chop(1);
    return s;
}

}  // namespace

// TB_RPS and RDB$DATABASE pass; an empty name, a leading digit, a space, a dot or a quote does
// not, so names that need quoting can't be used.
bool IsPlainIdentifier(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*$"));
    return re.match(name).hasMatch();
}

void CheckIdentifier(const QString& name) {
    if (!IsPlainIdentifier(name))
        throw UsageError(QString("Nome de tabela ou coluna inválido: \"%1\".").arg(name));
}

// Compares by the stored value's type, and the order of the arguments matters: a written empty
// string matches a stored null, but a written null does not match a stored empty string.
bool SameStoredValue(const QVariant& stored, const QVariant& written) {
    const bool writtenNull = written.isNull() || (written.typeId() == QMetaType::QString &&
                                                  written.toString().isEmpty());
    if (stored.isNull())
        return writtenNull;
    if (written.isNull())
        return false;
    // Raw() counts ten-thousandths, so a written 12.34 is rounded to 123400 and compared as an
    // integer, free of binary fractions.
    if (stored.metaType() == QMetaType::fromType<base::Currency>()) {
        const auto s = stored.value<base::Currency>();
        if (written.metaType() == QMetaType::fromType<base::Currency>())
            return written.value<base::Currency>() == s;
        bool ok = false;
        const double d = written.toDouble(&ok);
        return ok && qRound64(d * 10000) == s.Raw();
    }
    switch (stored.typeId()) {
        case QMetaType::QString:
            // A CHAR column comes back padded with spaces, so a stored "SP   " must equal a
            // written "SP".
            return RTrim(stored.toString()) == RTrim(written.toString());
        case QMetaType::QByteArray:
            return stored.toByteArray() == written.toByteArray();
        case QMetaType::QDate:
        case QMetaType::QDateTime:
        case QMetaType::QTime: {
            // Converted to the stored type first, so a date written as text can match a date
            // column; what does not convert counts as different.
            QVariant w = written;
            if (!w.convert(stored.metaType()))
                return false;
            return QVariant::compare(stored, w) == QPartialOrdering::Equivalent;
        }
        default: {
            // An integer 5 equals a double 5.0 here; if either side is not a number, the texts are
            // compared.
            bool okA = false, okB = false;
            const double a = stored.toDouble(&okA), b = written.toDouble(&okB);
            if (okA && okB)
                return a == b;
            return stored.toString() == written.toString();
        }
    }
}

CachedTable::CachedTable(const QString& table, const QStringList& keyFields)
    : table_(table), keys_(keyFields) {
    CheckIdentifier(table);
    for (const auto& k : keyFields)
        CheckIdentifier(k);
}

// The fields must be defined first, as an unknown name raises. A size of 0 means no limit.
void CachedTable::SetFieldSize(const QString& field, int size) {
    sizes_[FieldIndex(field)] = size;
}

// Ignores case, as Firebird does for unquoted names, and raises instead of returning -1, so
// callers index with the result directly.
int CachedTable::FieldIndex(const QString& field) const {
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    throw UsageError(QString("Campo desconhecido: %1.").arg(field));
}

bool CachedTable::IsBlob(int field) const {
    return types_.value(field) == FieldType::TextBlob ||
           types_.value(field) == FieldType::BinaryBlob;
}

// Rows, deletions and save points hold values by field position, so none of them can outlive a
// change of the field list.
void CachedTable::DefineFields(const QStringList& fields) {
    for (const auto& f : fields)
        CheckIdentifier(f);
    fields_ = fields;
    types_ = QVector<FieldType>(fields.size(), FieldType::Unknown);
    sizes_ = QVector<int>(fields.size(), 0);
    rows_.clear();
    deleted_.clear();
    marks_.clear();
}

void CachedTable::Load(Connection& connection, const QString& select, const QVariantList& values) {
    Query q(connection);
    q.Open(select, values);
    QStringList names;
    QVector<FieldType> types;
    for (int c = 0; c < q.FieldCount(); ++c) {
        names.append(q.Fields(c).Name());
        types.append(q.Fields(c).Type());
    }
    // Size limits survive a reload that gives the same names in the same order; otherwise they
    // start at 0. They are copied here because DefineFields resets them.
    const QVector<int> sizes = fields_ == names ? sizes_ : QVector<int>(names.size(), 0);
    DefineFields(names);
    types_ = types;
    sizes_ = sizes;
    // Raises if the select lacks a key column, which the conditions and Verify depend on. The
    // former rows are already gone by then.
    for (const auto& k : keys_)
        FieldIndex(k);
    while (!q.Eof()) {
        Row r;
        for (int c = 0; c < q.FieldCount(); ++c)
            r.old.append(q.Fields(c).Value());
        r.cur = r.old;
        rows_.append(std::move(r));
        q.Next();
    }
    q.Close();
}

QVariant CachedTable::Value(int row, const QString& field) const {
    return rows_.at(row).cur.value(FieldIndex(field));
}

QVariant CachedTable::OldValue(int row, const QString& field) const {
    return rows_.at(row).old.value(FieldIndex(field));
}

// An inserted row stays Inserted, so it is still written by an insert. Putting the old value back
// does not return a row to Unchanged; ApplyWrites deals with that case.
void CachedTable::SetValue(int row, const QString& field, const QVariant& value) {
    const int i = FieldIndex(field);
    if (sizes_[i] > 0 && !value.isNull() && value.toString().size() > sizes_[i])
        throw UsageError(
            QString("O campo %1 aceita até %2 caracteres.").arg(fields_[i]).arg(sizes_[i]));
    Row& r = rows_[row];
    r.cur[i] = value;
    if (r.state == RowState::Unchanged)
        r.state = RowState::Modified;
}

// Sets both copies, so the field does not count as changed and later conditions compare with this
// value; the row's state stays as it was.
void CachedTable::SetStoredValue(int row, const QString& field, const QVariant& value) {
    const int i = FieldIndex(field);
    Row& r = rows_[row];
    r.old[i] = value;
    r.cur[i] = value;
}

int CachedTable::AppendRow() {
    Row r;
    r.old = QVector<QVariant>(fields_.size());
    r.cur = r.old;
    r.state = RowState::Inserted;
    rows_.append(std::move(r));
    return int(rows_.size()) - 1;
}

// The rows after this one move down by one index. A row inserted and not yet applied is simply
// forgotten, as the database has nothing to delete.
void CachedTable::DeleteRow(int row) {
    Row r = rows_.takeAt(row);
    if (r.state != RowState::Inserted) {
        r.state = RowState::Deleted;
        deleted_.append(std::move(r));
    }
}

bool CachedTable::HasChanges() const {
    if (!deleted_.isEmpty())
        return true;
    for (const auto& r : rows_) {
        if (r.state != RowState::Unchanged)
            return true;
    }
    return false;
}

// Such columns are loaded like the others but stay out of inserts, updates, conditions and the
// read-back.
bool CachedTable::IsKeptElsewhere(const QString& field) const {
    return keptElsewhere_.contains(field, Qt::CaseInsensitive);
}

bool CachedTable::InCondition(int field) const {
    return !IsBlob(field) && !IsKeptElsewhere(fields_[field]) &&
           !outOfConditions_.contains(fields_[field], Qt::CaseInsensitive);
}

// Going between null and a value is a change even where SameStoredValue would see none, as from
// null to an empty string.
bool CachedTable::Changed(const Row& row, int field) const {
    const QVariant& a = row.old.at(field);
    const QVariant& b = row.cur.at(field);
    if (a.isNull() != b.isNull())
        return true;
    return !a.isNull() && !SameStoredValue(a, b);
}

// Null needs "is null", since "= null" matches nothing in SQL, and binds no value. n grows only
// with a bound value, so W0, W1 and so on keep step with the list; the W keeps them apart from the
// V names of the written columns.
void CachedTable::AddCondition(QStringList& where, QVariantList& values, int field,
                               const QVariant& v, int& n) const {
    if (v.isNull()) {
        where.append(fields_[field] + " is null");
    } else {
        where.append(QString("%1 = :W%2").arg(fields_[field]).arg(n++));
        values.append(v);
    }
}

// A deleted row is looked up by its loaded key, a written one by its current key, which the write
// may have changed.
QString CachedTable::KeyWhere(const Row& row, bool useOld, QVariantList& values, int& n) const {
    QStringList where;
    for (const auto& k : keys_) {
        const int i = FieldIndex(k);
        AddCondition(where, values, i, useOld ? row.old[i] : row.cur[i], n);
    }
    return where.join(" and ");
}

void CachedTable::ApplyDeletes(Connection& connection) {
    for (const Row& r : deleted_) {
        QVariantList values;
        int n = 0;
        QStringList where;
        for (int i = 0; i < fields_.size(); ++i) {
            const bool key = keys_.contains(fields_[i], Qt::CaseInsensitive);
            // Under ChangedColumns a deletion is matched by key alone. Otherwise each column
            // allowed in conditions must still hold its loaded value, so a row altered meanwhile
            // by another session matches nothing.
            if (!InCondition(i) || (!key && whereMode_ == WhereMode::ChangedColumns))
                continue;
            AddCondition(where, values, i, r.old[i], n);
        }
        Query q(connection);
        q.SetSQL("delete from " + table_ + " where " + where.join(" and "));
        q.SetParamValues(values);
        q.ExecSQL();
        // Zero means the row is gone or no longer matches, more than one that the condition does
        // not single it out. The exception stops Apply before its commit.
        if (q.RowsAffected() != 1)
            throw DbError(kNaoConfirmou);
    }
}

// Writes the rows in list order. Values are appended in the order their names appear in the SQL:
// the V names first, then the W names.
void CachedTable::ApplyWrites(Connection& connection) {
    const int returning = returningKey_.isEmpty() ? -1 : FieldIndex(returningKey_);
    std::map<QString, std::unique_ptr<Query>> preparadas;
    for (Row& r : rows_) {
        if (r.state == RowState::Unchanged)
            continue;
        QVariantList values;
        QString sql;
        if (r.state == RowState::Inserted) {
            QStringList cols, params;
            for (int i = 0; i < fields_.size(); ++i) {
                // A null returning key is left for the database to fill in. Other nulls are left
                // out unless insertNulls_ is set, which lets column defaults apply.
                if (IsKeptElsewhere(fields_[i]) || (i == returning && r.cur[i].isNull()) ||
                    (!insertNulls_ && r.cur[i].isNull()))
                    continue;
                cols.append(fields_[i]);
                params.append(QString(":V%1").arg(i));
                values.append(r.cur[i]);
            }
            sql = QString("insert into %1 (%2) values (%3)")
                      .arg(table_, cols.join(", "), params.join(", "));
            // The generated key goes into the current values, where Verify looks for key values.
            // This path has no RowsAffected check; an empty result is the failure instead.
            if (returning >= 0 && r.cur[returning].isNull()) {
                Query q(connection);
                q.Open(sql + " returning " + fields_[returning], values);
                if (q.Eof())
                    throw DbError(kNaoConfirmou);
                r.cur[returning] = q.Fields(0).Value();
                q.Close();
                continue;
            }
        } else {
            QStringList sets, where;
            for (int i = 0; i < fields_.size(); ++i) {
                if (IsKeptElsewhere(fields_[i]) || (changedOnly_ && !Changed(r, i)))
                    continue;
                sets.append(QString("%1 = :V%2").arg(fields_[i]).arg(i));
                values.append(r.cur[i]);
            }
            // Under changedOnly_, a modified row put back to its loaded values has no column to
            // set, and an update needs at least one.
            if (sets.isEmpty())
                continue;
            int n = 0;
            for (int i = 0; i < fields_.size(); ++i) {
                const bool key = keys_.contains(fields_[i], Qt::CaseInsensitive);
                if (!InCondition(i))
                    continue;
                // With key ID = 7, NOME changed from A to B and changedOnly_ set, this gives "set
                // NOME = :V1 where ID = :W0 and NOME = :W1" with the values B, 7, A. Another
                // session's change to a third column does not stop the update; a change to NOME
                // does.
                if (whereMode_ == WhereMode::ChangedColumns && !key && !Changed(r, i))
                    continue;
                AddCondition(where, values, i, r.old[i], n);
            }
            sql = QString("update %1 set %2 where %3")
                      .arg(table_, sets.join(", "), where.join(" and "));
        }
        // Rows that write the same columns share one prepared statement: a list of many
        // thousand rows is not prepared again for each.
        std::unique_ptr<Query>& preparada = preparadas[sql];
        // The SQL text is the key, so a row with a null in its condition gets another statement:
        // "is null" changes the text.
        if (!preparada) {
            preparada = std::make_unique<Query>(connection);
            preparada->SetSQL(sql);
            preparada->Prepare();
        }
        preparada->SetParamValues(values);
        preparada->ExecSQL();
        if (preparada->RowsAffected() != 1)
            throw DbError(kNaoConfirmou);
    }
}

// Reads the rows back while Apply's transaction is still open, which catches values altered on the
// way in, for example by a trigger. It needs the row states, so it must run before AcceptChanges
// resets them.
void CachedTable::Verify(Connection& connection) {
    // Kept-elsewhere columns are not read back: they may be computed by the select and not
    // exist in the table at all.
    QStringList lidas;
    // Field position of each column read back: with fields A, B, C and B kept elsewhere, lidas is
    // A, C and this is 0, 2.
    QVector<int> posicoes;
    for (int i = 0; i < fields_.size(); ++i) {
        if (IsKeptElsewhere(fields_[i]))
            continue;
        lidas.append(fields_[i]);
        posicoes.append(i);
    }
    const QString cols = lidas.join(", ");
    for (const Row& r : deleted_) {
        QVariantList values;
        int n = 0;
        const QString where = KeyWhere(r, true, values, n);
        Query q(connection);
        q.Open("select count(*) from " + table_ + " where " + where, values);
        if (q.Fields(0).AsLargeInt() > 0)
            throw DbError(kAindaExiste);
    }
    for (const Row& r : rows_) {
        if (r.state == RowState::Unchanged)
            continue;
        QVariantList values;
        int n = 0;
        const QString where = KeyWhere(r, false, values, n);
        Query q(connection);
        q.Open("select " + cols + " from " + table_ + " where " + where, values);
        if (q.Eof())
            throw DbError(kDivergem);
        // Nulls of an inserted row are passed over, since a default or a trigger may have filled
        // them.
        for (int p = 0; p < posicoes.size(); ++p) {
            const int i = posicoes[p];
            // Only what this session wrote: another session may own the other columns.
            const bool written = r.state == RowState::Inserted ? !r.cur[i].isNull()
                                 : changedOnly_                ? Changed(r, i)
                                                               : true;
            if (written && !SameStoredValue(q.Fields(p).Value(), r.cur[i]))
                throw DbError(kDivergem);
        }
        // A second row under the same key means the key does not identify the row just compared.
        q.Next();
        if (!q.Eof())
            throw DbError(kDivergem);
    }
}

// Save points go too: they hold states from before the commit, and restoring one would make
// changes already written pending again.
void CachedTable::AcceptChanges() {
    deleted_.clear();
    marks_.clear();
    for (Row& r : rows_) {
        r.old = r.cur;
        r.state = RowState::Unchanged;
    }
}

// Deleted rows return at the end of the list, not at their former places, and then pass through
// the same loop that drops the inserted rows. Save points are left alone.
void CachedTable::CancelChanges() {
    for (Row& r : deleted_) {
        r.state = RowState::Unchanged;
        r.cur = r.old;
        rows_.append(std::move(r));
    }
    deleted_.clear();
    QVector<Row> kept;
    for (Row& r : rows_) {
        if (r.state == RowState::Inserted)
            continue;
        r.cur = r.old;
        r.state = RowState::Unchanged;
        kept.append(std::move(r));
    }
    rows_ = std::move(kept);
}

// The mark is the copy's position: the first is 0, the next 1. Qt's containers share their data
// until one side changes, so taking a mark is cheap.
qint64 CachedTable::SavePoint() {
    marks_.append(Mark{rows_, deleted_});
    return qint64(marks_.size()) - 1;
}

// A negative mark cancels the pending changes and forgets the save points. Any other mark is used
// up together with those after it: of marks 0, 1 and 2, restoring 1 leaves only 0.
void CachedTable::RestoreSavePoint(qint64 mark) {
    if (mark < 0) {
        marks_.clear();
        CancelChanges();
        return;
    }
    if (mark >= marks_.size())
        throw UsageError(QStringLiteral("Ponto de restauração desconhecido."));
    rows_ = marks_[mark].rows;
    deleted_ = marks_[mark].deleted;
    marks_.resize(mark);
}

EditSession::EditSession(Connection& connection, const QStringList& reservedTables)
    : connection_(connection), reserved_(reservedTables) {}

// Only the pointer is kept, so the table must outlive the session's use of it. Add a master table
// before its details, because Apply relies on this order.
void EditSession::Add(CachedTable& table) {
    tables_.append(&table);
}

WriteOutcome EditSession::Apply(QString& message) {
    message.clear();
    WriteTransaction tx(connection_, reserved_);
    try {
        tx.Start();
        // Deletes run from the last table to the first, so detail rows go before the master they
        // refer to; writes then run forward, masters first. The other way round, a foreign key
        // could reject either step.
        for (int i = int(tables_.size()) - 1; i >= 0; --i)
            tables_[i]->ApplyDeletes(connection_);
        for (auto* t : tables_)
            t->ApplyWrites(connection_);
        // Starts once all tables are written, so it also sees what a later table's triggers did to
        // an earlier table.
        for (auto* t : tables_)
            t->Verify(connection_);
        // Runs with the changes written and verified but not committed; an exception from it
        // prevents the commit.
        if (beforeCommit_)
            beforeCommit_();
        tx.Commit();
    } catch (const std::exception& e) {
        message = ErrorText(e);
        const WriteOutcome outcome = tx.OutcomeOf(e);
        // Other outcomes go back to the caller without a rollback request here. A failed rollback
        // adds to the message and does not hide the first error.
        if (outcome == WriteOutcome::Rejected) {
            const QString rb = tx.Rollback();
            if (!rb.isEmpty())
                message += " Falha ao reverter a transação: " + rb;
        }
        return outcome;
    }
    // Reached only after the commit, so a failed Apply leaves the rows marked as changed.
    for (auto* t : tables_)
        t->AcceptChanges();
    return WriteOutcome::Confirmed;
}

}  // namespace platform::db
