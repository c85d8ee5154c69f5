/*
 * Arranges items in rows and tells Qt how high the result is for a given width. Both answers come
 * from Dispor, which walks the items once and either only measures or also places them, so the
 * height and the positions follow the same steps.
 */
#include "tools/utilities/shortcuts/ui/fluxo_layout.h"

#include <algorithm>

namespace tools::shortcuts {

TFluxoLayout::TFluxoLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

// The items of a QLayout are left to the derived class, which has to delete them.
TFluxoLayout::~TFluxoLayout() {
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void TFluxoLayout::addItem(QLayoutItem* item) {
    FItens.append(item);
}

int TFluxoLayout::count() const {
    return static_cast<int>(FItens.size());
}

QLayoutItem* TFluxoLayout::itemAt(int indice) const {
    return FItens.value(indice);
}

QLayoutItem* TFluxoLayout::takeAt(int indice) {
    return indice >= 0 && indice < FItens.size() ? FItens.takeAt(indice) : nullptr;
}

Qt::Orientations TFluxoLayout::expandingDirections() const {
    return {};
}

bool TFluxoLayout::hasHeightForWidth() const {
    return true;
}

int TFluxoLayout::heightForWidth(int largura) const {
    return Dispor(QRect(0, 0, largura, 0), false);
}

QSize TFluxoLayout::minimumSize() const {
    QSize tamanho;
    // The largest single item is enough, since the rows can shrink to one item each.
    for (const QLayoutItem* item : FItens) {
        tamanho = tamanho.expandedTo(item->minimumSize());
    }
    const QMargins m = contentsMargins();
    return tamanho + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TFluxoLayout::sizeHint() const {
    return minimumSize();
}

void TFluxoLayout::setGeometry(const QRect& area) {
    QLayout::setGeometry(area);
    Dispor(area, true);
}

int TFluxoLayout::Dispor(const QRect& area, bool aplicar) const {
    const QRect util = area.marginsRemoved(contentsMargins());
    int x = util.x();
    int y = util.y();
    int alturaLinha = 0;
    for (QLayoutItem* item : FItens) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize tamanho = item->sizeHint();
        const int largura = tamanho.width();
        const int altura = tamanho.height();
        // QRect::right() is the last column inside, hence the + 1. With margins 1, spacing 2 and
        // items 128 wide, a width of 260 holds two (131 + 128 = 259, the limit) and 259 only one.
        // A row height of 0 means nothing is placed yet, so an item wider than the area stays
        // there instead of wrapping.
        if (x + largura > util.right() + 1 && alturaLinha > 0) {
            x = util.x();
            y += alturaLinha + spacing();
            alturaLinha = 0;
        }
        if (aplicar) {
            item->setGeometry(QRect(QPoint(x, y), tamanho));
        }
        x += largura + spacing();
        alturaLinha = std::max(alturaLinha, altura);
    }
    // The top margin is already in y. Two rows of 55 with margins 1 and spacing 2 give 58 + 55 + 1
    // = 114.
    return y + alturaLinha - area.y() + contentsMargins().bottom();
}

}  // namespace tools::shortcuts
