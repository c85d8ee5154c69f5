/*
 * Checks the criteria in a fixed order and runs the query only once all of them pass.
 */
#include "analytics/reports/core/consultar_vendas_canceladas.h"

#include "analytics/reports/core/periodo_relatorio_vendas.h"
#include "framework/forms/core/periodo_relatorio.h"

namespace analytics {

void ExecutarConsulta(IConsultaRelatorioVendasCanceladas& Consulta,
                      const TCriteriosVendasCanceladas& Criterios,
                      TDadosRelatorioVendasCanceladas& Dados) {
    // Comes before the comparison so that a missing date gets its own message, not the
    // inverted-period one.
    if (!DataInformada(Criterios.Inicio) || !DataInformada(Criterios.Fim))
        throw framework::ERelatorio(kMsgInformeDatas);
    if (Criterios.Inicio > Criterios.Fim)
        throw framework::ERelatorio(framework::kMsgPeriodoInvertido);
    // Accepts 0 to 3; an ordering added after the last enumerator needs this bound moved.
    if (Criterios.Ordem < kOrdemCupom || Criterios.Ordem > kOrdemDescricaoProduto)
        throw framework::ERelatorio(kMsgSelecioneOrdenacao);
    Consulta.Consultar(Criterios, Dados);
}

}  // namespace analytics
