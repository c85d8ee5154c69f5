#pragma once

#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace analytics::relatorios {

// A caption above an editor in the filter panel (the caption is the editor's buddy and
// accessible name); answers the caption.
QLabel* Rotulo(QWidget* Pai, QVBoxLayout* L, const QString& Texto, QWidget* Editor);

}  // namespace analytics::relatorios
