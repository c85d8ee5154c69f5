#pragma once

#include "analytics/reports/core/consultar_vendas_canceladas.h"
#include "analytics/reports/ui/frm_relatorio_periodo.h"
#include "analytics/reports/ui/relatorio_vendas_canceladas.h"

#include <memory>

class QComboBox;

namespace analytics {

// "Vendas Canceladas" (menu "Estornos em Vendas"): the items of the coupons and sales
// cancelled in the period, in the order chosen; both dates today and "Data de emissão" to
// begin with.
class TfrmRelVendaEstornos : public TfrmRelatorioPeriodo {
    Q_OBJECT
public:
    explicit TfrmRelVendaEstornos(
        QWidget* parent = nullptr,
        std::shared_ptr<IConsultaRelatorioVendasCanceladas> Consulta = nullptr);

    QComboBox* cbOrdem = nullptr;

    // The first filter, "Ordenar por".
    bool FocarCampos() override;

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatorioVendasCanceladas FRelatorios;
    std::shared_ptr<IConsultaRelatorioVendasCanceladas> FConsulta;
};

}  // namespace analytics
