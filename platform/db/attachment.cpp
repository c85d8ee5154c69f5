/*
 * Opens Firebird connections, runs transactions on them and keeps idle connections for reuse.
 * Options and parameters are first packed into the binary blocks the client library expects. An
 * Attachment owns one connection and at most one main transaction, while short transactions belong
 * to their caller; the broken_ flag decides whether closing still talks to the server or just
 * drops the handles. AcquireAttachment takes a matching idle connection from a mutex-guarded pool
 * or opens one, and ReleaseAttachment puts it back, unless it is unfit or ClearPool has raised the
 * generation number since.
 */
#include "platform/db/attachment.h"

#include "platform/db/connection_failure.h"
#include "platform/db/unclean_stop.h"

#include <algorithm>
#include <atomic>

#include <QCryptographicHash>
#include <QMutex>
#include <QMutexLocker>

#include <map>
#include <vector>

namespace platform::db {

using namespace Firebird;
using detail::Status;

namespace detail {

namespace {

// Gives the name as the engine stores it. An unquoted name is folded to upper case; a quoted one
// loses its outer quotes, has doubled quotes undone and keeps its case, so "My""T" in quotes
// becomes My"T.
QByteArray TableNameForTpb(const QString& table) {
    QString t = table.trimmed();
    if (t.size() >= 2 && t.startsWith('"') && t.endsWith('"'))
        return t.mid(1, t.size() - 2).replace("\"\"", "\"").toUtf8();
    return t.toUpper().toUtf8();
}

// Owns the builder of one parameter block and disposes of it on leaving the scope, also when an
// insert throws.
struct Xpb {
    explicit Xpb(unsigned kind) { builder = Util()->getXpbBuilder(&status, kind, nullptr, 0); }
    ~Xpb() {
        if (builder)
            builder->dispose();
    }
    QByteArray Bytes() {
        // The buffer belongs to the builder, so its bytes are copied before the builder is
        // disposed of.
        return QByteArray(reinterpret_cast<const char*>(builder->getBuffer(&status)),
                          static_cast<int>(builder->getBufferLength(&status)));
    }
    Status status;
    IXpbBuilder* builder = nullptr;
};

}  // namespace

QByteArray BuildTpb(const TransactionOptions& options) {
    return Guarded([&] {
        Xpb x(IXpbBuilder::TPB);
        IXpbBuilder* b = x.builder;
        switch (options.isolation) {
            case Isolation::ReadCommitted:
                b->insertTag(&x.status, isc_tpb_read_committed);
                // With record versions a reader gets the last committed version of a row instead
                // of stumbling over another transaction's uncommitted change.
                b->insertTag(&x.status, isc_tpb_rec_version);
                break;
            case Isolation::Snapshot:
                b->insertTag(&x.status, isc_tpb_concurrency);
                break;
            case Isolation::SnapshotTableStability:
                b->insertTag(&x.status, isc_tpb_consistency);
                break;
        }
        b->insertTag(&x.status, options.readOnly ? isc_tpb_read : isc_tpb_write);
        if (options.wait) {
            b->insertTag(&x.status, isc_tpb_wait);
            // The timeout qualifies the wait tag and so is added only beside it; with zero or less
            // the wait gets no time limit.
            if (options.lockTimeoutSeconds > 0)
                b->insertInt(&x.status, isc_tpb_lock_timeout, options.lockTimeoutSeconds);
        } else {
            b->insertTag(&x.status, isc_tpb_nowait);
        }
        for (const TableReservation& r : options.reservations) {
            b->insertString(&x.status, r.write ? isc_tpb_lock_write : isc_tpb_lock_read,
                            TableNameForTpb(r.table).constData());
            // The sharing mode applies to the table named just before it, so the two inserts must
            // stay together and in this order.
            b->insertTag(&x.status, r.protectedMode ? isc_tpb_protected : isc_tpb_shared);
        }
        return x.Bytes();
    });
}

QByteArray BuildDpb(const ConnectionParams& params, bool forCreate, int pageSize,
                    const QString& defaultCharset) {
    return Guarded([&] {
        Xpb x(IXpbBuilder::DPB);
        IXpbBuilder* b = x.builder;
        // Empty fields are left out of the block instead of being sent as empty strings.
        if (!params.user.isEmpty())
            b->insertString(&x.status, isc_dpb_user_name, params.user.toUtf8().constData());
        if (!params.password.isEmpty())
            b->insertString(&x.status, isc_dpb_password, params.password.toUtf8().constData());
        if (!params.role.isEmpty())
            b->insertString(&x.status, isc_dpb_sql_role_name, params.role.toUtf8().constData());
        const QString charset = params.charset.isEmpty() ? "ISO8859_1" : params.charset;
        b->insertString(&x.status, isc_dpb_lc_ctype, charset.toUtf8().constData());
        // An embedded open goes to the engine only, so that it can never reach a server;
        // a TCP address goes to the network client only.
        b->insertString(&x.status, isc_dpb_config,
                        params.Embedded() ? "Providers=Engine12" : "Providers=Remote");
        // The limit is in seconds and concerns reaching a server, so an embedded open has no use
        // for it.
        if (!params.Embedded())
            b->insertInt(&x.status, isc_dpb_connect_timeout, 15);
        // Page size, dialect and default character set are properties of the database file, fixed
        // at creation, and are not sent when attaching.
        if (forCreate) {
            if (pageSize > 0)
                b->insertInt(&x.status, isc_dpb_page_size, pageSize);
            b->insertInt(&x.status, isc_dpb_sql_dialect, 3);
            if (!defaultCharset.isEmpty())
                b->insertString(&x.status, isc_dpb_set_db_charset,
                                defaultCharset.toUtf8().constData());
        }
        return x.Bytes();
    });
}

}  // namespace detail

Attachment::Attachment(const ConnectionParams& params)
    : params_(params), codec_(params.charset), key_(detail::PoolKey(params)) {
    // Runs before the attach, so an exception from it leaves no connection open.
    detail::CheckAfterUncleanStop(params);
    const QByteArray dpb = detail::BuildDpb(params, false);
    const QByteArray address = params.ConnectionText().toUtf8();
    Status status;
    // The dispatcher comes with a reference that has to be released, on success and on failure
    // alike.
    IProvider* provider = detail::Master()->getDispatcher();
    try {
        attachment_ = provider->attachDatabase(&status, address.constData(), dpb.size(),
                                               reinterpret_cast<const unsigned char*>(dpb.data()));
        provider->release();
    } catch (const FbException& e) {
        provider->release();
        const intptr_t* v = e.getStatus()->getErrors();
        // A status vector is a list of tag and value pairs: when the first tag is isc_arg_gds, the
        // next element is the engine's error code. Otherwise 0 is reported.
        const long gds = (v && v[0] == isc_arg_gds) ? static_cast<long>(v[1]) : 0;
        char buffer[2048];
        detail::Util()->formatStatus(buffer, sizeof buffer, e.getStatus());
        // As the constructor throws, the destructor does not run, and with the attach failed there
        // is nothing to detach.
        throw ConnectionFailedError(detail::ConnectionFailureText(v, params), gds,
                                    v ? static_cast<int>(isc_sqlcode(v)) : 0,
                                    QString::fromUtf8(buffer).trimmed());
    }
}

Attachment::~Attachment() {
    // Users are told first, while the connection and its transaction still exist; after that the
    // transaction ends before the connection it belongs to.
    ReleaseUsers();
    Status status;
    if (transaction_) {
        try {
            if (!broken_)
                transaction_->rollback(&status);
            else
                transaction_->release();
        } catch (const FbException&) {
            // A failed call leaves the handle with its owner, so the reference is dropped here. No
            // exception may leave, since one escaping a destructor ends the program.
            transaction_->release();
        }
        transaction_ = nullptr;
    }
    if (attachment_) {
        try {
            if (!broken_)
                attachment_->detach(&status);
            else
                attachment_->release();
        } catch (const FbException&) {
            attachment_->release();
        }
        attachment_ = nullptr;
    }
}

void Attachment::MarkBroken() {
    broken_ = true;
}

void Attachment::Raise(const FbException& e, const QString& context) {
    try {
        detail::RaiseStatus(e.getStatus(), context);
    } catch (const ConnectionLostError&) {
        // The flag is set before the exception travels on, so cleanup code that runs on the way
        // already avoids the dead link. StartShortTransaction has no return after Raise and counts
        // on it never coming back.
        MarkBroken();
        throw;
    }
}

bool Attachment::Ping() {
    if (broken_)
        return false;
    Status status;
    try {
        attachment_->ping(&status);
        return true;
    } catch (const FbException&) {
        // Whatever the failure, the connection counts as lost from now on and its destructor will
        // not try to detach over it.
        broken_ = true;
        return false;
    }
}

void Attachment::ReleaseUsers() {
    // A user may remove itself while being told.
    while (!users_.empty()) {
        // The user leaves the set before it is called, and each round starts again from begin(),
        // so no iterator is held while the set changes.
        detail::AttachmentUser* user = *users_.begin();
        users_.erase(users_.begin());
        user->OnDetach();
    }
}

void Attachment::NotifyTransactionEnd(ITransaction* transaction) {
    // Works on a copy, because a user may change the set during its call. Unlike in ReleaseUsers,
    // the users stay registered, as only a transaction is ending.
    std::vector<detail::AttachmentUser*> users(users_.begin(), users_.end());
    for (auto* user : users)
        user->OnTransactionEnd(transaction);
}

void Attachment::StartTransaction(const TransactionOptions& options) {
    if (transaction_)
        throw UsageError("Já existe uma transação aberta nesta conexão.");
    // If the start throws, transaction_ stays null and another attempt is possible.
    transaction_ = StartShortTransaction(options);
    // Remembered for Commit, which no longer has the options and needs to know how to let go of
    // the locks.
    transactionReservesForWrite_ =
        std::any_of(options.reservations.begin(), options.reservations.end(),
                    [](const TableReservation& r) { return r.write; });
    // One counter serves all attachments of the process, so main transactions on different
    // connections never share a serial. The first gets 1; short transactions take none.
    static std::atomic<quint64> serial{0};
    transactionSerial_ = ++serial;
}

// The caller owns the returned transaction and ends it through EndShortTransaction. It is
// independent of transaction_, so it can run beside the main one.
ITransaction* Attachment::StartShortTransaction(const TransactionOptions& options) {
    if (broken_)
        throw ConnectionLostError(QString("A conexão com o banco de dados \"%1\" foi perdida.")
                                      .arg(params_.ConnectionText()));
    const QByteArray tpb = detail::BuildTpb(options);
    Status status;
    try {
        return attachment_->startTransaction(&status, tpb.size(),
                                             reinterpret_cast<const unsigned char*>(tpb.data()));
    } catch (const FbException& e) {
        Raise(e);
    }
}

void Attachment::EndShortTransaction(ITransaction* transaction, bool commit,
                                     bool releaseLocksLast) {
    if (!transaction)
        return;
    // Comes before the end, so that users can let go of what depends on the transaction while it
    // is still valid.
    NotifyTransactionEnd(transaction);
    Status status;
    try {
        if (commit && releaseLocksLast) {
            // Makes the writes permanent but keeps the transaction handle alive for the second
            // step. If this call itself fails, the outer handler treats it as a failed commit.
            transaction->commitRetaining(&status);
            // The writes are committed; what remains is an empty transaction holding the
            // reservations. Its end can only fail with the link, and the engine then drops it.
            try {
                transaction->commit(&status);
            } catch (const FbException&) {
                transaction->release();
            }
            return;
        }
        if (commit)
            transaction->commit(&status);
        else
            transaction->rollback(&status);
    } catch (const FbException& e) {
        // A failed commit keeps the transaction alive: roll it back and report the failure.
        try {
            // Raise has not run yet at this point, so broken_ tells only of a loss noticed
            // earlier; a link that died in this very commit makes the rollback fail and ends in
            // the release below.
            if (!broken_)
                transaction->rollback(&status);
            else
                transaction->release();
        } catch (const FbException&) {
            transaction->release();
        }
        if (commit) {
            try {
                Raise(e);
            } catch (ConnectionLostError& lost) {
                // When the link drops during a commit, the caller cannot tell whether the server
                // completed it, and the mark lets it treat the case apart. Catching by reference
                // means the rethrown exception carries the mark.
                lost.SetDuringCommit(true);
                throw;
            }
        }
        // A failed rollback is reported only on a link thought to be good; on a broken one it
        // passes in silence, as there is nothing left to undo from here.
        if (!commit && !broken_) {
            Raise(e);
        }
    }
}

void Attachment::Commit() {
    if (!transaction_)
        throw UsageError("Não há transação aberta para confirmar.");
    ITransaction* t = transaction_;
    // Cleared before the end is tried: if that throws, the handle is already dealt with, and the
    // destructor must not touch it again.
    transaction_ = nullptr;
    // A transaction that reserved tables for writing lets go of its reservations only after
    // its own transaction lock. In the engine's shared (SuperClassic) mode a plain commit frees
    // the reservations first: the next writer is then let in while this transaction still
    // looks active to it, reads the highest number without this transaction's rows and takes
    // a number already used.
    EndShortTransaction(t, true, transactionReservesForWrite_);
}

void Attachment::Rollback() {
    // Having nothing to roll back is no error, unlike in Commit, so cleanup code can call this
    // without asking first.
    if (!transaction_)
        return;
    ITransaction* t = transaction_;
    transaction_ = nullptr;
    EndShortTransaction(t, false);
}

namespace detail {

namespace {

constexpr int kMaxIdlePerKey = 8;
constexpr auto kMaxIdle = std::chrono::minutes(10);

struct Pool {
    QMutex mutex;
    std::map<QByteArray, std::vector<std::unique_ptr<Attachment>>> idle;
    // Raised by ClearPool. An attachment carries the number it was handed out under and is pooled
    // again only if the two still agree.
    quint64 generation = 1;
};

Pool& ThePool() {
    // Never destroyed: attachments left at exit are dropped by the client library itself.
    static Pool* pool = new Pool;
    return *pool;
}

}  // namespace

QByteArray PoolKey(const ConnectionParams& p) {
    QCryptographicHash h(QCryptographicHash::Sha256);
    // User, character set and role are folded to upper case, so "sysdba" and "SYSDBA" share
    // connections, while address and password must match exactly.
    for (const QString& part : {p.ConnectionText(), p.user.toUpper(), p.password,
                                p.charset.toUpper(), p.role.toUpper()}) {
        h.addData(part.toUtf8());
        // The separator keeps the fields apart: without it "ab" followed by "c" would hash like
        // "a" followed by "bc".
        h.addData(QByteArrayView("\x1f", 1));
    }
    return h.result();
}

std::unique_ptr<Attachment> AcquireAttachment(const ConnectionParams& params) {
    const QByteArray key = PoolKey(params);
    Pool& pool = ThePool();
    quint64 generation;
    for (;;) {
        std::unique_ptr<Attachment> candidate;
        {
            QMutexLocker lock(&pool.mutex);
            // Read before the ping or the opening below. If ClearPool runs in the meantime, the
            // attachment carries the older number and is dropped on its return.
            generation = pool.generation;
            auto it = pool.idle.find(key);
            if (it == pool.idle.end() || it->second.empty())
                break;
            // Taken from the back, where the most recently returned one lies, as it is the
            // likeliest to be still alive.
            candidate = std::move(it->second.back());
            it->second.pop_back();
        }
        const bool fresh = std::chrono::steady_clock::now() - candidate->idleSince < kMaxIdle;
        // Done without the lock, because a ping is a round trip to the server and would hold up
        // other threads. The age test comes first and spares it for old connections.
        if (fresh && candidate->Ping()) {
            candidate->poolGeneration = generation;
            return candidate;
        }
        // Dropped link or idle too long: discard and try the next one.
    }
    auto attachment = std::make_unique<Attachment>(params);
    attachment->poolGeneration = generation;
    return attachment;
}

void ReleaseAttachment(std::unique_ptr<Attachment> attachment) {
    if (!attachment)
        return;
    // Nothing of the previous borrower may stay registered on a connection that the next one will
    // receive.
    attachment->ReleaseUsers();
    if (attachment->Broken() || attachment->Transaction())
        return;  // destroyed here: rolled back and detached
    Pool& pool = ThePool();
    QMutexLocker lock(&pool.mutex);
    // On this return and the one below, the attachment is destroyed as a parameter, which happens
    // after the lock is released, so the detach does not block the pool.
    if (attachment->poolGeneration != pool.generation)
        return;
    auto& list = pool.idle[attachment->PoolKey()];
    if (static_cast<int>(list.size()) >= kMaxIdlePerKey)
        return;
    attachment->idleSince = std::chrono::steady_clock::now();
    list.push_back(std::move(attachment));
}

void ClearPool() {
    Pool& pool = ThePool();
    // Declared ahead of the lock's block so that it outlives the lock; swapping empties the pool
    // at once, however many connections are to be closed.
    std::map<QByteArray, std::vector<std::unique_ptr<Attachment>>> drop;
    {
        QMutexLocker lock(&pool.mutex);
        drop.swap(pool.idle);
        // Connections lent out at this moment are not in the map; the new number keeps them from
        // coming back into it.
        ++pool.generation;
    }
    // Detached outside the lock.
}

// Counts idle connections only, not those handed out.
int PooledCount() {
    Pool& pool = ThePool();
    QMutexLocker lock(&pool.mutex);
    int n = 0;
    for (const auto& [key, list] : pool.idle)
        n += static_cast<int>(list.size());
    return n;
}

}  // namespace detail

}  // namespace platform::db
