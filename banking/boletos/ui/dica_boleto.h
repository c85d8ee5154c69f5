#pragma once

#include <QString>

class QWidget;

namespace banking {

// A hint "short|long": the short text as the tool tip, the long one on the status bar.
void DefinirDica(QWidget* Controle, const QString& Dica);

}  // namespace banking
