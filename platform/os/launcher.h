#pragma once

#include "platform/base/erro.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace platform::os {

class LaunchError : public platform::base::EErro {
public:
    explicit LaunchError(const QString& message);
};

// What a launch starts: the program, its arguments one by one (no shell ever reads them)
// and the working folder.
struct LaunchPlan {
    QString program;
    QStringList arguments;
    QString workingFolder;
};

// The program that opens documents and addresses with the desktop's default application:
// $BACKOFFICE_OPENER when set, else "xdg-open".
QString DocumentOpener();

// An executable file runs itself with the parameters (split as a command line would be,
// without a shell); any other file is handed to the document opener. The working folder is
// the file's folder. An empty (trimmed) file name gives an empty plan.
LaunchPlan PlanOpenFile(const QString& file, const QString& parameters = {});

// Accepts only addresses whose scheme (compared without case) is one of schemes; anything
// else raises LaunchError with the message "Endereço não permitido: somente endereços
// http, https ou mailto podem ser abertos." (naming the schemes given). The opener gets the
// address fully percent-encoded, so no blank or quote reaches it.
LaunchPlan PlanOpenAddress(const QString& address,
                           const QStringList& schemes = {QStringLiteral("http"),
                                                         QStringLiteral("https"),
                                                         QStringLiteral("mailto")});

// Starts the plan detached, without waiting; false when it could not start. An empty plan
// starts nothing and answers false.
bool Launch(const LaunchPlan& plan);

// Convenience: plan and launch.
bool OpenFile(const QString& file, const QString& parameters = {});
bool OpenAddress(const QString& address);  // raises LaunchError as PlanOpenAddress

}  // namespace platform::os
