#pragma once

#include "platform/db/connection_params.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace platform::db {

// The server's backup service (the services API, as "gbak -se" uses it). `params` names the
// server, port and login (an empty server: the embedded engine of this process) and, in
// `database`, the database path as the server sees it; `backupFile` is a path on the
// server's machine. The service's verbose output goes to `onLine`, one line per call. A
// service that reports a failure raises DbError with its text.
void BackupDatabase(const ConnectionParams& params, const QString& backupFile,
                    const std::function<void(const QString& line)>& onLine = {});

// Restores a backup file into a new database at `params.database` (which must not exist).
void RestoreDatabase(const ConnectionParams& params, const QString& backupFile,
                     const std::function<void(const QString& line)>& onLine = {});

// What the engine's online validation (the services API, as "gfix -v -full" checks the
// tables and their indexes while other programs stay attached) found in a database.
struct ValidationFindings {
    // The service's output, one line each.
    QStringList lines;
    // The indexes with an error or a warning, by name, each once, in the order found.
    QStringList damagedIndexes;
    // The errors found outside the indexes (data, pointer or record pages): no rebuild
    // mends those.
    QStringList otherErrors;
    bool Clean() const { return damagedIndexes.isEmpty() && otherErrors.isEmpty(); }
};
ValidationFindings ValidateDatabase(const ConnectionParams& params);

// One answer of the service's output query: its lines, and whether the service has ended (an
// empty line with nothing pending after it) or more is to come (exposed for its own tests).
struct ServiceReply {
    QStringList lines;
    bool ended = false;
};
ServiceReply ReadServiceReply(const QByteArray& buffer);

// Reads the validation's output (exposed for its own tests).
ValidationFindings ReadValidationOutput(const QStringList& lines);

}  // namespace platform::db
