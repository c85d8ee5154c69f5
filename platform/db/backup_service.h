#pragma once

#include "platform/db/connection_params.h"

#include <QString>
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

}  // namespace platform::db
