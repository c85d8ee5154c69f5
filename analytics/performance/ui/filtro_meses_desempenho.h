#pragma once

#include "analytics/performance/core/periodo_desempenho.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QHBoxLayout;
class QPushButton;
class QSpinBox;

namespace analytics {

// The range of months of the performance windows: start month and year, end month and year,
// "Aplicar" and "Fechar"; the months start on the current month, the start year on the
// previous year and the end year on the current one. A window adds its own controls to Linha
// before the buttons.
class TFiltroMesesDesempenho : public QWidget {
    Q_OBJECT
public:
    explicit TFiltroMesesDesempenho(QWidget* parent = nullptr);

    TPeriodoDesempenho Periodo() const;

    QComboBox* cbxMesInicial = nullptr;
    QSpinBox* edtAnoInicial = nullptr;
    QComboBox* cbxMesFinal = nullptr;
    QSpinBox* edtAnoFinal = nullptr;
    QPushButton* btnAplicar = nullptr;
    QPushButton* btnFechar = nullptr;
    QHBoxLayout* Linha = nullptr;
};

// Runs a command of a performance window; a failure goes to the program's handler of
// unhandled exceptions.
void ExecutarDesempenho(QObject* Janela, const std::function<void()>& Comando);

}  // namespace analytics
