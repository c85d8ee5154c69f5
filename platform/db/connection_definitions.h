#pragma once

#include "platform/db/connection_params.h"

#include <QMutex>
#include <QString>
#include <map>

namespace platform::db {

// Process-wide registry of named connection definitions. Connections made on a name read
// the definition when they open, so re-pointing a definition re-points the program.
class ConnectionDefinitions {
public:
    static ConnectionDefinitions& Global();

    // Drops every definition.
    void Close();
    void Add(const QString& name, const DefinitionParams& params);
    bool Exists(const QString& name) const;
    DefinitionParams Params(const QString& name) const;
    QString Param(const QString& name, const QString& key) const;
    // Sets several parameters at once (one update bracket): readers never see half of it.
    void SetParams(const QString& name, const DefinitionParams& changes);
    // Server, Port, Database, User_Name, Password and CharacterSet turned into params.
    // Raises UsageError for an unknown name.
    ConnectionParams Resolve(const QString& name) const;

private:
    mutable QMutex mutex_;
    std::map<QString, DefinitionParams> definitions_;
};

}  // namespace platform::db
