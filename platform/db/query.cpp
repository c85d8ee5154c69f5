/*
 * Runs parameterised SQL on a Firebird attachment and hands back rows one at a time. SetSQL parses
 * the text into parameters, Prepare turns it into a server statement, and Open or ExecSQL binds
 * the values and executes. Statement, transaction, cursor and row buffer sit in one shared state
 * object, which the attachment can reset when a transaction ends or the link goes. When the
 * connection has no transaction, an execution starts a short one and ends it itself. A lost link
 * leads to one more try, provided the connection allows it and no transaction is open.
 */
#include "platform/db/query.h"

#include "platform/db/attachment.h"
#include "platform/db/connection.h"
#include "platform/db/query_interno.h"
#include "platform/db/sql_parameters.h"
#include "platform/db/statement_watchdog.h"
#include "platform/db/value_codec.h"

#include <QHash>

namespace platform::db {

using namespace Firebird;
using detail::SlotDesc;
using detail::Status;

namespace {

// Holds a value on the client until BindParams encodes it, so a change made after Open takes
// effect at the next execution. A new or cleared parameter holds an invalid QVariant.
class ParamImpl final : public Param {
public:
    explicit ParamImpl(QString name) : name_(std::move(name)) {}
    QString Name() const override { return name_; }
    void SetValue(const QVariant& value) override { value_ = value; }
    void Clear() override { value_ = QVariant(); }
    QVariant Value() const override { return value_; }

private:
    QString name_;
    QVariant value_;
};

}  // namespace

// State lives at three depths: the SQL text and parameter values survive a lost attachment, the
// prepared statement lasts as long as its attachment, and the execution state is reset by
// BeginExecution. Code that drops one depth must drop the deeper ones first, which is why
// FreeStatement starts by closing the cursor.
struct Query::Impl final : detail::AttachmentUser, RowSource {
    explicit Impl(Connection& c) : connection(c) {}
    ~Impl() override = default;

    Connection& connection;
    QString sql;
    bool paramCreate = true;
    detail::ParsedSql parsed;
    // Held by pointer so that a Param reference given to a caller keeps its address; SetSQL with a
    // new text destroys these objects and ends such references.
    std::vector<std::unique_ptr<ParamImpl>> params;
    int timeoutMs = 0;

    // Prepared state, bound to one attachment (RowSource::attachment).
    IStatement* statement = nullptr;
    IMessageMetadata* inMeta = nullptr;
    IMessageMetadata* outMeta = nullptr;
    std::vector<SlotDesc> inSlots;
    std::vector<unsigned char> inBuffer;
    unsigned statementType = 0;
    std::vector<std::unique_ptr<FieldImpl>> fields;
    // The field each name asked of FindField resolved to (-1: none), kept while the fields
    // stand: a reader that asks a hundred names per row scans the list once per name.
    mutable QHash<QString, int> fieldLookups;

    // Execution state.
    IResultSet* cursor = nullptr;
    ITransaction* transaction = nullptr;
    // True when BeginExecution started the transaction because the connection had none. Finish
    // ends a transaction only under this flag; one borrowed from the connection is merely
    // forgotten.
    bool ownTransaction = false;
    // Open, which is not the same as having a row: a cursor read to its end stays active with eof
    // true.
    bool active = false;
    bool eof = true;
    // -1 stands for a count that is not known, either because nothing ran or because the server
    // could not give it.
    int rowsAffected = -1;
    // Asked of the server only when wanted: over TCP it costs a round trip.
    bool rowsPending = false;

    // The cursor cannot outlive its transaction, so it closes here. The statement stays prepared
    // for the next execution, and the end of a transaction other than the one in use changes
    // nothing.
    void OnTransactionEnd(ITransaction* t) override {
        if (t != transaction)
            return;
        CloseCursor();
        transaction = nullptr;
        ownTransaction = false;
        active = false;
        hasRow = false;
        eof = true;
    }
    // Runs while the attachment is going away, so failures are swallowed and a transaction of our
    // own is rolled back directly. Clearing the attachment last makes the next Prepare build
    // everything again.
    void OnDetach() override {
        CloseCursor();
        if (ownTransaction && transaction) {
            Status st;
            try {
                transaction->rollback(st.get());
            } catch (const FbException&) {
                transaction->release();
            }
        }
        transaction = nullptr;
        ownTransaction = false;
        active = false;
        hasRow = false;
        eof = true;
        FreeStatement();
        attachment = nullptr;
    }

