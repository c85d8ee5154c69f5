/*
 * Picks between standard error and an error box by the Qt platform name, so that a headless run
 * ends instead of waiting for a click.
 */
#include "tools/utilities/ui/encerramento.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

namespace tools::utilities {

int EncerrarAntesDaJanela(const QString& mensagem) {
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        std::fprintf(stderr, "%s\n", mensagem.toUtf8().constData());
    } else {
        QMessageBox::critical(nullptr, QApplication::applicationName(), mensagem);
    }
    return 1;
}

}  // namespace tools::utilities
