#pragma once

#include "analytics/filters/store/opcoes_filtro_relatorio.h"
#include "analytics/reports/core/dados_vendas_produto.h"

#include <QString>

namespace analytics {

class IConsultaVendasProduto {
public:
    virtual ~IConsultaVendasProduto() = default;
    virtual QVector<TOpcaoFiltroVendasProduto> ListarOpcoes(TTipoFiltroVendasProduto Tipo,
                                                            int Departamento) = 0;
    virtual void Consultar(const TFiltroVendasProduto& Filtro, TDadosVendasProduto& Dados) = 0;
};

class IConsultaComprasVendasProduto {
public:
    virtual ~IConsultaComprasVendasProduto() = default;
    virtual QVector<TOpcaoFiltroVendasProduto> ListarOpcoes(TTipoFiltroVendasProduto Tipo,
                                                            int Departamento) = 0;
    virtual void Consultar(const TFiltroComprasVendasProduto& Filtro,
                           TDadosComprasVendasProduto& Dados) = 0;
};

// The filter's checks (no query when refused), the query, then "Nenhum registro encontrado
// para os filtros informados." when neither array has rows.
void ExecutarConsulta(IConsultaVendasProduto& Consulta, const TFiltroVendasProduto& Filtro,
                      TDadosVendasProduto& Dados);
// The period rules, the query, and "Nenhum registro encontrado para os filtros informados."
// without rows.
void ExecutarConsulta(IConsultaComprasVendasProduto& Consulta,
                      const TFiltroComprasVendasProduto& Filtro, TDadosComprasVendasProduto& Dados);

// The statement of "Vendas por Produto" for the filter: the items of the finished sales, the
// coupons and the issued sales notes of :Inicio up to :FimExclusivo with the document discount
// spread over the items, then one condition per restriction given (bound parameters), the
// kinds, the grouping of the synthetic report and the ordering.
QString SQLVendasProduto(const TFiltroVendasProduto& Filtro);

// Reads "Vendas por Produto" on a connection of its own for each call.
class TConsultaVendasProdutoFireDAC : public IConsultaVendasProduto {
public:
    explicit TConsultaVendasProdutoFireDAC(QString Definicao) : FDefinicao(std::move(Definicao)) {}
    QVector<TOpcaoFiltroVendasProduto> ListarOpcoes(TTipoFiltroVendasProduto Tipo,
                                                    int Departamento) override;
    void Consultar(const TFiltroVendasProduto& Filtro, TDadosVendasProduto& Dados) override;

private:
    QString FDefinicao;
};

// Reads "Compras e Vendas por Produto" from PR_ENTRADAS_X_VENDAS.
class TConsultaComprasVendasProdutoFireDAC : public IConsultaComprasVendasProduto {
public:
    explicit TConsultaComprasVendasProdutoFireDAC(QString Definicao)
        : FDefinicao(std::move(Definicao)) {}
    QVector<TOpcaoFiltroVendasProduto> ListarOpcoes(TTipoFiltroVendasProduto Tipo,
                                                    int Departamento) override;
    void Consultar(const TFiltroComprasVendasProduto& Filtro,
                   TDadosComprasVendasProduto& Dados) override;

private:
    QString FDefinicao;
};

}  // namespace analytics