    void CloseCursor() {
        if (!cursor)
            return;
        Status st;
        try {
            // A successful close also gives up the interface, so release is called only when close
            // fails; doing both would release it twice. The same holds for free in FreeStatement.
            cursor->close(st.get());
        } catch (const FbException&) {
            cursor->release();
        }
        cursor = nullptr;
    }

    void FreeStatement();
    // Undoes Prepare: ends the execution, leaves the attachment's list of users, then frees the
    // statement. Safe to repeat, since without an attachment it has only null handles to look at.
    void Unprepare() {
        if (attachment) {
            try {
                Finish(false);
            } catch (const DbError&) {
                // Only a statement of our own is rolled back here; nothing to report.
            }
            attachment->RemoveUser(this);
        }
        FreeStatement();
        attachment = nullptr;
    }
    void Prepare();
    void BeginExecution();
    void BindParams();
    void Finish(bool commit);
    void FetchNext();
    void OpenOnce();
    void ExecOnce();
    template <typename F>
    void WithReconnect(F&& f);
    // Needs a non-null attachment, so it serves code that runs after Prepare has succeeded;
    // Prepare itself raises through its local reference.
    [[noreturn]] void Fail(const FbException& e) { attachment->Raise(e); }
    QByteArray ReadBlob(const ISC_QUAD& id) override;
    ISC_QUAD WriteBlob(const QByteArray& bytes);
    // Tells which statements are read through a cursor. Others may still produce output, such as
    // RETURNING values, but as a single row filled in by execute.
    bool ReturnsRows() const {
        return statementType == isc_info_sql_stmt_select ||
               statementType == isc_info_sql_stmt_select_for_upd;
    }
};

void Query::Impl::FreeStatement() {
    CloseCursor();
    // The fields describe this statement's output, so Field pointers obtained earlier die here,
    // and the remembered lookups go too because they are indexes into this list.
    fields.clear();
    fieldLookups.clear();
    Status st;
    if (statement) {
        try {
            statement->free(st.get());
        } catch (const FbException&) {
            statement->release();
        }
        statement = nullptr;
    }
    if (inMeta) {
        inMeta->release();
        inMeta = nullptr;
    }
    if (outMeta) {
        outMeta->release();
        outMeta = nullptr;
    }
    inSlots.clear();
}

// Does nothing when the statement already belongs to the current attachment, so repeated
// executions pay for one prepare. The attachment is recorded only after success, which leaves a
// failed attempt looking unprepared.
void Query::Impl::Prepare() {
    Attachment& att = connection.AttachmentRef();
    if (statement && attachment == &att)
        return;
    Unprepare();
    const QByteArray text = att.Codec().Encode(parsed.sql, "comando SQL");
    Status st;
    ITransaction* t = att.Transaction();
    ITransaction* temporary = nullptr;
    try {
        // Firebird needs a transaction to prepare in, but the statement outlives it, so a
        // temporary one is committed at once instead of being held until the execution.
        if (!t)
            t = temporary = att.StartShortTransaction(connection.DefaultTransactionOptions());
        statement = att.Handle()->prepare(st.get(), t, text.size(), text.constData(),
                                          SQL_DIALECT_V6, IStatement::PREPARE_PREFETCH_METADATA);
        if (temporary) {
            temporary->commit(st.get());
            temporary = nullptr;
        }
        statementType = statement->getType(st.get());

        IMessageMetadata* in = statement->getInputMetadata(st.get());
        const unsigned inCount = in->getCount(st.get());
        // Text parameters go as VARCHAR, every parameter may be NULL.
        IMetadataBuilder* builder = in->getBuilder(st.get());
        for (unsigned i = 0; i < inCount; ++i) {
            // The low bit of a Firebird type code marks it as nullable. It is masked off for the
            // comparison and then set again: a nullable CHAR, 453, becomes 452, is changed to
            // VARCHAR, 448, and is stored as 449.
            unsigned type = in->getType(st.get(), i) & ~1u;
            if (type == SQL_TEXT)
                type = SQL_VARYING;
            builder->setType(st.get(), i, type | 1u);
        }
        in->release();
        // Slots and buffer length must come from this rebuilt metadata, because changing types
        // moves the offsets that the server first reported.
        inMeta = builder->getMetadata(st.get());
        builder->release();
        for (unsigned i = 0; i < inCount; ++i)
            inSlots.push_back(detail::DescribeSlot(inMeta, i));
        inBuffer.assign(inMeta->getMessageLength(st.get()), 0);

        outMeta = statement->getOutputMetadata(st.get());
        const unsigned outCount = outMeta->getCount(st.get());
        outBuffer.assign(outMeta->getMessageLength(st.get()), 0);
        fieldLookups.clear();
        for (unsigned i = 0; i < outCount; ++i) {
            const char* alias = outMeta->getAlias(st.get(), i);
            const char* field = outMeta->getField(st.get(), i);
            // The alias wins, so "select id as codigo" is found as CODIGO; the column's own name
            // serves when the alias is empty.
            QString name = att.Codec().Decode(QByteArray(alias && *alias ? alias : field));
            fields.push_back(
                std::make_unique<FieldImpl>(this, name, detail::DescribeSlot(outMeta, i)));
        }
    } catch (const FbException& e) {
        if (temporary) {
            try {
                temporary->rollback(st.get());
            } catch (const FbException&) {
                temporary->release();
            }
        }
        FreeStatement();
        att.Raise(e);
    }
    attachment = &att;
    att.AddUser(this);
    // Checked after the user is registered so that Unprepare can undo the whole preparation. The
    // count is copied first because Unprepare empties inSlots.
    if (inSlots.size() != parsed.bindings.size()) {
        const auto expected = inSlots.size();
        Unprepare();
        throw UsageError(QString("O comando espera %1 parâmetro(s), mas o texto indica %2.")
                             .arg(expected)
                             .arg(parsed.bindings.size()));
    }
}

// Ends whatever the previous execution left open, rolling back a transaction of its own, then
// joins the connection's transaction or starts a short one. It must precede BindParams, since blob
// parameters are written inside this transaction.
void Query::Impl::BeginExecution() {
    Finish(false);
    transaction = attachment->Transaction();
    ownTransaction = transaction == nullptr;
    if (ownTransaction)
        transaction = attachment->StartShortTransaction(connection.DefaultTransactionOptions());
    rowsAffected = -1;
    rowsPending = false;
    hasRow = false;
    eof = true;
}

void Query::Impl::BindParams() {
    auto writer = [this](const QByteArray& bytes) { return WriteBlob(bytes); };
    for (size_t i = 0; i < inSlots.size(); ++i) {
        // Bindings map statement slots to parameters, so one parameter can fill several: with
        // bindings {0, 0} both slots take the value of params[0].
        const ParamImpl& p = *params[parsed.bindings[i]];
        detail::EncodeValue(p.Value(), inSlots[i], inBuffer.data(), p.Name(), attachment->Codec(),
                            writer);
    }
}

// Ends the execution: the cursor closes and a transaction of the statement's own is
// committed (or rolled back).
void Query::Impl::Finish(bool commit) {
    CloseCursor();
    active = false;
    if (ownTransaction && transaction) {
        // The members are cleared before the call, so if ending the transaction throws, a later
        // Finish finds nothing left to end.
        ITransaction* t = transaction;
        transaction = nullptr;
        ownTransaction = false;
        attachment->EndShortTransaction(t, commit);
    }
    transaction = nullptr;
    ownTransaction = false;
}

// Reads the next row into outBuffer, overwriting the one the fields were showing. At the end of
// the data the short transaction is committed straight away, without waiting for Close.
void Query::Impl::FetchNext() {
    Status st;
    int rc = 0;
    try {
        rc = cursor->fetchNext(st.get(), outBuffer.data());
    } catch (const FbException& e) {
        hasRow = false;
        eof = true;
        try {
            // The cleanup comes before the error is raised, and its own failure is dropped so that
            // the caller sees the fetch error.
            Finish(false);
        } catch (const DbError&) {
        }
        Fail(e);
    }
    if (rc == IStatus::RESULT_OK) {
        hasRow = true;
        eof = false;
        ++rowNumber;
        return;
    }
    hasRow = false;
    eof = true;
    Finish(true);
    active = true;  // open at its end until Close, like any dataset
}

// Inside a transaction the loss is passed on, because the work done earlier in it is gone and
// repeating one statement would not restore it. Since f may run twice, it has to start with
// Prepare, which attaches the statement to the new link. A second loss reaches the caller.
template <typename F>
void Query::Impl::WithReconnect(F&& f) {
    try {
        f();
    } catch (const ConnectionLostError&) {
        if (!connection.AutoReconnect() || connection.InTransaction())
            throw;
        // The link dropped between uses: attach again and run once more.
        connection.Close();
        f();
    }
}

// Leaves the first row already fetched, so Eof is meaningful right after Open. The time limit
// covers binding, execution and that first fetch; later calls to Next run outside it.
void Query::Impl::OpenOnce() {
    Prepare();
    if (!ReturnsRows() && outMeta && fields.empty())
        throw UsageError("O comando não retorna registros; use ExecSQL.");
    BeginExecution();
    Status st;
    detail::WatchdogScope watchdog(attachment->Handle(), timeoutMs);
    try {
        BindParams();
        if (ReturnsRows()) {
            cursor =
                statement->openCursor(st.get(), transaction, inMeta, inBuffer.data(), outMeta, 0);
            active = true;
            FetchNext();
        } else {
            statement->execute(st.get(), transaction, inMeta, inBuffer.data(), outMeta,
                               outBuffer.data());
            rowsPending = true;
            ++rowNumber;
            active = true;
            hasRow = true;
            eof = false;
            // A singleton result (EXECUTE PROCEDURE, RETURNING): its work is committed now.
            if (ownTransaction) {
                // The row stays readable after the commit because its values are already in
                // outBuffer. With the transaction gone, ReadBlob has to find another one for blob
                // columns.
                ITransaction* t = transaction;
                transaction = nullptr;
                ownTransaction = false;
                attachment->EndShortTransaction(t, true);
            }
        }
    } catch (const FbException& e) {
        try {
            Finish(false);
        } catch (const DbError&) {
        }
        // Finish runs first so that no transaction stays open behind the error. Errors already
        // converted, such as those from FetchNext, take the next handler, where a second Finish
        // finds nothing left to end.
        Fail(e);
    } catch (...) {
        try {
            Finish(false);
        } catch (const DbError&) {
        }
        throw;
    }
    if (watchdog.Finish()) {
        // The cancel came after the statement ended: clear it so that it hits nothing else.
        try {
            attachment->Handle()->ping(st.get());
        } catch (const FbException&) {
        }
    }
}

// Runs the statement to completion and ends its transaction before returning, so the query is not
// active afterwards, even when a RETURNING row remains readable.
void Query::Impl::ExecOnce() {
    Prepare();
    if (statementType == isc_info_sql_stmt_start_trans ||
        statementType == isc_info_sql_stmt_commit || statementType == isc_info_sql_stmt_rollback)
        throw UsageError(
            "Comandos de transação (SET TRANSACTION, COMMIT, ROLLBACK) não podem ser executados "
            "como consulta; use os métodos de transação da conexão.");
    BeginExecution();
    Status st;
    detail::WatchdogScope watchdog(attachment->Handle(), timeoutMs);
    try {
        BindParams();
        if (ReturnsRows()) {
            cursor =
                statement->openCursor(st.get(), transaction, inMeta, inBuffer.data(), outMeta, 0);
            int count = 0;
            // A select run this way is read to the end just to count its rows: three rows give a
            // RowsAffected of 3, and none of them stays available.
            while (cursor->fetchNext(st.get(), outBuffer.data()) == IStatus::RESULT_OK)
                ++count;
            rowsAffected = count;
            CloseCursor();
        } else {
            const bool outputs = !fields.empty();
            statement->execute(st.get(), transaction, inMeta, inBuffer.data(),
                               outputs ? outMeta : nullptr, outputs ? outBuffer.data() : nullptr);
            rowsPending = true;
            if (outputs) {
                ++rowNumber;
                hasRow = true;  // RETURNING values stay readable
            }
        }
        const bool keepRow = hasRow;
        Finish(true);
        hasRow = keepRow;
    } catch (const FbException& e) {
        hasRow = false;
        try {
            Finish(false);
        } catch (const DbError&) {
        }
        Fail(e);
    } catch (...) {
        hasRow = false;
        try {
            Finish(false);
        } catch (const DbError&) {
        }
        throw;
    }
    if (watchdog.Finish()) {
        // As in OpenOnce, the ping uses up a cancel that arrived too late.
        try {
            attachment->Handle()->ping(st.get());
        } catch (const FbException&) {
        }
    }
}

QByteArray Query::Impl::ReadBlob(const ISC_QUAD& id) {
    QByteArray out;
    Status st;
    // Prefers the execution's transaction, then the connection's. When neither exists, as after a
    // RETURNING row whose work is committed, a read-only one is started for this read alone.
    ITransaction* t = transaction ? transaction : attachment->Transaction();
    ITransaction* temporary = nullptr;
    IBlob* blob = nullptr;
    try {
        if (!t) {
            TransactionOptions readOnly;
            readOnly.readOnly = true;
            t = temporary = attachment->StartShortTransaction(readOnly);
        }
        ISC_QUAD copy = id;
        blob = attachment->Handle()->openBlob(st.get(), t, &copy, 0, nullptr);
        char chunk[32768];
        for (;;) {
            unsigned got = 0;
            const int rc = blob->getSegment(st.get(), sizeof chunk, chunk, &got);
            // RESULT_SEGMENT means that the segment is longer than the chunk and more of it
            // follows, so the bytes are kept and reading goes on. Other results end the loop.
            if (rc == IStatus::RESULT_OK || rc == IStatus::RESULT_SEGMENT)
                out.append(chunk, static_cast<int>(got));
            else
                break;
        }
        blob->close(st.get());
        blob = nullptr;
        if (temporary) {
            temporary->commit(st.get());
            temporary = nullptr;
        }
    } catch (const FbException& e) {
        if (blob)
            blob->release();
        if (temporary)
            temporary->release();
        Fail(e);
    }
    return out;
}

ISC_QUAD Query::Impl::WriteBlob(const QByteArray& bytes) {
    ISC_QUAD id{};
    Status st;
    IBlob* blob = nullptr;
    try {
        blob = attachment->Handle()->createBlob(st.get(), transaction, &id, 0, nullptr);
        constexpr int kSegment = 32768;
        // Sent in pieces because Firebird limits the size of a segment: 70000 bytes go as 32768,
        // 32768 and 4464. An empty array skips the loop and yields an empty blob, which is
        // different from NULL.
        for (int pos = 0; pos < bytes.size(); pos += kSegment) {
            const int n = std::min(kSegment, static_cast<int>(bytes.size()) - pos);
            blob->putSegment(st.get(), static_cast<unsigned>(n), bytes.constData() + pos);
        }
        blob->close(st.get());
    } catch (const FbException& e) {
        if (blob)
            blob->release();
        Fail(e);
    }
    return id;
}

Query::Query(Connection& connection) : d_(std::make_unique<Impl>(connection)) {}

Query::~Query() {
    try {
        // Has to be done here, since Impl's own destructor is defaulted and would neither release
        // the handles nor leave the attachment's list of users.
        d_->Unprepare();
    } catch (...) {
        // A destructor reports nothing.
    }
}

Connection& Query::ConnectionRef() {
    return d_->connection;
}

void Query::SetSQL(const QString& sql) {
    // Setting the same text again keeps the prepared statement and the parameter values, which
    // makes repeated Open calls with one text cheap.
    if (sql == d_->sql && !d_->parsed.sql.isEmpty())
        return;
    d_->Unprepare();
    d_->sql = sql;
    if (d_->paramCreate) {
        d_->parsed = detail::ParseSqlParameters(sql);
    } else {
        // Without parsing there are no names or bindings, so Prepare refuses the text if the
        // server finds input parameters in it.
        d_->parsed = {};
        d_->parsed.sql = sql;
    }
    d_->params.clear();
    for (const QString& name : d_->parsed.names)
        d_->params.push_back(std::make_unique<ParamImpl>(name));
}

void Query::SetParamCreate(bool value) {
    if (value == d_->paramCreate)
        return;
    d_->paramCreate = value;
    const QString sql = d_->sql;
    // Emptied so that SetSQL does not take the text for unchanged and return early. The parameters
    // are rebuilt, so their values are lost.
    d_->sql.clear();
    d_->parsed = {};
    SetSQL(sql);
}

QString Query::SQL() const {
    return d_->sql;
}

QStringList Query::ParamNames() const {
    return d_->parsed.names;
}

int Query::ParamCount() const {
    return static_cast<int>(d_->params.size());
}

Param& Query::ParamByName(const QString& name) {
    for (auto& p : d_->params)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0)
            return *p;
    throw UsageError(QString("Parâmetro desconhecido: %1").arg(name));
}

