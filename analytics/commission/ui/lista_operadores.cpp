/*
 * Clears the combo box before filling it, so a repeated call replaces the list, and selection
 * returns to the blank entry.
 */
#include "analytics/commission/ui/lista_operadores.h"

#include <QComboBox>

namespace analytics::comissoes {

void PreencherOperadores(QComboBox& Caixa, const QVector<framework::TOperadorComissao>& Lista) {
    Caixa.clear();
    Caixa.addItem(QString(), 0);
    for (const framework::TOperadorComissao& o : Lista)
        Caixa.addItem(o.Nome, o.Codigo);
    Caixa.setCurrentIndex(0);
}

}  // namespace analytics::comissoes
