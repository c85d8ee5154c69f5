#pragma once

#include "analytics/reports/core/dados_resumo_vendas.h"
#include "platform/base/currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

namespace analytics {

// One payment form's total; code and total as the procedure gives them, null included.
struct TItemFormaPagamento {
    QVariant Codigo;
    QString Descricao;
    QVariant Total;
};

struct TDadosFormaPagamento {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemFormaPagamento> Itens;
};

// One payment line of a day.
struct TRecebimentoDiarioCupom {
    QDate Emissao;
    QString Finalizadora;
    platform::base::Currency Valor;
};

struct TDadosRecebimentoCupom {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TRecebimentoDiarioCupom> Recebimentos;
};

struct TPeriodoVendaCartao {
    QDate Inicio;
    QDate Fim;
    QString Bandeira;  // empty: every brand
};

struct TItemVendaCartao {
    QString Bandeira, Financeira, Tipo;
    QDate Transacao;
    platform::base::Currency Valor, TaxaAdministrativa, TaxaMensal, OutrasTaxas, Liquido;
};

struct TDadosVendaCartao {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemVendaCartao> Itens;
};

struct TFiltroMargemVendedor {
    TPeriodoFormaPagamento Periodo;
    int Produto = 0;  // 0: every product
};

// One seller's value and share, as the procedure gives them (null included).
struct TItemMargemVendedor {
    QVariant Codigo;
    QString Nome;
    QVariant ValorVenda;
    QVariant Participacao;
};

struct TDadosMargemVendedor {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemMargemVendedor> Itens;
};

inline const QString kMsgSemVendasFormaPagamento =
    QString::fromUtf8("Nenhuma venda encontrada no período informado.");
inline const QString kMsgSemVendasCartao =
    QString::fromUtf8("Nenhuma venda por cartão encontrada para os filtros informados.");

// "Total por Forma de Pagamento do período de dd/mm/yyyy a dd/mm/yyyy".
QString TituloFormaPagamento(const TPeriodoFormaPagamento& Periodo);
// Total por forma de pagamento diário: período de "dd/mm/yyyy" até "dd/mm/yyyy".
QString TituloRecebimentoCupom(const TPeriodoFormaPagamento& Periodo);
// "o período de dd/mm/yyyy a dd/mm/yyyy".
QString TituloVendaCartao(const TPeriodoVendaCartao& Periodo);
// "Entre <início> até <fim>" and, with a product, `, Produto="<its text, 20 characters>"`.
QString TituloMargemVendedor(const TFiltroMargemVendedor& Filtro, const QString& Inicio,
                             const QString& Fim, const QString& Produto);

}  // namespace analytics
