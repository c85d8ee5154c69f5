#pragma once

#include "analytics/reports/core/dados_apuracao_icms.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

namespace analytics {

// "Apuração de ICMS": relApuracaoICMS (A4 portrait) over DBApuracaoICMS, a group per kind with
// the sub-totals of its CFOP groups (worked out here, carried by each row of the kind) and the
// kind's totals.
class TdmRelApuracaoICMS {
public:
    static platform::report::ReportDefinition RelApuracaoICMS();
    framework::TRelatorioPtr Carregar(const TDadosApuracaoICMS& Dados,
                                      const TPeriodoApuracaoICMS& Filtro) const;
};

}  // namespace analytics
