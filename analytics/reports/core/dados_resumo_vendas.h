#pragma once

#include "platform/base/currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace analytics {

// The period of several sales filters (whole days).
struct TPeriodoFormaPagamento {
    QDate Inicio;
    QDate Fim;
};

// A fiscal coupon ("CF") or a finished sale ("VD") of the period.
struct TVendaResumo {
    qint64 Codigo = 0;  // CUF_IDCPFISCAL or VEN_IDVENDA
    QString Tipo;
    qint64 Cupom = 0;  // the coupon's COO; the sale's id
    QDateTime Emissao;
    int ECF = 0;  // 0 for a sale
    QString Cliente;
    QString Operador;  // empty for coupons
    platform::base::Currency Desconto;
    QString Situacao;
};

struct TItemVendaResumo {
    qint64 Venda = 0;
    QString Tipo;
    int Produto = 0;
    QString Descricao;
    double Quantidade = 0;
    platform::base::Currency Desconto;
    platform::base::Currency Total;
    platform::base::Currency Unitario;
};

struct TFinalizadoraVendaResumo {
    qint64 Venda = 0;
    QString Tipo;
    QString Descricao;
    platform::base::Currency Valor;
};

// "Resumo de Vendas": the company header, the documents, their items and payment lines.
struct TDadosResumoVendas {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TVendaResumo> Vendas;
    QVector<TItemVendaResumo> Itens;
    QVector<TFinalizadoraVendaResumo> Finalizadoras;
};

}  // namespace analytics
