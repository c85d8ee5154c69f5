/*
 * Runs one write in a transaction of its own and classifies how it ended. The expected order is
 * Start, the caller's statements, then Commit. The flags started_ and commitRequested_ decide
 * whether Rollback may still act and whether a failure counts as a refusal or as an unknown
 * result.
 */
#include "platform/db/write_transaction.h"

#include "platform/db/errors.h"

namespace platform::db {

WriteTransaction::WriteTransaction(Connection& connection, const QStringList& reservedTables)
    : connection_(connection), reserved_(reservedTables) {}

WriteTransaction::~WriteTransaction() {
    try {
        Rollback();
    } catch (...) {
        // A destructor never throws; the caller already reported the write's own failure.
    }
}

TransactionOptions WriteTransaction::Options(const QStringList& reservedTables) {
    TransactionOptions o;
    o.isolation = Isolation::ReadCommitted;
    o.wait = false;
    for (const auto& t : reservedTables) {
        TableReservation r;
        r.table = t;
        r.write = true;
        r.protectedMode = true;
        o.reservations.append(r);
    }
    return o;
}

void WriteTransaction::Start() {
    connection_.StartTransaction(Options(reserved_));
    // Set only after StartTransaction returns, so a failed start leaves nothing for Rollback to
    // undo.
    started_ = true;
}

void WriteTransaction::Commit() {
    // Set before the call: if the commit throws, Rollback and the destructor then do nothing and
    // OutcomeOf answers Indeterminate. It is not cleared again, so one object serves one write.
    commitRequested_ = true;
    connection_.Commit();
    started_ = false;
}

QString WriteTransaction::Rollback() {
    if (!started_ || commitRequested_)
        return {};
    // Cleared before the attempt, so the destructor does not repeat a rollback that failed.
    started_ = false;
    try {
        if (connection_.InTransaction())
            connection_.Rollback();
    } catch (const std::exception& e) {
        return ErrorText(e);
    }
    return {};
}

WriteOutcome WriteTransaction::OutcomeOf(const std::exception& error) const {
    if (commitRequested_)
        return WriteOutcome::Indeterminate;
    if (const auto* lost = dynamic_cast<const ConnectionLostError*>(&error);
        lost && lost->DuringCommit())
        return WriteOutcome::Indeterminate;
    return WriteOutcome::Rejected;
}

QString ErrorText(const std::exception& error) {
    if (const auto* db = dynamic_cast<const DbError*>(&error))
        return db->Mensagem();
    return QString::fromUtf8(error.what());
}

void CloseAfterLostCommit(Connection& connection) {
    try {
        connection.Close();
    } catch (...) {
        // The lost confirmation is what is reported.
    }
}

}  // namespace platform::db
