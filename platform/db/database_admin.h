#pragma once

#include "platform/db/connection_params.h"

namespace platform::db {

// Creates a new database (page size, default character set) and detaches.
void CreateDatabase(const ConnectionParams& params, int pageSize = 16384,
                    const QString& defaultCharset = "ISO8859_1");
// Turns the database's forced (synchronous) writes on or off. Off, the engine leaves the
// flushing of written pages to the operating system: much faster, but a machine that stops
// may lose the last commits. Only test databases are switched off.
void SetForcedWrites(const ConnectionParams& params, bool on);
// True when the database writes its pages synchronously (forced writes).
bool ForcedWrites(const ConnectionParams& params);
// Drops the database (used by tests to clean up).
void DropDatabase(const ConnectionParams& params);

// Empties the attachment pool (after a connection definition was re-pointed).
void ClearConnectionPool();

}  // namespace platform::db
