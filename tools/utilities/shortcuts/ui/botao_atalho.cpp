/*
 * Paints a push button by hand, without the style's drawing: background and frame come from the
 * palette, then the icon takes its space on the left and the caption gets what remains.
 */
#include "tools/utilities/shortcuts/ui/botao_atalho.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace tools::shortcuts {

TBotaoAtalhoProduto::TBotaoAtalhoProduto(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
}

void TBotaoAtalhoProduto::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QColor fundo = palette().color(QPalette::Button);
    p.fillRect(rect(), isDown() ? fundo.darker(115) : fundo);
    p.setPen(fundo.darker(140));
    // A one-pixel pen draws a rectangle one pixel wider and taller than its size, so 1 is taken
    // off: a 128 x 55 button is framed on columns 0 to 127.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    QRect area = rect().adjusted(3, 2, -3, -2);
    if (!icon().isNull()) {
        const QSize tamanho = iconSize();
        const QRect glifo(area.x(), area.y() + (area.height() - tamanho.height()) / 2,
                          tamanho.width(), tamanho.height());
        icon().paint(&p, glifo, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        area.setLeft(glifo.right() + 3);
    }
    p.setFont(font());
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}

}  // namespace tools::shortcuts
