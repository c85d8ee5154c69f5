#pragma once

#include "platform/base/erro.h"

#include <QHash>
#include <QString>
#include <stdexcept>

namespace platform::os {

class SecretsError : public platform::base::EErro {
public:
    explicit SecretsError(const QString& message);
};

// Default file of the installation's secrets: $BACKOFFICE_SECRETS_FILE when set, else
// UserConfigFolder() + "/secrets.conf".
QString DefaultSecretsPath();

// The installation's secrets (the Firebird login, the scrambler key, ...) read from a
// "key=value" file that only its owner may read. Lines starting with '#' or ';' and blank
// lines are ignored; keys compare without regard to case; values are trimmed. A value is
// taken from the environment variable named for it when that variable is set and not
// empty. Values never appear in messages; a line that does not read is named by number.
class InstallationSecrets {
public:
    InstallationSecrets() = default;

    // A missing file gives an empty set. A file that the group or others may read (or
    // write), a path that is not a regular file, or a line without '=' raises SecretsError.
    static InstallationSecrets Load(const QString& path = DefaultSecretsPath());

    // The environment variable (when set and not empty), else the file's value, else empty.
    QString Value(const QString& key, const QString& environmentVariable = {}) const;
    bool Contains(const QString& key) const;

private:
    QHash<QString, QString> values_;  // keys in lower case
};

}  // namespace platform::os
