#pragma once

#include "analytics/reports/core/dados_resumo_vendas.h"
#include "platform/base/currency.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVector>

namespace analytics {

struct TFiltroApuracaoPDV {
    TPeriodoFormaPagamento Periodo;
    int Produto = 0;  // 0: every product
    bool VendaFiscal = true;
    bool VendaExtra = true;
};

// One coupon item: its kind ("Venda PDV" or "Venda PDV Extra"), day and fiscal document.
struct TItemApuracaoPDV {
    QString Origem;
    QDate Emissao;
    QVariant Numero, Serie;  // null without a fiscal document
    QString Chave;
    QString Produto;
    platform::base::Currency Quantidade, Unitario, Desconto, Total;
};

struct TDadosApuracaoPDV {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemApuracaoPDV> Itens;
};

// One product of the profit assessment at its current purchase and sale prices.
struct TItemApuracaoLucro {
    QString Produto;
    platform::base::Currency Quantidade, ValorTotal, CustoUnitario, PrecoUnitario, LucroUnitario,
        LucroTotal, CustoTotal;
};

struct TDadosApuracaoLucro {
    QString RazaoSocial, Endereco, Numero, Complemento;
    QVector<TItemApuracaoLucro> Itens;
};

// "Vendas PDV e PDV Extra", or "Vendas PDV" / "Vendas PDV Extra" when only that kind is on.
QString TipoApuracaoPDV(const TFiltroApuracaoPDV& Filtro);
// "<kind> no período de <início> até <fim>".
QString TituloApuracaoPDV(const TFiltroApuracaoPDV& Filtro, const QString& Inicio,
                          const QString& Fim);
// The quantity times the unit profit and times the unit cost, rounded to four decimals with
// ties to even (Currency products).
void CalcularLucro(TItemApuracaoLucro& Item);

}  // namespace analytics
