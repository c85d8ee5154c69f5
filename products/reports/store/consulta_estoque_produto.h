#pragma once

#include "framework/startup/store/dtm_conn.h"
#include "products/reports/core/estoque_produto.h"
#include "products/reports/store/consultas_produto.h"

#include <QString>

namespace products {

// The stock report's lines, from the grade balances, the pre-sale view or the product view as
// the filters' model asks, on a connection of its own for every call. The company header is
// left empty when its row is missing.
class TConsultaRelatorioEstoqueProdutoFireDAC : public IConsultaRelatorioEstoqueProduto {
public:
    explicit TConsultaRelatorioEstoqueProdutoFireDAC(
        QString Definicao = framework::kDefinicaoConexao)
        : FDefinicao(std::move(Definicao)) {}
    TDadosEstoqueProduto Consultar(const TFiltrosEstoqueProduto& Filtros) override;
    // The brands, departments and sections of the product list.
    TOpcoesListagemProduto ConsultarOpcoes();

    // The statement of the filters and its bound values (read by the tests).
    static QString SQL(const TFiltrosEstoqueProduto& Filtros, QVariantList& Valores);

private:
    QString FDefinicao;
};

}  // namespace products
