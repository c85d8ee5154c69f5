/*
 * Locates the running program through the /proc/self/exe link; the folder and the name are both
 * cut from that one path.
 */
#include "platform/os/program_info.h"

#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace platform::os {

QString ExecutablePath() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return {};
    }
    return QString::fromStdString(exe.string());
}

QString ProgramFolder() {
    const QString exe = ExecutablePath();
    if (exe.isEmpty()) {
        return QStringLiteral("./");
    }
    QString folder = QFileInfo(exe).absolutePath();
    // For an executable directly under the root the folder is already "/", and must not become
    // "//".
    if (!folder.endsWith(QLatin1Char('/'))) {
        folder += QLatin1Char('/');
    }
    return folder;
}

QString ProgramName() {
    return QFileInfo(ExecutablePath()).completeBaseName();
}

}  // namespace platform::os
