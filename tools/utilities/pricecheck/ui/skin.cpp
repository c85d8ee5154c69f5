/*
 * Turns a named skin from a skin file into the style sheet of the whole application.
 */
#include "tools/utilities/pricecheck/ui/skin.h"

#include "framework/common/core/basico.h"
#include "tools/utilities/pricecheck/core/pacote_skin.h"

#include <QApplication>

namespace tools::pricecheck {

QString ArquivoSkin() {
    return framework::PastaExecutavel() + QStringLiteral("skin.skinres");
}

void CarregarSkin(const QString& arquivo, const QString& nome, bool usarSkins) {
    // Read even with skins off, so a failure throws before the look changes.
    const QString folha = TPacoteSkin(arquivo).FolhaDeEstilo(nome);
    qApp->setStyleSheet(usarSkins ? folha : QString());
}

}  // namespace tools::pricecheck
