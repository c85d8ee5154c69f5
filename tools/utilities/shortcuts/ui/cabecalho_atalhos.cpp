/*
 * Turns a plain frame and label into a header by changing their palettes and the label's text;
 * 16744448 is FF8000 in hexadecimal, which gives red 0, green 128 and blue 255.
 */
#include "tools/utilities/shortcuts/ui/cabecalho_atalhos.h"

#include "platform/ui/cores.h"

#include <QFrame>
#include <QLabel>

namespace tools::shortcuts {

void PintarCabecalho(QFrame* banda, QLabel* texto) {
    // 16744448: blue, as a Windows colour (red in the low byte).
    const QColor azul = platform::ui::CorWindows(16744448);
    QPalette p = banda->palette();
    p.setColor(QPalette::Window, azul);
    banda->setPalette(p);
    // Without this a plain frame does not paint its Window colour.
    banda->setAutoFillBackground(true);
    texto->setText(QStringLiteral("Configurar botão de atalho"));
    QPalette t = texto->palette();
    t.setColor(QPalette::WindowText, Qt::white);
    texto->setPalette(t);
}

}  // namespace tools::shortcuts