Param& Query::Params(int index) {
    if (index < 0 || index >= ParamCount())
        throw UsageError(QString("Parâmetro de índice %1 inexistente.").arg(index));
    return *d_->params[index];
}

// Values go by position. Passing fewer than there are parameters leaves the rest as they were,
// including values from an earlier run of the same text; passing more is refused before any is
// set.
void Query::SetParamValues(const QVariantList& values) {
    if (values.size() > ParamCount())
        throw UsageError(QString("Foram informados %1 valores para %2 parâmetro(s).")
                             .arg(values.size())
                             .arg(ParamCount()));
    for (int i = 0; i < values.size(); ++i)
        d_->params[i]->SetValue(values[i]);
}

void Query::SetTimeoutMs(int ms) {
    d_->timeoutMs = ms;
}

void Query::Prepare() {
    d_->WithReconnect([this] { d_->Prepare(); });
}

void Query::Open() {
    if (d_->sql.trimmed().isEmpty())
        throw UsageError("A consulta não tem comando SQL.");
    d_->WithReconnect([this] { d_->OpenOnce(); });
}

void Query::Open(const QString& sql, const QVariantList& values) {
    // Must come before the values, because a new text replaces the parameter objects.
    SetSQL(sql);
    SetParamValues(values);
    Open();
}

