#pragma once

#include "analytics/reports/core/dados_apuracao_piscofins.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

namespace analytics {

// "Apuração de PIS/Cofins": relApuracaoPisCofins (items by day, over DBApuracaoPisCofins) and
// relTotalDia (one line per day, over DBApuracaoPisCofinsDiario), both A4 landscape.
class TdmRelApuracaoPisCofins {
public:
    static platform::report::ReportDefinition RelApuracaoPisCofins();
    static platform::report::ReportDefinition RelTotalDia();
    framework::TRelatorioPtr Carregar(const TDadosApuracaoPisCofins& Dados,
                                      const TPeriodoApuracaoPisCofins& Filtro) const;
};

}  // namespace analytics
