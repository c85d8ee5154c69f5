/*
 * Builds two layout pieces, a labelled field in a column and a panel with an empty column, whose
 * widgets are owned through their Qt parents.
 */
#include "transport/shared/telas/ui/layout_telas_transporte.h"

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

QWidget* PainelEditor(QWidget* Pai, const QString& Nome) {
    auto* painel = new QWidget(Pai);
    painel->setObjectName(Nome);
    auto* coluna = new QVBoxLayout(painel);
    coluna->setContentsMargins(0, 0, 0, 0);
    // A hidden widget takes no room in its layout until the caller shows it.
    painel->hide();
    return painel;
}

}  // namespace transport
