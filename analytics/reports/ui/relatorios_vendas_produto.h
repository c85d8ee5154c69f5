#pragma once

#include "analytics/reports/core/dados_vendas_produto.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

namespace analytics {

// The data module of "Vendas por Produto": relAnalitico (A4 landscape) over
// DBProdutosVendasAnalitico and relSintetico (A4 portrait) over DBProdutosVendasSintetico,
// both with DBEmpresa and DBProdutosVendasDesconto (the period's discounts).
class TdmRelatoriosVendasProduto {
public:
    static platform::report::ReportDefinition RelAnalitico();
    static platform::report::ReportDefinition RelSintetico();
    framework::TRelatorioPtr Carregar(const TDadosVendasProduto& Dados, bool Analitico,
                                      const QString& Titulo) const;
};

// The data module of "Compras e Vendas por Produto": relComprasVendasProduto (A4 landscape)
// over DBProdutosComprasVendas, the company and title in the page header of every page.
class TdmRelatorioComprasVendasProduto {
public:
    static platform::report::ReportDefinition RelComprasVendasProduto();
    framework::TRelatorioPtr Carregar(const TDadosComprasVendasProduto& Dados,
                                      const QString& Titulo) const;
};

}  // namespace analytics
