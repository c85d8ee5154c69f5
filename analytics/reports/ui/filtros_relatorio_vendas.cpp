/*
 * Adds a caption and then its editor to a layout, linking the two for keyboard focus and for
 * screen readers.
 */
#include "analytics/reports/ui/filtros_relatorio_vendas.h"

#include <QLabel>
#include <QVBoxLayout>

namespace analytics::relatorios {

QLabel* Rotulo(QWidget* Pai, QVBoxLayout* L, const QString& Texto, QWidget* Editor) {
    auto* r = new QLabel(Texto, Pai);
    r->setBuddy(Editor);
    Editor->setAccessibleName(Texto);
    L->addWidget(r);
    L->addWidget(Editor);
    return r;
}

}  // namespace analytics::relatorios
