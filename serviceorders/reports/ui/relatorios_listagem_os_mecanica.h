#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "serviceorders/reports/store/consulta_listagem_os_mecanica_firedac.h"

namespace serviceorders {

// The listings of workshop orders (A4 landscape): relSintetico, one line per order grouped by
// situation and mechanic with counts and sums per group and for the report; relAnalitico, each
// order's line followed by its item lines grouped by type, the counts and sums taking each
// order once. Datasets DBEmpresa, DBRelOSMecanicaSintetico or DBRelOSMecanicaAnalitico (the
// orders) and, in the detailed one, DBRelOSMecanicaItem; variables Titulo and NomeArquivo.
class TdmRelatoriosListagemOSMecanica {
public:
    static platform::report::ReportDefinition relSintetico();
    static platform::report::ReportDefinition relAnalitico();
    framework::TRelatorioPtr Carregar(const TDadosListagemOSMecanica& Dados,
                                      const TTiposItemOSMecanica& TiposItem);
};

}  // namespace serviceorders