void Query::ExecSQL() {
    if (d_->sql.trimmed().isEmpty())
        throw UsageError("A consulta não tem comando SQL.");
    d_->WithReconnect([this] { d_->ExecOnce(); });
}

int Query::RowsAffected() const {
    if (d_->rowsPending && d_->statement) {
        // Cleared before asking, so the server is asked once per execution even if the request
        // fails. A statement freed in the meantime leaves the count at -1.
        d_->rowsPending = false;
        Status st;
        try {
            d_->rowsAffected = static_cast<int>(d_->statement->getAffectedRecords(st.get()));
        } catch (const FbException&) {
            d_->rowsAffected = -1;
        }
    }
    return d_->rowsAffected;
}

// Commits a transaction of the query's own, even when rows remain unread. The statement stays
// prepared, so the next Open with this text skips that step.
void Query::Close() {
    d_->hasRow = false;
    d_->eof = true;
    if (d_->attachment)
        d_->Finish(true);
}

bool Query::Active() const {
    return d_->active;
}

bool Query::Eof() const {
    return d_->eof;
}

void Query::Next() {
    if (!d_->active)
        throw UsageError("A consulta não está aberta.");
    if (d_->eof)
        return;
    // Active, not at the end and without a cursor: the row came from execute, so there is nothing
    // to fetch.
    if (!d_->cursor) {
        // A singleton result has one row only.
        d_->hasRow = false;
        d_->eof = true;
        d_->Finish(true);
        return;
    }
    d_->FetchNext();
}

