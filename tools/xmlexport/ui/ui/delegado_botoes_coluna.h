#pragma once

#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

namespace tools::xmlexport {

// Buttons always drawn at the right end of a column's cells, each with its caption and hint;
// a click on one runs the handler with the button's index (the clicked row is current by then).
class TDelegadoBotoesColuna : public QStyledItemDelegate {
    Q_OBJECT
public:
    TDelegadoBotoesColuna(QStringList legendas, QStringList dicas,
                          std::function<void(int indice)> aoClicar, QObject* parent = nullptr);

    // Where button `indice` sits inside a cell.
    QRect RetanguloBotao(const QRect& celula, int indice) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    int BotaoEm(const QRect& celula, const QPoint& ponto) const;

    QStringList FLegendas;
    QStringList FDicas;
    std::function<void(int)> FAoClicar;
};

}  // namespace tools::xmlexport
