/*
 * Builds a combo box whose popup is a table over a model of its own. Columns are defined first,
 * since that empties the model, and then rows are added with a key on their first item. Each
 * opening of the popup measures the columns again and widens the list to suit.
 */
#include "platform/ui/combo_colunas.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>

namespace platform::ui {

TComboColunas::TComboColunas(QWidget* parent) : QComboBox(parent) {
    FModelo = new QStandardItemModel(0, 1, this);
    setModel(FModelo);
    FTabela = new QTableView(this);
    FTabela->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTabela->setSelectionMode(QAbstractItemView::SingleSelection);
    FTabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTabela->setShowGrid(false);
    FTabela->setWordWrap(false);
    FTabela->verticalHeader()->hide();
    FTabela->horizontalHeader()->setStretchLastSection(true);
    FTabela->horizontalHeader()->setHighlightSections(false);
    setView(FTabela);
    setModelColumn(0);
    setMaxVisibleItems(20);
}

void TComboColunas::DefinirColunas(const QStringList& Titulos) {
    FModelo->clear();
    FModelo->setColumnCount(Titulos.size());
    FModelo->setHorizontalHeaderLabels(Titulos);
    setModelColumn(0);
}

void TComboColunas::AdicionarLinha(const QStringList& Textos, const QVariant& Chave) {
    QList<QStandardItem*> itens;
    // Runs over the model's columns, not the texts: with three columns, two texts leave the third
    // blank and a fourth text is ignored. Alignment is read here, so AlinharDireita affects only
    // rows added after it.
    for (int c = 0; c < FModelo->columnCount(); ++c) {
        auto* item = new QStandardItem(c < Textos.size() ? Textos[c] : QString());
        if (FDireita.contains(c))
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        itens.append(item);
    }
    // The key sits on column 0, the model column, where the combo's currentData looks by default.
    if (!itens.isEmpty())
        itens.first()->setData(Chave, Qt::UserRole);
    FModelo->appendRow(itens);
}

void TComboColunas::Limpar() {
    // Removing rows keeps the captions, which clear() would drop.
    FModelo->removeRows(0, FModelo->rowCount());
}

QStringList TComboColunas::Titulos() const {
    QStringList t;
    for (int c = 0; c < FModelo->columnCount(); ++c)
        t.append(FModelo->headerData(c, Qt::Horizontal).toString());
    return t;
}

QString TComboColunas::Texto(int Linha, int Coluna) const {
    // A row or column out of range gives an empty text.
    return FModelo->data(FModelo->index(Linha, Coluna)).toString();
}

void TComboColunas::showPopup() {
    // The list is as wide as its columns need (within the screen), at least the box's width.
    FTabela->resizeColumnsToContents();
    int largura = 0;
    for (int c = 0; c < FModelo->columnCount(); ++c) {
        // The resize above resets the widths, so the 12 pixels of padding do not add up from one
        // opening to the next.
        FTabela->setColumnWidth(c, FTabela->columnWidth(c) + 12);
        largura += FTabela->columnWidth(c);
    }
    largura += 2 * FTabela->frameWidth();
    if (count() > maxVisibleItems())
        largura += FTabela->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (tela)
        largura = qMin(largura, tela->availableGeometry().width());
    // Applied after the screen limit, so the box's own width wins: columns needing 186 under a box
    // of 250 give 250.
    FTabela->setMinimumWidth(qMax(largura, width()));
    QComboBox::showPopup();
}

}  // namespace platform::ui
