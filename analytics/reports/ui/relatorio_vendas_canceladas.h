#pragma once

#include "analytics/reports/core/dados_vendas_canceladas.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

namespace analytics {

// The data module of "Vendas Canceladas": layout "Modelo" over DBEmpresa and
// DBCupomsCancelados, one line per item with the sum of the totals at the end.
class TdmRelatorioVendasCanceladas {
public:
    static platform::report::ReportDefinition Modelo();
    framework::TRelatorioPtr Carregar(const TDadosRelatorioVendasCanceladas& Dados,
                                      const QString& Titulo) const;
};

// "Emissão entre dd/mm/yyyy e dd/mm/yyyy".
QString TituloVendasCanceladas(const TCriteriosVendasCanceladas& Criterios);

}  // namespace analytics
