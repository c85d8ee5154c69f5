/*
 * Checks the filter before the query runs and turns an empty answer into an error.
 */
#include "analytics/commission/core/consultar_comissoes.h"

#include "analytics/reports/core/periodo_relatorio_vendas.h"
#include "framework/forms/core/periodo_relatorio.h"

namespace analytics {

void ExecutarConsulta(IConsultaComissoes& Consulta, const TFiltroComissoes& Filtro,
                      TDadosComissoes& Dados) {
    if (!DataInformada(Filtro.Inicio) || !DataInformada(Filtro.Fim))
        throw framework::ERelatorio(kMsgInformeDatas);
    if (Filtro.Inicio > Filtro.Fim)
        throw framework::ERelatorio(framework::kMsgPeriodoInvertido);
    // The id matters only for this type; 0 or less counts as nothing selected.
    if (Filtro.Tipo == tcTerceiros && Filtro.IdTerceiro < 1)
        throw framework::ERelatorio(kMsgSelecioneTerceiro);
    Consulta.Consultar(Filtro, Dados);
    // Either list alone is enough; the error needs both empty.
    if (Dados.Vendas.isEmpty() && Dados.Terceiros.isEmpty())
        throw framework::ERelatorio(kMsgSemComissoes);
}

}  // namespace analytics
