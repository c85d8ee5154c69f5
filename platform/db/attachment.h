#pragma once

// Internal to platform/db: one Firebird attachment with its explicit transaction, and the
// process-wide pool that keeps idle attachments for reuse.

#include "platform/db/connection_params.h"
#include "platform/db/fb_client.h"
#include "platform/db/transaction_options.h"

#include <QByteArray>
#include <chrono>
#include <memory>
#include <set>

namespace platform::db {

namespace detail {

// Something that holds Firebird handles bound to an attachment (a query): told when a
// transaction ends and before the attachment goes away.
class AttachmentUser {
public:
    virtual ~AttachmentUser() = default;
    virtual void OnTransactionEnd(Firebird::ITransaction* transaction) = 0;
    virtual void OnDetach() = 0;
};

// The transaction parameter block for the options.
QByteArray BuildTpb(const TransactionOptions& options);
// The attach/create parameter block: login, character set, embedded-only provider.
QByteArray BuildDpb(const ConnectionParams& params, bool forCreate, int pageSize = 0,
                    const QString& defaultCharset = {});

}  // namespace detail

class Attachment {
public:
    // Attaches; raises ConnectionFailedError saying why (never a path or the password).
    explicit Attachment(const ConnectionParams& params);
    ~Attachment();
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    Firebird::IAttachment* Handle() const { return attachment_; }
    const ConnectionParams& Params() const { return params_; }
    const detail::TextCodec& Codec() const { return codec_; }
    const QByteArray& PoolKey() const { return key_; }

    // The explicit transaction, null when none is open.
    Firebird::ITransaction* Transaction() const { return transaction_; }
    // A number no other transaction of the process had: changes with every start.
    quint64 TransactionSerial() const { return transactionSerial_; }
    void StartTransaction(const TransactionOptions& options);
    void Commit();
    void Rollback();
    // A transaction of one statement (the caller commits or rolls back and releases it).
    Firebird::ITransaction* StartShortTransaction(const TransactionOptions& options);
    // With `releaseLocksLast`, a commit first commits retaining the transaction's table
    // reservations and then ends the emptied transaction, so that the reservations are the
    // last thing released (see Commit).
    void EndShortTransaction(Firebird::ITransaction* transaction, bool commit,
                             bool releaseLocksLast = false);

    void AddUser(detail::AttachmentUser* user) { users_.insert(user); }
    void RemoveUser(detail::AttachmentUser* user) { users_.erase(user); }
    // Every user gives up its handles (before the attachment is pooled or detached).
    void ReleaseUsers();

    // The link dropped: nothing more may be done with it and it is never pooled.
    bool Broken() const { return broken_; }
    void MarkBroken();
    // Raises the mapped error; marks the attachment broken when the link is lost.
    [[noreturn]] void Raise(const Firebird::FbException& e, const QString& context = {});
    bool Ping();
    // The handle was released by the engine (after dropping the database).
    void ForgetHandle() { attachment_ = nullptr; }

    std::chrono::steady_clock::time_point idleSince;
    quint64 poolGeneration = 0;

private:
    void NotifyTransactionEnd(Firebird::ITransaction* transaction);

    ConnectionParams params_;
    detail::TextCodec codec_;
    QByteArray key_;
    Firebird::IAttachment* attachment_ = nullptr;
    Firebird::ITransaction* transaction_ = nullptr;
    quint64 transactionSerial_ = 0;
    bool transactionReservesForWrite_ = false;
    std::set<detail::AttachmentUser*> users_;
    bool broken_ = false;
};

namespace detail {

QByteArray PoolKey(const ConnectionParams& params);
// An idle pooled attachment for the params (checked alive) or a new one.
std::unique_ptr<Attachment> AcquireAttachment(const ConnectionParams& params);
// Takes an attachment back: pooled when healthy and without an open transaction,
// otherwise detached.
void ReleaseAttachment(std::unique_ptr<Attachment> attachment);
void ClearPool();
// Idle attachments currently pooled (for tests and diagnostics).
int PooledCount();

}  // namespace detail

}  // namespace platform::db
