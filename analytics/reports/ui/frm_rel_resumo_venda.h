#pragma once

#include "analytics/reports/core/consultar_resumo_vendas.h"
#include "analytics/reports/ui/frm_relatorio_periodo.h"
#include "analytics/reports/ui/relatorios_resumo_vendas.h"

#include <memory>

namespace analytics {

// "Resumo de Vendas" (menu "Vendas no período"): every coupon and finished sale of the period
// with its items and payments; both dates today to begin with.
class TfrmRelResumoVenda : public TfrmRelatorioPeriodo {
    Q_OBJECT
public:
    // The query defaults to the program's connection definition.
    explicit TfrmRelResumoVenda(QWidget* parent = nullptr,
                                std::shared_ptr<IConsultaResumoVendas> Consulta = nullptr);

protected:
    framework::TRelatorioPtr CriarRelatorio() override;

private:
    TdmRelatoriosResumoVendas FRelatorios;
    std::shared_ptr<IConsultaResumoVendas> FConsulta;
};

}  // namespace analytics
