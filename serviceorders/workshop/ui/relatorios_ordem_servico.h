#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "serviceorders/workshop/store/consulta_impressao_os_mecanica_firedac.h"

namespace serviceorders {

// The two layouts of a workshop order over the datasets DBEmpresa, DBOSMecanica (the head)
// and DBOSItem (the lines of the four sections): RelatorioInteiro on an A4 sheet and
// RelatorioMeia on half a sheet (A5 landscape). The masked texts (order number, document,
// postal codes, phones, plate) reach the layouts as plain-text variables.
class TdmRelatoriosOrdemServico {
public:
    // The company's logo is drawn when given.
    static platform::report::ReportDefinition RelatorioInteiro(const QImage& Logo = {});
    static platform::report::ReportDefinition RelatorioMeia(const QImage& Logo = {});
    // Fills the datasets and answers the layout of the format; EArgumentOutOfRangeException
    // "Formato de relatório inválido." for any other value.
    framework::TRelatorioPtr Carregar(const TDadosImpressaoOrdemServico& Dados,
                                      TFormatoImpressaoOrdemServico Formato);
};

// Reads the order (ExecutarConsulta) and loads the format.
framework::TRelatorioPtr CarregarOrdemServicoMecanica(TdmRelatoriosOrdemServico& Relatorios,
                                                      IConsultaImpressaoOrdemServico& Consulta,
                                                      int Codigo,
                                                      TFormatoImpressaoOrdemServico Formato);

}  // namespace serviceorders
