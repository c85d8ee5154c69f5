#pragma once

#include <QColor>

class QAbstractButton;

namespace platform::ui {

// The colours of a flat button in its four states.
struct TCoresBotao {
    QColor Normal;
    QColor Quente;  // under the mouse
    QColor Pressionado;
    QColor Desativado;
    QColor Texto = Qt::white;
    QColor TextoDesativado = QColor(0x58, 0x65, 0x75);
};

// Gives the button the flat look with those colours (no native frame).
void AplicarBotaoPlano(QAbstractButton* botao, const TCoresBotao& cores);

}  // namespace platform::ui
