#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "serviceorders/general/core/impressao_os_geral.h"

namespace serviceorders {

// The printed general order in its three layouts (relInteira A4 portrait, relMeia A5
// landscape, relAgrupada A4 portrait with products and services in their own groups) over the
// datasets DBEmpresa, DBOSGeral, DBOSGeralItem, DBOSGeralServico and DBOSGeralObjetos. The
// customer's document, CEP and phones go into DBOSGeral already masked.
class TdmRelatoriosImpressaoOSGeral {
public:
    static platform::report::ReportDefinition relInteira();
    static platform::report::ReportDefinition relMeia();
    // The company logo, when there is one, in the title.
    static platform::report::ReportDefinition relAgrupada(const QByteArray& Logomarca = {});
    // Fills the datasets (the item list takes the services after the products except in the
    // grouped format) and answers the layout of the format with NomeArquivo "Ordem de serviço
    // %d"; any other format raises EArgumentOutOfRangeException.
    framework::TRelatorioPtr Carregar(const TDadosImpressaoOSGeral& Dados,
                                      TFormatoImpressaoOSGeral Formato);
};

}  // namespace serviceorders
