/*
 * Keeps a description of the database, either a definition name or explicit parameters, apart from
 * the attachment that does the work. Open acquires the attachment; starting a transaction or
 * asking for AttachmentRef goes through Open, so the first use connects by itself. Transaction
 * state belongs to the attachment, so a closed connection reports none. ExecSQL and ExecScalar
 * each run a short-lived Query on this connection, and GenId builds on ExecScalar.
 */
#include "platform/db/connection.h"

#include "platform/db/attachment.h"
#include "platform/db/connection_definitions.h"
#include "platform/db/query.h"

#include <QRegularExpression>

namespace platform::db {

struct Connection::Impl {
    QString definitionName;
    // When set, these win over definitionName.
    std::optional<ConnectionParams> params;
    bool autoReconnect = false;
    TransactionOptions defaults;
    // Null while the connection is closed.
    std::unique_ptr<Attachment> attachment;
};

Connection::Connection(const QString& definitionName) : d_(std::make_unique<Impl>()) {
    d_->definitionName = definitionName;
}

Connection::Connection(const ConnectionParams& params) : d_(std::make_unique<Impl>()) {
    d_->params = params;
}

Connection::~Connection() {
    try {
        Close();
    } catch (...) {
        // A destructor reports nothing; the attachment is gone either way.
    }
}

QString Connection::DefinitionName() const {
    return d_->definitionName;
}

void Connection::SetDefinitionName(const QString& name) {
    // The same name is a no-op only without explicit parameters; with them, the switch to the
    // definition still has to happen.
    if (name == d_->definitionName && !d_->params)
        return;
    Close();
    d_->definitionName = name;
    d_->params.reset();
}

bool Connection::AutoReconnect() const {
    return d_->autoReconnect;
}

void Connection::SetAutoReconnect(bool value) {
    d_->autoReconnect = value;
}

const TransactionOptions& Connection::DefaultTransactionOptions() const {
    return d_->defaults;
}

void Connection::SetDefaultTransactionOptions(const TransactionOptions& options) {
    d_->defaults = options;
}

ConnectionParams Connection::Params() const {
    // An open connection answers with what it is attached to, even if the definition has changed
    // since.
    if (d_->attachment)
        return d_->attachment->Params();
    if (d_->params)
        return *d_->params;
    if (d_->definitionName.isEmpty())
        throw UsageError("A conexão não tem definição nem parâmetros.");
    return ConnectionDefinitions::Global().Resolve(d_->definitionName);
}

void Connection::Open() {
    if (d_->attachment) {
        if (!d_->attachment->Broken())
            return;
        // A dropped link: give it up; an open transaction died with it.
        detail::ReleaseAttachment(std::move(d_->attachment));
    }
    // If acquiring throws, no attachment is stored and the connection stays closed.
    d_->attachment = detail::AcquireAttachment(Params());
}

void Connection::Close() {
    if (!d_->attachment)
        return;
    detail::ReleaseAttachment(std::move(d_->attachment));
}

// Tells only whether an attachment is held: one with a dropped link still counts until Open
// replaces it or Close releases it.
bool Connection::IsOpen() const {
    return d_->attachment != nullptr;
}

void Connection::StartTransaction() {
    StartTransaction(d_->defaults);
}

void Connection::StartTransaction(const TransactionOptions& options) {
    Open();
    d_->attachment->StartTransaction(options);
}

void Connection::Commit() {
    // Commit does not call Open: a fresh attachment would have no transaction to confirm.
    if (!d_->attachment || !d_->attachment->Transaction())
        throw UsageError("Não há transação aberta para confirmar.");
    d_->attachment->Commit();
}

// Does nothing on a closed connection, so cleanup code can call it without checking first.
void Connection::Rollback() {
    if (d_->attachment)
        d_->attachment->Rollback();
}

bool Connection::InTransaction() const {
    return d_->attachment && d_->attachment->Transaction() != nullptr;
}

quint64 Connection::TransactionSerial() const {
    return InTransaction() ? d_->attachment->TransactionSerial() : 0;
}

int Connection::ExecSQL(const QString& sql, const QVariantList& values) {
    Query q(*this);
    q.SetSQL(sql);
    q.SetParamValues(values);
    q.ExecSQL();
    return q.RowsAffected();
}

QVariant Connection::ExecScalar(const QString& sql, const QVariantList& values) {
    Query q(*this);
    q.Open(sql, values);
    // An empty result gives an invalid QVariant, which toInt() turns into 0. The value is taken
    // before the query closes.
    QVariant result = q.Eof() || q.FieldCount() == 0 ? QVariant() : q.Fields(0).Value();
    q.Close();
    return result;
}

qint64 Connection::GenId(const QString& generator, qint64 increment) {
    // A generator name cannot be a parameter: accept a plain or quoted identifier only.
    static const QRegularExpression plain("^[A-Za-z][A-Za-z0-9_$]{0,62}$");
    // A doubled quote counts as one character: "a""b" uses three of the 63.
    static const QRegularExpression quoted("^\"([^\"]|\"\"){1,63}\"$");
    const QString name = generator.trimmed();
    if (!plain.match(name).hasMatch() && !quoted.match(name).hasMatch())
        throw UsageError(QString("Nome de gerador inválido: %1").arg(generator));
    // The name has passed the check and is joined into the text, while the increment travels as a
    // parameter whose type comes from the cast. rdb$database has one row, so the generator
    // advances once.
    const QVariant v =
        ExecScalar("select gen_id(" + name + ", cast(? as bigint)) from rdb$database", {increment});
    return v.toLongLong();
}

void Connection::CancelOperation() {
    if (!d_->attachment)
        return;
    detail::Status status;
    try {
        d_->attachment->Handle()->cancelOperation(status.get(), fb_cancel_raise);
    } catch (const Firebird::FbException&) {
        // Nothing was running.
    }
}

// The reference lasts only while this attachment is held; Close, or an Open that replaces a broken
// link, ends it.
Attachment& Connection::AttachmentRef() {
    Open();
    return *d_->attachment;
}

}  // namespace platform::db
