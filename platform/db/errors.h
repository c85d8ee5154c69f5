#pragma once

#include "platform/base/erro.h"

#include <QString>
#include <stdexcept>

namespace platform::db {

// Every database failure is a DbError carrying Firebird's codes and text; the subclasses
// name the failures that callers handle on their own.
class DbError : public platform::base::EErro {
public:
    DbError(const QString& message, long gdsCode = 0, int sqlCode = 0);
    long GdsCode() const { return gdsCode_; }
    int SqlCode() const { return sqlCode_; }

private:
    long gdsCode_;
    int sqlCode_;
};

// Update conflict or lock time-out ("nowait" fails at once with this).
class LockConflictError : public DbError {
    using DbError::DbError;
};
class UniqueViolationError : public DbError {
    using DbError::DbError;
};
class ForeignKeyViolationError : public DbError {
    using DbError::DbError;
};
// The link to the server dropped while in use. When it drops during a commit the caller
// cannot know whether the commit happened: `DuringCommit()` says so.
class ConnectionLostError : public DbError {
public:
    using DbError::DbError;
    bool DuringCommit() const { return duringCommit_; }
    void SetDuringCommit(bool value) { duringCommit_ = value; }

private:
    bool duringCommit_ = false;
};
// Attaching failed (wrong address, login refused, file missing). The message says why in
// Portuguese and names the server, never a file path or the password; `Detalhe()` keeps
// Firebird's own text for the log.
class ConnectionFailedError : public DbError {
public:
    ConnectionFailedError(const QString& message, long gdsCode = 0, int sqlCode = 0,
                          const QString& detail = {})
        : DbError(message, gdsCode, sqlCode), detail_(detail) {}
    const QString& Detalhe() const { return detail_; }

private:
    QString detail_;
};
// A text that the connection character set (ISO8859_1) cannot hold.
class TextEncodingError : public DbError {
    using DbError::DbError;
};
// A statement cancelled by its time-out watchdog or by CancelOperation.
class OperationCancelledError : public DbError {
    using DbError::DbError;
};
// Misuse of the layer (unknown parameter or field, query not open, script refused ...).
class UsageError : public DbError {
    using DbError::DbError;
};

}  // namespace platform::db
