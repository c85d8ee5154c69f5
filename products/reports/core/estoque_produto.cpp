/*
 * Picks the stock report's layout from the filters through an ordered chain of tests, where the
 * first match wins, and rejects layout values outside the enumeration.
 */
#include "products/reports/core/estoque_produto.h"

#include "framework/messages/core/tipos_mensagem.h"

namespace products {

TModeloEstoque ModeloEstoque(const TFiltrosEstoqueProduto& f) {
    if (f.Situacao == TSituacaoEstoque::sePreVenda)
        return TModeloEstoque::PreVenda;
    if (f.Formato == TFormatoEstoque::feAnalitico)
        return f.Agrupar ? TModeloEstoque::AnaliticoAgrupado : TModeloEstoque::Analitico;
    if (f.Formato == TFormatoEstoque::feGrade)
        return TModeloEstoque::Grade;
    // Reached only with the synthetic format: an analytic or grade report of items below minimum
    // keeps its own layout.
    if (f.Situacao == TSituacaoEstoque::seAbaixoMinimo)
        return TModeloEstoque::EstoqueMinimo;
    return f.Agrupar ? TModeloEstoque::SinteticoAgrupado : TModeloEstoque::Sintetico;
}

void ValidarModeloEstoque(TModeloEstoque Modelo) {
    const int n = static_cast<int>(Modelo);
    if (n < 0 || n > static_cast<int>(TModeloEstoque::PreVenda))
        throw framework::EInvalidOpException(mensagens_estoque::kModeloInvalido);
}

}  // namespace products
