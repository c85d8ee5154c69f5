/*
 * Resolves the suite's per-user folders from the environment on each call, falling back to the
 * home folder.
 */
#include "platform/os/user_folders.h"

#include <QDir>

namespace platform::os {

QString UserConfigFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value counts as unset, so the result does not hang on the working directory.
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.config");
    }
    return QDir::cleanPath(base + QStringLiteral("/backoffice"));
}

QString UserDataFolder() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) {
        base = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(base + QStringLiteral("/backoffice"));
}

}  // namespace platform::os
