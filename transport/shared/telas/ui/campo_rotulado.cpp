/*
 * Stacks a label over its field in a new column of a row; the label starts under the field's
 * current parent.
 */
#include "transport/shared/telas/ui/campo_rotulado.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace transport {

void CampoRotulado(QHBoxLayout* Linha, const QString& Rotulo, QWidget* Campo, int Esticar) {
    auto* coluna = new QVBoxLayout;
    auto* rotulo = new QLabel(Rotulo, Campo->parentWidget());
    rotulo->setBuddy(Campo);
    coluna->addWidget(rotulo);
    coluna->addWidget(Campo);
    Linha->addLayout(coluna, Esticar);
}

}  // namespace transport
