/*
 * Keeps parameter lists in a map keyed by the upper-cased definition name and turns one into
 * ConnectionParams on request. Methods that touch the map hold the one mutex while they do so, and
 * readers get copies, so a list already handed out does not change under its holder. Names and
 * parameter keys both match without regard to case.
 */
#include "platform/db/connection_definitions.h"

#include "platform/db/errors.h"

#include <QMutexLocker>

namespace platform::db {

namespace {

// The first matching key wins; a missing key and an empty value look the same to the caller.
QString Lookup(const DefinitionParams& params, const QString& key) {
    for (const auto& [k, v] : params)
        if (k.compare(key, Qt::CaseInsensitive) == 0)
            return v;
    return {};
}

}  // namespace

ConnectionDefinitions& ConnectionDefinitions::Global() {
    static ConnectionDefinitions instance;
    return instance;
}

void ConnectionDefinitions::Close() {
    QMutexLocker lock(&mutex_);
    definitions_.clear();
}

void ConnectionDefinitions::Add(const QString& name, const DefinitionParams& params) {
    QMutexLocker lock(&mutex_);
    // Replaces the whole list of an existing name, where SetParams merges into it.
    definitions_[name.toUpper()] = params;
}

bool ConnectionDefinitions::Exists(const QString& name) const {
    QMutexLocker lock(&mutex_);
    return definitions_.count(name.toUpper()) != 0;
}

DefinitionParams ConnectionDefinitions::Params(const QString& name) const {
    QMutexLocker lock(&mutex_);
    auto it = definitions_.find(name.toUpper());
    return it == definitions_.end() ? DefinitionParams{} : it->second;
}

QString ConnectionDefinitions::Param(const QString& name, const QString& key) const {
    // Params takes the lock and returns a copy; locking here as well would deadlock, since QMutex
    // is not recursive.
    return Lookup(Params(name), key);
}

void ConnectionDefinitions::SetParams(const QString& name, const DefinitionParams& changes) {
    QMutexLocker lock(&mutex_);
    auto it = definitions_.find(name.toUpper());
    if (it == definitions_.end())
        throw UsageError(QString("Definição de conexão desconhecida: %1").arg(name));
    DefinitionParams& params = it->second;
    for (const auto& [key, value] : changes) {
        bool found = false;
        for (auto& entry : params) {
            if (entry.first.compare(key, Qt::CaseInsensitive) == 0) {
                entry.second = value;
                found = true;
                break;
            }
        }
        if (!found)
            params.append({key, value});
    }
}

ConnectionParams ConnectionDefinitions::Resolve(const QString& name) const {
    QMutexLocker lock(&mutex_);
    auto it = definitions_.find(name.toUpper());
    if (it == definitions_.end())
        throw UsageError(QString("Definição de conexão desconhecida: %1").arg(name));
    const DefinitionParams& d = it->second;
    ConnectionParams p;
    p.server = Lookup(d, "Server").trimmed();
    bool ok = false;
    int port = Lookup(d, "Port").trimmed().toInt(&ok);
    // "abc" leaves ok false and "0" fails the range test, so both give 3050.
    p.port = ok && port > 0 ? port : 3050;
    p.database = Lookup(d, "Database");
    p.user = Lookup(d, "User_Name");
    p.password = Lookup(d, "Password");
    p.role = Lookup(d, "RoleName");
    QString charset = Lookup(d, "CharacterSet").trimmed();
    // A blank value keeps the struct's ISO8859_1.
    if (!charset.isEmpty())
        p.charset = charset;
    return p;
}

}  // namespace platform::db
