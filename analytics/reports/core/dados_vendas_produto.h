#pragma once

#include "analytics/reports/core/dados_resumo_vendas.h"
#include "platform/base/currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

namespace analytics {

// The orderings of "Vendas por Produto", by their position in "Ordenar por".
enum TOrdemVendasProduto : int {
    ovpCodigo = 0,
    ovpDescricao = 1,
    ovpQuantidade = 2,
    ovpDocumento = 3,
};

// The codes are -1 for no restriction; the document numbers 0 when not given.
struct TFiltroVendasProduto {
    TPeriodoFormaPagamento Periodo;
    bool Analitico = false;
    bool IncluirNFe = true;
    bool IncluirVendas = true;
    int Ordem = ovpDescricao;
    int Produto = -1, Finalizadora = -1, Departamento = -1, Secao = -1, Marca = -1, Cliente = -1,
        Vendedor = -1;
    int DocumentoInicial = 0, DocumentoFinal = 0;
};

// One item sold: "VD" sale, "CP" coupon or "NF" outgoing note.
struct TItemVendasProdutoAnalitico {
    QString Tipo;
    QDate Emissao;
    QVariant Documento;
    QVariant Cliente;
    QString NomeCliente;
    int CodigoProduto = 0;
    QString DescricaoProduto;
    platform::base::Currency Quantidade, ValorCompra, ValorVenda, ValorProduto, TotalItem;
};

struct TItemVendasProdutoSintetico {
    int CodigoProduto = 0;
    QString DescricaoProduto;
    platform::base::Currency Quantidade, ValorProduto, TotalItem;
};

struct TDadosVendasProduto {
    QString RazaoSocial, Endereco, Numero, Complemento;
    platform::base::Currency DescontoPeriodo;  // the discounts of all lines read
    QVector<TItemVendasProdutoAnalitico> Analiticos;
    QVector<TItemVendasProdutoSintetico> Sinteticos;
};

struct TFiltroComprasVendasProduto {
    TPeriodoFormaPagamento Periodo;
    int Produto = -1, Departamento = -1, Secao = 0, Marca = -1;
};

struct TItemComprasVendasProduto {
    int Codigo = 0;
    QString Descricao;
    platform::base::Currency QuantidadeCompra, QuantidadeVenda, Custo, Venda, Estoque;
};

struct TDadosComprasVendasProduto {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemComprasVendasProduto> Itens;
};

}  // namespace analytics
