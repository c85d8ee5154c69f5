#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "products/butcher/store/consulta_relatorios_rotina.h"

#include <memory>

class QCheckBox;
class QComboBox;

namespace platform::ui {
class TEditorData;
}

namespace products {

// The butcher reports: the analytic one of one routine (the piece, the resulting cuts with
// their costs, sale values and factors, and the "RESUMO") and the synthetic one of a period
// (weight and loss per product cut up).
class TdmRelatoriosRotinaAcougue {
public:
    static platform::report::ReportDefinition RelatorioAnalitico();
    static platform::report::ReportDefinition RelatorioSintetico();
    framework::TRelatorioPtr CarregarAnalitico(const TDadosRotinaAnalitica& Dados) const;
    framework::TRelatorioPtr CarregarSintetico(const TDadosRotinaSintetica& Dados,
                                               const QDate& Inicio, const QDate& Fim) const;
};

// The preview of a routine, or with "Sintético por período" the synthetic report of a period.
class TfrmPreviaRotinaAcougue : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmPreviaRotinaAcougue(QWidget* parent = nullptr);
    // Opens the tab for the logged-in user under the menu item "btnRotinaAcougue".
    static TfrmPreviaRotinaAcougue* Exibir(int Codigo);
    void DefinirCodigo(int Codigo);
    void DefinirConsulta(std::shared_ptr<IConsultaRelatoriosRotinaAcougue> Consulta);
    // The period's editors are enabled only while the box is ticked.
    void AlterarSintetico();
    TPeriodoRotinaAcougue Periodo() const;

    QCheckBox* ckSintetico = nullptr;
    QComboBox* cbTipoData = nullptr;
    platform::ui::TEditorData* edDataInicial = nullptr;
    platform::ui::TEditorData* edDataFinal = nullptr;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    int FCodigo = 0;
    std::shared_ptr<IConsultaRelatoriosRotinaAcougue> FConsulta;
    TdmRelatoriosRotinaAcougue FRelatorio;
};

}  // namespace products
