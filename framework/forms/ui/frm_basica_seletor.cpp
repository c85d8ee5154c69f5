/*
 * Sets the window frame and flat buttons of pick dialogs and places drop-down filter panels by
 * their button.
 */
#include "framework/forms/ui/frm_basica_seletor.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QShowEvent>

namespace framework {

TfrmBasicaSeletor::TfrmBasicaSeletor(QWidget* parent) : TfrmBasicaBranco(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void TfrmBasicaSeletor::showEvent(QShowEvent* evento) {
    btConfirma->setFlat(true);
    btCancela->setFlat(true);
    TfrmBasicaBranco::showEvent(evento);
}

void TfrmBasicaSeletor::MostrarPainelFiltros(QWidget* Painel, QAbstractButton* Botao) {
    if (!Painel || !Botao)
        return;
    const QPoint global = Botao->mapToGlobal(QPoint(Botao->width(), Botao->height()));
    QWidget* pai = Painel->parentWidget();
    // Without a parent the panel is a window of its own and moves in screen coordinates.
    const QPoint canto = pai ? pai->mapFromGlobal(global) : global;
    // With the corner at x 100 and a panel 240 wide, the left edge would be -140 and becomes 2.
    Painel->move(qMax(2, canto.x() - Painel->width()), canto.y());
    Painel->raise();
    Painel->show();
}

}  // namespace framework
