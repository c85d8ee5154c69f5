#pragma once

#include "platform/db/connection.h"

#include <QString>
#include <QStringList>
#include <exception>

namespace platform::db {

// How a write ended: refused (rolled back), committed, or unknown because the link failed
// after the commit was requested.
enum class WriteOutcome { Rejected, Confirmed, Indeterminate };

// The transaction of one document or record write, shared by the registration framework
// and the edit sessions: read committed, "nowait" (a lock conflict fails at once), the named
// tables reserved for protected writing, and the mark that tells a failure before the commit
// (safe to roll back and report) from one after it (outcome unknown).
class WriteTransaction {
public:
    explicit WriteTransaction(Connection& connection, const QStringList& reservedTables = {});
    // Rolls back a transaction still open whose commit was not requested.
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    static TransactionOptions Options(const QStringList& reservedTables);

    void Start();
    // Marks the commit as requested, then commits. Whatever fails from here on leaves the
    // outcome indeterminate.
    void Commit();
    bool CommitRequested() const { return commitRequested_; }
    // Rolls back when the transaction is still open and its commit was not requested;
    // returns the rollback's own failure text (empty when it went well or nothing was open).
    QString Rollback();

    // Outcome of an exception caught around the write.
    WriteOutcome OutcomeOf(const std::exception& error) const;

private:
    Connection& connection_;
    QStringList reserved_;
    bool started_ = false;
    bool commitRequested_ = false;
};

// The text of a caught exception (DbError's message, else what()).
QString ErrorText(const std::exception& error);

// Closes the connection of a commit whose answer was lost; a failure of the close is not what
// is reported, so it is let go.
void CloseAfterLostCommit(Connection& connection);

// Commits. A failing commit leaves the outcome unknown (the server may have committed before
// the answer was lost): the connection is closed by CloseAfterLostCommit and the failure that
// makeFailure builds from the commit's error is thrown; makeFailure runs only then.
template <class MakeFailure>
void CommitOrThrowIndeterminate(Connection& connection, MakeFailure makeFailure) {
    try {
        connection.Commit();
    } catch (const std::exception& error) {
        CloseAfterLostCommit(connection);
        throw makeFailure(error);
    }
}

}  // namespace platform::db
