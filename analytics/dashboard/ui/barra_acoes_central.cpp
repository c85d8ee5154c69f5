/*
 * Places tool buttons in rows that wrap to the width available. A single pass over the items
 * serves both measuring and placing, so the height promised for a width agrees with the rows later
 * laid out at it. The bar keeps its buttons as Qt children and remembers which action each came
 * from. When actions are shown or hidden, Sincronizar has to run: it copies their visibility to
 * the buttons and makes the rows be worked out again.
 */
#include "analytics/dashboard/ui/barra_acoes_central.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

namespace analytics {

TDisposicaoFluxo::TDisposicaoFluxo(QWidget* parent, int Espaco) : QLayout(parent), FEspaco(Espaco) {
    setContentsMargins(4, 2, 4, 2);
}

TDisposicaoFluxo::~TDisposicaoFluxo() {
    // The layout owns its items; takeAt gives null once the list is empty, which ends the loop.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void TDisposicaoFluxo::addItem(QLayoutItem* item) {
    FItens.append(item);
}

QLayoutItem* TDisposicaoFluxo::takeAt(int indice) {
    return indice >= 0 && indice < FItens.size() ? FItens.takeAt(indice) : nullptr;
}

// The widest and the tallest single item, hidden ones included, plus margins: items of 60x22 and
// 90x20 give 90x22, then 98x26.
QSize TDisposicaoFluxo::minimumSize() const {
    QSize s;
    for (const QLayoutItem* item : FItens)
        s = s.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void TDisposicaoFluxo::setGeometry(const QRect& r) {
    QLayout::setGeometry(r);
    Dispor(r, true);
}

// Returns the total height, margins included, and moves items only when Aplicar is true. With
// width 208 and three items of 90x22, the row spans x 4 to 204: two fit, the third wraps to y 28,
// and the result is 52.
int TDisposicaoFluxo::Dispor(const QRect& r, bool Aplicar) const {
    const QMargins m = contentsMargins();
    const QRect area = r.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = area.x();
    int y = area.y();
    int altoLinha = 0;
    for (QLayoutItem* item : FItens) {
        if (item->widget() && item->widget()->isHidden())
            continue;
        const QSize s = item->sizeHint();
        // QRect::right() is one less than the true edge, hence the + 1. The height test keeps an
        // item wider than the bar from opening a new row when its row is still empty.
        if (x + s.width() > area.right() + 1 && altoLinha > 0) {
            x = area.x();
            y += altoLinha + FEspaco;
            altoLinha = 0;
        }
        if (Aplicar)
            item->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + FEspaco;
        altoLinha = std::max(altoLinha, s.height());
    }
    return y + altoLinha - r.y() + m.bottom();
}

TBarraAcoesCentral::TBarraAcoesCentral(const QString& Titulo, QWidget* parent)
    : QWidget(parent), FDisposicao(new TDisposicaoFluxo(this)) {
    setWindowTitle(Titulo);
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Minimum);
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
}

QToolButton* TBarraAcoesCentral::AdicionarAcao(QAction* Acao) {
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("Botao") + Acao->objectName());
    b->setDefaultAction(Acao);
    // The image of an action that has one ("Abrir registro") stands beside its caption.
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    FDisposicao->addWidget(b);
    // Only action buttons are recorded here, so Sincronizar leaves menus and separators as they
    // are.
    FBotoes.append({Acao, b});
    b->setVisible(Acao->isVisible());
    return b;
}

QToolButton* TBarraAcoesCentral::AdicionarMenu(const QString& Nome, const QString& Legenda) {
    auto* b = new QToolButton(this);
    b->setObjectName(Nome);
    b->setText(Legenda);
    b->setPopupMode(QToolButton::InstantPopup);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    b->setMenu(new QMenu(b));
    FDisposicao->addWidget(b);
    return b;
}

void TBarraAcoesCentral::AdicionarSeparador() {
    auto* s = new QFrame(this);
    s->setFrameShape(QFrame::VLine);
    s->setFrameShadow(QFrame::Sunken);
    s->setFixedSize(6, 22);
    FDisposicao->addWidget(s);
}

QToolButton* TBarraAcoesCentral::BotaoDaAcao(QAction* Acao) const {
    for (const auto& [a, b] : FBotoes)
        if (a == Acao)
            return b;
    return nullptr;
}

void TBarraAcoesCentral::Sincronizar() {
    // Equal values mean the two disagree. isHidden is used because isVisible is also false for a
    // button whose window is not shown yet.
    for (const auto& [a, b] : FBotoes)
        if (b->isHidden() == a->isVisible())
            b->setVisible(a->isVisible());
    // Captions change with the section: the rows are laid out again.
    FDisposicao->invalidate();
    updateGeometry();
}

}  // namespace analytics
