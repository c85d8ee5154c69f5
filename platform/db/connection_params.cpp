/*
 * Builds the address text for attaching, resolving relative paths for embedded databases only.
 */
#include "platform/db/connection_params.h"

#include "platform/os/program_info.h"

#include <QDir>

namespace platform::db {

QString ConnectionParams::ConnectionText() const {
    if (Embedded())
        return ResolvedDatabase();
    if (port == 3050 || port <= 0)
        return server + ":" + database;
    return server + "/" + QString::number(port) + ":" + database;
}

QString ConnectionParams::ResolvedDatabase() const {
    // A server's path passes unchanged, and an empty one stays empty instead of becoming the
    // program folder.
    if (!Embedded() || database.isEmpty() || QDir::isAbsolutePath(database))
        return database;
    return QDir::cleanPath(QDir(os::ProgramFolder()).absoluteFilePath(database));
}

}  // namespace platform::db
