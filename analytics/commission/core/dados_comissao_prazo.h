#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

namespace analytics {

struct TFiltroComissaoPrazo {
    QDate EmissaoInicial;  // only sales issued from this day on count
    QDate QuitacaoInicial;
    QDate QuitacaoFinal;
    QString Vendedor;  // a seller's name; empty: every seller
    bool Analitico = false;
};

// One seller's settlements of a day (and, in the analytic form, of one outgoing note); the
// amounts are floating point as the query gives them.
struct TItemComissaoPrazo {
    QVariant Quitacao;
    QVariant NotaSaida;  // null in the synthetic form
    QString Vendedor;
    QVariant BasePagamento;
    QVariant Comissao;
};

struct TDadosComissaoPrazo {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemComissaoPrazo> Itens;
};

}  // namespace analytics
