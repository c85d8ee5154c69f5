#pragma once

// What the transport documents' windows share in their layouts.

#include <QString>

class QHBoxLayout;
class QWidget;

namespace transport {

// A label above a field, in a column added to the row (the label the field's buddy, so that its
// accelerator focuses the field).
void CampoRotulado(QHBoxLayout* Linha, const QString& Rotulo, QWidget* Campo, int Esticar = 0);

// The hidden panel of that object name where a sub-editor takes the whole tab while it is open
// (a column without margins); the window places it in its layout.
QWidget* PainelEditor(QWidget* Pai, const QString& Nome);

}  // namespace transport
