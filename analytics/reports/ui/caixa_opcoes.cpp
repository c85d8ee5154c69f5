#include "analytics/reports/ui/caixa_opcoes.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace analytics::relatorios {

TCaixaOpcoes::TCaixaOpcoes(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
}

void TCaixaOpcoes::Preencher(const QVector<TOpcaoFiltroVendasProduto>& Opcoes,
                             bool TodosVendedores) {
    // clear, addItem and setCurrentIndex would otherwise emit currentIndexChanged for states in
    // the middle of the filling.
    const QSignalBlocker bloqueio(this);
    setEnabled(false);
    clear();
    if (TodosVendedores)
        addItem(QStringLiteral("Todos os vendedores"), -1);
    for (const TOpcaoFiltroVendasProduto& o : Opcoes)
        addItem(o.Descricao, o.Codigo);
    // Qt makes the first item added to an empty combo box current, so the choice is removed after
    // the filling.
    setCurrentIndex(-1);
    setEnabled(true);
}

int TCaixaOpcoes::Codigo() const {
    return currentIndex() < 0 ? -1 : currentData().toInt();
}

void TCaixaOpcoes::Escolher(int Codigo) {
    setCurrentIndex(findData(Codigo));
}

void TCaixaOpcoes::keyPressEvent(QKeyEvent* e) {
    // With nothing left to clear, Esc goes on to the base class like the other keys.
    if (e->key() == Qt::Key_Escape && currentIndex() >= 0) {
        setCurrentIndex(-1);
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(e);
}

}  // namespace analytics::relatorios
