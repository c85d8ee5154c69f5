#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace platform::db {

// Where and how to attach. An empty server means a local file opened through the embedded
// engine only (never a running server); a relative embedded path is taken from the program
// folder.
struct ConnectionParams {
    QString server;
    int port = 3050;
    QString database;
    QString user;
    QString password;
    QString role;
    QString charset = "ISO8859_1";

    bool Embedded() const { return server.isEmpty(); }
    // "server:path" on port 3050, "server/port:path" otherwise, the path alone when embedded.
    QString ConnectionText() const;
    // The database path as the engine will open it (relative embedded paths resolved).
    QString ResolvedDatabase() const;
};

// Ordered parameter list of a named connection definition (DriverID, Server, Port,
// Database, OSAuthent, User_Name, Password, Protocol, CharacterSet ...).
using DefinitionParams = QList<QPair<QString, QString>>;

}  // namespace platform::db
