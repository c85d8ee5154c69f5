#pragma once

// What the transport documents' windows share in their layouts.

#include <QString>

class QHBoxLayout;
class QWidget;

namespace transport {

// A label above a field, in a column added to the row (the label the field's buddy, so that its
// accelerator focuses the field).
void CampoRotulado(QHBoxLayout* Linha, const QString& Rotulo, QWidget* Campo, int Esticar = 0);

}  // namespace transport
