#pragma once

#include "platform/db/connection_params.h"
#include "platform/db/transaction_options.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace platform::db {

class Attachment;  // internal: a pooled Firebird attachment

// One database connection (stands for a FireDAC connection). Made on a named definition
// or on explicit params; opened on demand. Attachments come from a pool keyed by address
// and login and go back to it on Close when no transaction is open.
class Connection {
public:
    explicit Connection(const QString& definitionName = {});
    explicit Connection(const ConnectionParams& params);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    QString DefinitionName() const;
    void SetDefinitionName(const QString& name);

    // Re-connect silently when the link dropped while no transaction was open.
    bool AutoReconnect() const;
    void SetAutoReconnect(bool value);
    // Options of transactions started by StartTransaction() and of the statements that
    // run outside an explicit transaction.
    const TransactionOptions& DefaultTransactionOptions() const;
    void SetDefaultTransactionOptions(const TransactionOptions& options);

    void Open();
    // Rolls back an open transaction (rollback on disconnect) and releases the attachment.
    void Close();
    bool IsOpen() const;
    ConnectionParams Params() const;

    void StartTransaction();
    void StartTransaction(const TransactionOptions& options);
    // A link lost during Commit raises ConnectionLostError with DuringCommit() true. Commit
    // without an open transaction raises UsageError; Rollback without one does nothing.
    void Commit();
    void Rollback();
    bool InTransaction() const;
    // Identifies the open transaction (0 with none): what a caller remembers of one
    // transaction (a lock it holds) is stale once this changes.
    quint64 TransactionSerial() const;

    // One statement with positional values for its :NAME or ? parameters; opens the
    // connection when needed; outside a transaction it commits on its own.
    int ExecSQL(const QString& sql, const QVariantList& values = {});
    QVariant ExecScalar(const QString& sql, const QVariantList& values = {});
    // Next value of a generator (sequence).
    qint64 GenId(const QString& generator, qint64 increment = 1);

    // Cancels the statement running on this connection from another thread.
    void CancelOperation();

    // Internal to the layer (queries and scripts).
    Attachment& AttachmentRef();

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace platform::db
