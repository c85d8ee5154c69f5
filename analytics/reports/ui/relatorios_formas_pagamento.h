#pragma once

#include "analytics/reports/core/dados_formas_pagamento.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

namespace analytics {

// "Resumo de Vendas por Forma de Pagamento": relFormaPagamento (A4 portrait) over
// DBResumoVendaFormaPagamento.
class TdmResumoVendaFormaPagamento {
public:
    static platform::report::ReportDefinition RelFormaPagamento();
    framework::TRelatorioPtr Carregar(const TDadosFormaPagamento& Dados,
                                      const TPeriodoFormaPagamento& Filtro) const;
};

// "Forma de Recebimento por Cupom": relRecebimentoCupom (A4 landscape), the cross table of
// days against payment forms over FormaRecebCupom, built here (a row per day and the "TOTAL"
// row; the forms that do not fit the width continue in further blocks that repeat the date).
// Without receipts there is nothing to print: null.
class TdmRelatorioRecebimentoCupom {
public:
    // The forms that fit one block beside the date.
    static constexpr int kColunasPorBloco = 9;
    static platform::report::ReportDefinition RelRecebimentoCupom(const QStringList& Formas);
    framework::TRelatorioPtr Carregar(const TDadosRecebimentoCupom& Dados,
                                      const TPeriodoFormaPagamento& Filtro) const;
};

// "Vendas por Cartão": relVendaCartao (A4 portrait) over DBVendaCartao, by card and day.
class TdmRelVendaCartao {
public:
    static platform::report::ReportDefinition RelVendaCartao();
    framework::TRelatorioPtr Carregar(const TDadosVendaCartao& Dados,
                                      const TPeriodoVendaCartao& Filtro) const;
};

// "Margem de Venda por Vendedor": relMargemVendedor (A4 portrait) over DBVendasMargemVendedor.
class TdmRelatorioMargemVendedor {
public:
    static platform::report::ReportDefinition RelMargemVendedor();
    framework::TRelatorioPtr Carregar(const TDadosMargemVendedor& Dados,
                                      const QString& Titulo) const;
};

}  // namespace analytics
