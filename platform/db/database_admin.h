#pragma once

#include "platform/db/connection_params.h"

namespace platform::db {

// Creates a new database (page size, default character set) and detaches.
void CreateDatabase(const ConnectionParams& params, int pageSize = 16384,
                    const QString& defaultCharset = "ISO8859_1");
// Drops the database (used by tests to clean up).
void DropDatabase(const ConnectionParams& params);

// Empties the attachment pool (after a connection definition was re-pointed).
void ClearConnectionPool();

}  // namespace platform::db
