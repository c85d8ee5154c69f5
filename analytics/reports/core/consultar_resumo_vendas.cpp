/*
 * Runs a sales query only after its period passes the check, and turns a result without sales into
 * an exception.
 */
#include "analytics/reports/core/consultar_resumo_vendas.h"

#include "analytics/reports/core/periodo_relatorio_vendas.h"
#include "framework/forms/core/periodo_relatorio.h"

namespace analytics {

void ExecutarConsulta(IConsultaResumoVendas& Consulta, const TPeriodoFormaPagamento& Filtro,
                      TDadosResumoVendas& Dados) {
    VerificarPeriodoRelatorio(Filtro.Inicio, Filtro.Fim);
    Consulta.Consultar(Filtro, Dados);
    // Only Vendas decides; Dados keeps whatever the query wrote when this raises.
    if (Dados.Vendas.isEmpty())
        throw framework::ERelatorio(kMsgSemVendasPeriodo);
}

}  // namespace analytics
