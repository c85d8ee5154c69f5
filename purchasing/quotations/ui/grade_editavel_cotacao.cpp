/*
 * Lets a grid be sorted by its header while each row stays tied to its record. The record number
 * is kept in the item of column 0 and travels with it, so callers should find a row by record and
 * not remember row numbers across a sort.
 */
#include "purchasing/quotations/ui/grade_editavel_cotacao.h"

#include "platform/ui/modelo_tabela_memoria.h"

#include <QCollator>
#include <QHeaderView>

namespace purchasing {

namespace {

// One above Qt::UserRole, which holds the record number, so a cell in column 0 can carry both.
constexpr int kPapelChave = Qt::UserRole + 1;

}  // namespace

TCelulaCotacao::TCelulaCotacao(const QString& Texto, const QVariant& Chave)
    : QTableWidgetItem(Texto) {
    DefinirChave(Chave);
}

void TCelulaCotacao::DefinirChave(const QVariant& Chave) {
    setData(kPapelChave, Chave);
}

// Two Double keys compare as numbers, so 9.5 comes before 10 whatever the cells show. Any other
// pair, integer keys included, compares as text through the list collator, a cell without a key
// using its displayed text.
bool TCelulaCotacao::operator<(const QTableWidgetItem& Outra) const {
    const QVariant a = data(kPapelChave);
    const QVariant b = Outra.data(kPapelChave);
    if (a.isValid() && b.isValid() && a.typeId() == QMetaType::Double &&
        b.typeId() == QMetaType::Double)
        return a.toDouble() < b.toDouble();
    const QString ta = a.isValid() ? a.toString() : text();
    const QString tb = b.isValid() ? b.toString() : Outra.text();
    return platform::ui::CollatorLista().compare(ta, tb) < 0;
}

void OrdenarPeloCabecalho(QTableWidget* Grade) {
    QHeaderView* cabecalho = Grade->horizontalHeader();
    cabecalho->setSectionsClickable(true);
    QObject::connect(cabecalho, &QHeaderView::sectionClicked, Grade, [Grade](int Coluna) {
        QHeaderView* h = Grade->horizontalHeader();
        const Qt::SortOrder ordem = h->isSortIndicatorShown() &&
                                            h->sortIndicatorSection() == Coluna &&
                                            h->sortIndicatorOrder() == Qt::AscendingOrder
                                        ? Qt::DescendingOrder
                                        : Qt::AscendingOrder;
        const QModelIndex atual = Grade->currentIndex();
        // Read before sorting, since afterwards the same row number may hold another record.
        // Without a current cell it is -1, and the selection is then left alone.
        const int registro = atual.isValid() ? RegistroDaLinha(Grade, atual.row()) : -1;
        Grade->sortItems(Coluna, ordem);
        h->setSortIndicatorShown(true);
        h->setSortIndicator(Coluna, ordem);
        // The current record stays current.
        const int linha = LinhaDoRegistro(Grade, registro);
        if (linha >= 0)
            Grade->setCurrentCell(linha, atual.column());
    });
}

// Answers -1 for a negative row or an empty column 0. An item that was never given a record
// answers 0, because an invalid QVariant converts to 0.
int RegistroDaLinha(const QTableWidget* Grade, int Linha) {
    const QTableWidgetItem* c = Linha >= 0 ? Grade->item(Linha, 0) : nullptr;
    return c ? c->data(Qt::UserRole).toInt() : -1;
}

// The item of column 0 must already exist; otherwise nothing is stored.
void DefinirRegistroDaLinha(QTableWidget* Grade, int Linha, int Registro) {
    if (QTableWidgetItem* c = Grade->item(Linha, 0))
        c->setData(Qt::UserRole, Registro);
}

int LinhaDoRegistro(const QTableWidget* Grade, int Registro) {
    // Without this test, -1 would match the first row that has no item in column 0.
    if (Registro < 0)
        return -1;
    for (int l = 0; l < Grade->rowCount(); ++l)
        if (RegistroDaLinha(Grade, l) == Registro)
            return l;
    return -1;
}

}  // namespace purchasing