int Query::FieldCount() const {
    return static_cast<int>(d_->fields.size());
}

const Field& Query::Fields(int index) const {
    if (index < 0 || index >= FieldCount())
        throw UsageError(QString("Campo de índice %1 inexistente.").arg(index));
    return *d_->fields[index];
}

// Ignores case and returns the first match when names repeat. Lookups are remembered by exact
// spelling, so "id" and "ID" take two entries with the same index; a miss is kept as -1 and spares
// the next scan as well.
const Field* Query::FindField(const QString& name) const {
    const auto found = d_->fieldLookups.constFind(name);
    if (found != d_->fieldLookups.cend())
        return found.value() < 0 ? nullptr : d_->fields[found.value()].get();
    int index = -1;
    for (std::size_t i = 0; i < d_->fields.size(); ++i)
        if (d_->fields[i]->Name().compare(name, Qt::CaseInsensitive) == 0) {
            index = static_cast<int>(i);
            break;
        }
    d_->fieldLookups.insert(name, index);
    return index < 0 ? nullptr : d_->fields[index].get();
}

const Field& Query::FieldByName(const QString& name) const {
    if (const Field* f = FindField(name))
        return *f;
    throw UsageError(QString("Campo desconhecido: %1").arg(name));
}

}  // namespace platform::db
