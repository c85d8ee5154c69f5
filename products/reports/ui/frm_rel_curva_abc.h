#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "products/reports/core/curva_abc.h"

#include <memory>

class QComboBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;

namespace platform::ui {
class TEditorData;
}

namespace products {

// "relCurvaABC": the ranked products with class, code, reference, description, participation,
// value and quantity, and the summary with the accumulated sale and the number of items.
class TdmRelatoriosCurvaABC {
public:
    static platform::report::ReportDefinition Relatorio();
    framework::TRelatorioPtr Carregar(const TDadosCurvaABC& Dados,
                                      const TFiltroCurvaABC& Filtro) const;
};

// "Curva ABC": the period by month and year (default) or by dates, ranked by value or
// quantity.
class TfrmRelCurvaABC : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelCurvaABC(QWidget* parent = nullptr);
    ~TfrmRelCurvaABC() override;
    // Shows the month and year editors (mode 0) or the date editors (mode 1).
    void AlterarModo();
    // The filter as the panel holds it (DataDoMes's checks in month mode).
    TFiltroCurvaABC Filtro() const;
    void DefinirConsulta(std::unique_ptr<IConsultaCurvaABC> Consulta);

    QRadioButton* rbMesAno = nullptr;
    QRadioButton* rbData = nullptr;
    QComboBox* cbMesInicio = nullptr;
    QSpinBox* edAnoInicio = nullptr;
    QComboBox* cbMesFim = nullptr;
    QSpinBox* edAnoFim = nullptr;
    platform::ui::TEditorData* edDataInicio = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;
    QComboBox* cbClassificar = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    QWidget* FMeses = nullptr;
    QWidget* FDatas = nullptr;
    std::unique_ptr<IConsultaCurvaABC> FConsulta;
    TdmRelatoriosCurvaABC FRelatorio;
};

}  // namespace products
