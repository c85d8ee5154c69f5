/*
 * Guards the query on both sides: dates are checked before it runs and an empty answer becomes an
 * error, so a normal return means Dados has at least one item.
 */
#include "analytics/commission/core/consultar_comissao_prazo.h"

#include "analytics/reports/core/periodo_relatorio_vendas.h"
#include "framework/forms/core/periodo_relatorio.h"

namespace analytics {

void ExecutarConsulta(IConsultaComissaoPrazo& Consulta, const TFiltroComissaoPrazo& Filtro,
                      TDadosComissaoPrazo& Dados) {
    if (!DataInformada(Filtro.EmissaoInicial) || !DataInformada(Filtro.QuitacaoInicial) ||
        !DataInformada(Filtro.QuitacaoFinal))
        throw framework::ERelatorio(kMsgInformeDatasComissaoPrazo);
    // Equal dates pass, so a single day is a valid period.
    if (Filtro.QuitacaoInicial > Filtro.QuitacaoFinal)
        throw framework::ERelatorio(kMsgQuitacaoInvertida);
    Consulta.Consultar(Filtro, Dados);
    if (Dados.Itens.isEmpty())
        throw framework::ERelatorio(kMsgSemComissaoPrazo);
}

}  // namespace analytics
