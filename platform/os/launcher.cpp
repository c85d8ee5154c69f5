/*
 * Opens files and addresses in two stages: a planning function chooses the program, arguments and
 * working folder without starting anything, and Launch starts that plan detached. This lets the
 * choice be examined without running a program. A refused address raises its exception during
 * planning, before any process exists.
 */
#include "platform/os/launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace platform::os {

LaunchError::LaunchError(const QString& message) : EErro(message) {}

QString DocumentOpener() {
    const QString opener = qEnvironmentVariable("BACKOFFICE_OPENER");
    return opener.isEmpty() ? QStringLiteral("xdg-open") : opener;
}

LaunchPlan PlanOpenFile(const QString& file, const QString& parameters) {
    const QString name = file.trimmed();
    if (name.isEmpty()) {
        return {};
    }
    const QFileInfo info(name);
    LaunchPlan plan;
    plan.workingFolder = info.absolutePath();
    // Folders usually carry the execute bit too, so isFile() is needed to send them to the
    // document opener.
    if (info.isFile() && info.isExecutable()) {
        plan.program = info.absoluteFilePath();
        // Quotes group words, so -a "b c" becomes the two arguments -a and b c. The other branch
        // does not use the parameters.
        plan.arguments = QProcess::splitCommand(parameters);
    } else {
        plan.program = DocumentOpener();
        // Always absolute, so that a name beginning with '-' is never read as an option.
        plan.arguments = {info.absoluteFilePath()};
    }
    return plan;
}

LaunchPlan PlanOpenAddress(const QString& address, const QStringList& schemes) {
    const QString text = address.trimmed();
    const QUrl url(text, QUrl::TolerantMode);
    // The scheme must be written out: "pagina.html" has none and is refused, while "HTTP" matches
    // "http".
    const bool allowed = url.isValid() && !url.scheme().isEmpty() &&
                         schemes.contains(url.scheme(), Qt::CaseInsensitive);
    if (!allowed) {
        QString names = schemes.join(QStringLiteral(", "));
        // Joins the last name with "ou": for three schemes, mid(0, 2) yields the first two, giving
        // "http, https ou mailto". A single scheme is shown as it is.
        if (schemes.size() > 1) {
            names = QStringList(schemes.mid(0, schemes.size() - 1)).join(QStringLiteral(", ")) +
                    QStringLiteral(" ou ") + schemes.last();
        }
        throw LaunchError(
            QStringLiteral("Endereço não permitido: somente endereços %1 podem ser abertos.")
                .arg(names));
    }
    LaunchPlan plan;
    plan.program = DocumentOpener();
    // A fully encoded address is plain ASCII, with a space turned into %20, so the Latin-1
    // conversion loses nothing.
    plan.arguments = {QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded))};
    plan.workingFolder = QDir::homePath();
    return plan;
}

bool Launch(const LaunchPlan& plan) {
    if (plan.program.isEmpty()) {
        return false;
    }
    // The result tells only whether the process started, not whether it then managed to open
    // anything.
    return QProcess::startDetached(plan.program, plan.arguments, plan.workingFolder);
}

bool OpenFile(const QString& file, const QString& parameters) {
    return Launch(PlanOpenFile(file, parameters));
}

bool OpenAddress(const QString& address) {
    return Launch(PlanOpenAddress(address));
}

}  // namespace platform::os
