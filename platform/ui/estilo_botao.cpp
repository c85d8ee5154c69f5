/*
 * Builds one style sheet from the button's colours, with a rule for each state, and sets it on the
 * button; a null button is ignored.
 */
#include "platform/ui/estilo_botao.h"

#include <QAbstractButton>

namespace platform::ui {

void AplicarBotaoPlano(QAbstractButton* botao, const TCoresBotao& cores) {
    if (!botao) {
        return;
    }
    const auto nome = [](const QColor& c) { return c.name(QColor::HexRgb); };
    // All six colours go into a single arg() call; %5 serves both the text and the dotted focus
    // border.
    botao->setStyleSheet(
        QStringLiteral("QAbstractButton { background-color: %1; color: %5; border: none; "
                       "border-radius: 3px; padding: 4px 10px; }"
                       "QAbstractButton:hover { background-color: %2; }"
                       "QAbstractButton:pressed { background-color: %3; }"
                       "QAbstractButton:disabled { background-color: %4; color: %6; }"
                       "QAbstractButton:focus { border: 1px dotted %5; }")
            .arg(nome(cores.Normal), nome(cores.Quente), nome(cores.Pressionado),
                 nome(cores.Desativado), nome(cores.Texto), nome(cores.TextoDesativado)));
}

}  // namespace platform::ui
