#pragma once

#include "analytics/reports/core/dados_resumo_vendas.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

namespace analytics {

// The data module of "Resumo de Vendas": layout "relResumoVendas" over DBEmpresa,
// DBResumoVenda (the documents), DBResumoVendaItem and DBResumoVendaFinalizadora (linked to
// their document by IDVENDA and TIPO). Each Carregar makes datasets of its own, so that two
// tabs never see each other's data.
class TdmRelatoriosResumoVendas {
public:
    static platform::report::ReportDefinition RelResumoVendas();
    framework::TRelatorioPtr Carregar(const TDadosResumoVendas& Dados,
                                      const TPeriodoFormaPagamento& Filtro) const;
};

// `Vendas no período de "dd/mm/yyyy" até "dd/mm/yyyy"`.
QString TituloResumoVendas(const TPeriodoFormaPagamento& Filtro);

}  // namespace analytics
