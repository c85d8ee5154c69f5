#pragma once

#include "analytics/reports/core/consultar_vendas_canceladas.h"
#include "analytics/reports/ui/relatorio_vendas_canceladas.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

#include <memory>

class QComboBox;

namespace platform::ui {
class TEditorData;
}

namespace analytics {

// "Vendas Canceladas" (menu "Estornos em Vendas"): the items of the coupons and sales
// cancelled in the period, in the order chosen; both dates today and "Data de emissão" to
// begin with.
class TfrmRelVendaEstornos : public framework::TfrmBasicaRelatorioAba {
    Q_OBJECT
public:
    explicit TfrmRelVendaEstornos(
        QWidget* parent = nullptr,
        std::shared_ptr<IConsultaRelatorioVendasCanceladas> Consulta = nullptr);

    QComboBox* cbOrdem = nullptr;
    platform::ui::TEditorData* edDataIni = nullptr;
    platform::ui::TEditorData* edDataFim = nullptr;

    // The first filter, "Ordenar por".
    bool FocarCampos() override;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatorioVendasCanceladas FRelatorios;
    std::shared_ptr<IConsultaRelatorioVendasCanceladas> FConsulta;
};

}  // namespace analytics
