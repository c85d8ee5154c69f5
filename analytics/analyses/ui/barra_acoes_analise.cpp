/*
 * Arranges text buttons in rows that wrap where the width runs out. The bar hands its buttons and
 * separators to the layout, and one walk over the items in Dispor serves two callers:
 * heightForWidth only measures, while setGeometry also places. Sharing that walk keeps the height
 * reported to the parent equal to the rows drawn later.
 */
#include "analytics/analyses/ui/barra_acoes_analise.h"

#include <QFrame>
#include <QMenu>
#include <QToolButton>

namespace analytics {

TLayoutFluxoAnalise::TLayoutFluxoAnalise(QWidget* parent) : QLayout(parent) {
    setContentsMargins(2, 2, 2, 2);
    setSpacing(2);
}

TLayoutFluxoAnalise::~TLayoutFluxoAnalise() {
    // The layout owns its items, not the widgets inside them, which belong to the parent widget.
    // takeAt(0) gives null once the list is empty, and that ends the loop.
    while (QLayoutItem* item = takeAt(0)) {
        delete item;
    }
}

void TLayoutFluxoAnalise::addItem(QLayoutItem* item) {
    FItens << item;
}

int TLayoutFluxoAnalise::count() const {
    return static_cast<int>(FItens.size());
}

QLayoutItem* TLayoutFluxoAnalise::itemAt(int index) const {
    return index >= 0 && index < FItens.size() ? FItens.at(index) : nullptr;
}

QLayoutItem* TLayoutFluxoAnalise::takeAt(int index) {
    return index >= 0 && index < FItens.size() ? FItens.takeAt(index) : nullptr;
}

int TLayoutFluxoAnalise::heightForWidth(int width) const {
    return Dispor(QRect(0, 0, width, 0), false);
}

QSize TLayoutFluxoAnalise::minimumSize() const {
    QSize s;
    // Wrapping can put one item on each row, so the widest item sets the minimum width.
    for (const QLayoutItem* item : FItens) {
        s = s.expandedTo(item->minimumSize());
    }
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize TLayoutFluxoAnalise::sizeHint() const {
    int largura = 0;
    int altura = 0;
    for (const QLayoutItem* item : FItens) {
        if (!item->isEmpty()) {
            largura += item->sizeHint().width() + spacing();
            altura = std::max(altura, item->sizeHint().height());
        }
    }
    const QMargins m = contentsMargins();
    return {largura + m.left() + m.right(), altura + m.top() + m.bottom()};
}

void TLayoutFluxoAnalise::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Dispor(rect, true);
}

int TLayoutFluxoAnalise::Dispor(const QRect& rect, bool aplicar) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int alturaLinha = 0;
    for (QLayoutItem* item : FItens) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize s = item->sizeHint();
        // right() is the last pixel inside, hence the + 1. With width 100, margins and spacing 2
        // and three 40 x 20 items, the limit is 98: the second ends at 84, the third would end at
        // 126 and moves to y = 24, giving a height of 46. The row height test keeps an oversized
        // first item from wrapping forever downwards.
        if (x + s.width() > area.right() + 1 && alturaLinha > 0) {
            x = area.x();
            y += alturaLinha + spacing();
            alturaLinha = 0;
        }
        if (aplicar) {
            item->setGeometry(QRect(QPoint(x, y), s));
        }
        x += s.width() + spacing();
        alturaLinha = std::max(alturaLinha, s.height());
    }
    const QMargins m = contentsMargins();
    return y + alturaLinha - rect.y() + m.bottom();
}

TBarraAcoesAnalise::TBarraAcoesAnalise(QWidget* parent)
    : QWidget(parent), FLayout(new TLayoutFluxoAnalise(this)) {
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    setSizePolicy(p);
}

QToolButton* TBarraAcoesAnalise::Adicionar(QAction* Acao) {
    auto* b = new QToolButton(this);
    b->setDefaultAction(Acao);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    // The menu is looked at only here, so an action needs its menu before it is added.
    if (Acao->menu() != nullptr) {
        b->setPopupMode(QToolButton::InstantPopup);
    }
    FLayout->addWidget(b);
    FBotoes << b;
    return b;
}

void TBarraAcoesAnalise::AdicionarSeparador() {
    auto* barra = new QFrame(this);
    barra->setFrameShape(QFrame::VLine);
    barra->setFrameShadow(QFrame::Sunken);
    barra->setFixedSize(6, fontMetrics().height() + 8);
    FLayout->addWidget(barra);
}

QToolButton* TBarraAcoesAnalise::Botao(const QAction* Acao) const {
    for (QToolButton* b : FBotoes) {
        if (b->defaultAction() == Acao) {
            return b;
        }
    }
    return nullptr;
}

}  // namespace analytics
