#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace analytics {

// The orderings of "Vendas Canceladas", by their position in "Ordenar por".
enum TOrdemVendasCanceladas : int {
    kOrdemCupom = 0,
    kOrdemEmissao = 1,
    kOrdemCodigoProduto = 2,
    kOrdemDescricaoProduto = 3,
};

struct TCriteriosVendasCanceladas {
    QDate Inicio;
    QDate Fim;
    int Ordem = kOrdemEmissao;
};

// One item of a cancelled coupon ("CP") or sale ("VD").
struct TLinhaRelatorioVendasCanceladas {
    QString Tipo;
    qint64 Cupom = 0;  // the coupon's COO, or the sale's id
    QDateTime Emissao;
    int Produto = 0;
    platform::base::Currency Quantidade;
    platform::base::Currency ValorTotal;
    QString Descricao;
};

struct TDadosRelatorioVendasCanceladas {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TLinhaRelatorioVendasCanceladas> Linhas;
};

}  // namespace analytics
