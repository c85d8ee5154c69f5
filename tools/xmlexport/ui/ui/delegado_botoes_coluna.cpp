/*
 * Draws a row of small push buttons inside each cell of a column and turns mouse events on them
 * into calls of one handler. No widgets exist per cell: painting, clicking and hints all take the
 * button positions from RetanguloBotao, so what is drawn and what reacts stay the same area.
 * Events outside the buttons go on to the standard delegate.
 */
#include "tools/xmlexport/ui/ui/delegado_botoes_coluna.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace tools::xmlexport {

namespace {

constexpr int kLarguraBotao = 24;

}  // namespace

TDelegadoBotoesColuna::TDelegadoBotoesColuna(QStringList legendas, QStringList dicas,
                                             std::function<void(int)> aoClicar, QObject* parent)
    : QStyledItemDelegate(parent),
      FLegendas(std::move(legendas)),
      FDicas(std::move(dicas)),
      FAoClicar(std::move(aoClicar)) {}

// Counts from the right edge. In a cell 100 pixels wide starting at 0, right() is 99, so with two
// buttons the first starts at 100 - 48 = 52 and the second at 76, each 23 wide with a one-pixel
// gap after it.
QRect TDelegadoBotoesColuna::RetanguloBotao(const QRect& celula, int indice) const {
    const int n = int(FLegendas.size());
    const int x = celula.right() + 1 - (n - indice) * kLarguraBotao;
    return QRect(x, celula.top() + 1, kLarguraBotao - 1, celula.height() - 2);
}

int TDelegadoBotoesColuna::BotaoEm(const QRect& celula, const QPoint& ponto) const {
    for (int i = 0; i < FLegendas.size(); ++i) {
        if (RetanguloBotao(celula, i).contains(ponto)) {
            return i;
        }
    }
    return -1;
}

void TDelegadoBotoesColuna::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    QStyleOptionViewItem texto = option;
    // Ends the text where the first button begins, so long values are not drawn beneath the
    // buttons.
    texto.rect.setRight(option.rect.right() - int(FLegendas.size()) * kLarguraBotao);
    QStyledItemDelegate::paint(painter, texto, index);
    for (int i = 0; i < FLegendas.size(); ++i) {
        QStyleOptionButton botao;
        botao.rect = RetanguloBotao(option.rect, i);
        botao.text = FLegendas[i];
        botao.state = QStyle::State_Enabled | QStyle::State_Raised;
        QApplication::style()->drawControl(QStyle::CE_PushButton, &botao, painter);
    }
}

bool TDelegadoBotoesColuna::editorEvent(QEvent* event, QAbstractItemModel* model,
                                        const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int botao = BotaoEm(option.rect, mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && botao >= 0) {
            if (FAoClicar) {
                FAoClicar(botao);
            }
            // Consumed even with no handler set, so the standard delegate does not also act on a
            // button's click.
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool TDelegadoBotoesColuna::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                      const QStyleOptionViewItem& option,
                                      const QModelIndex& index) {
    const int botao = BotaoEm(option.rect, event->pos());
    // The hint list may be shorter than the captions or hold empty entries; such buttons fall back
    // to the standard help.
    if (botao >= 0 && botao < FDicas.size() && !FDicas[botao].isEmpty()) {
        QToolTip::showText(event->globalPos(), FDicas[botao], view);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

}  // namespace tools::xmlexport
