#pragma once

#include "analytics/reports/core/consultar_resumo_vendas.h"
#include "analytics/reports/ui/relatorios_resumo_vendas.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

namespace platform::ui {
class TEditorData;
}

namespace analytics {

// "Resumo de Vendas" (menu "Vendas no período"): every coupon and finished sale of the period
// with its items and payments; both dates today to begin with.
class TfrmRelResumoVenda : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    // The query defaults to the program's connection definition.
    explicit TfrmRelResumoVenda(QWidget* parent = nullptr,
                                std::shared_ptr<IConsultaResumoVendas> Consulta = nullptr);

    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;

    // The first filter, the start date.
    bool FocarCampos() override;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatoriosResumoVendas FRelatorios;
    std::shared_ptr<IConsultaResumoVendas> FConsulta;
};

}  // namespace analytics
