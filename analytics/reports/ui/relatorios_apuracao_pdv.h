#pragma once

#include "analytics/reports/core/dados_apuracao_pdv.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

namespace analytics {

// "Apuração de Vendas do PDV": relApuracaoPDV (A4 landscape) over DBQryApuracaoPdvExtra, by
// kind and day.
class TdmRelatorioApuracaoPDV {
public:
    static platform::report::ReportDefinition RelApuracaoPDV();
    framework::TRelatorioPtr Carregar(const TDadosApuracaoPDV& Dados, const QString& Titulo) const;
};

// "Apuração de Lucro": relApuracaoLucro (A4 landscape) over dbApuraLucro, with the totals in
// dbApuraLucroTotais (sold, cost and their difference) and "Página: n" at the foot. Without
// products there is nothing to print: null.
class TdmRelatorioApuracaoLucro {
public:
    static platform::report::ReportDefinition RelApuracaoLucro();
    framework::TRelatorioPtr Carregar(const TDadosApuracaoLucro& Dados,
                                      const TPeriodoFormaPagamento& Filtro) const;
};

}  // namespace analytics
