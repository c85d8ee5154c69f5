#pragma once

#include "analytics/commission/core/dados_comissao_prazo.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

namespace analytics {

// The data module of "Comissão a Prazo": relSintetico over DbQryComissaoPrazo and relAnalitico
// over DbQryComissaoPrazoConf (both A4 landscape, on the same rows), each with DBEmpresa.
class TdmRelatorioComissaoPrazo {
public:
    static platform::report::ReportDefinition RelSintetico();
    static platform::report::ReportDefinition RelAnalitico();
    // relAnalitico when Analitico, relSintetico otherwise, with Titulo and NomeArquivo
    // "ComissaoAPrazo".
    framework::TRelatorioPtr Carregar(const TDadosComissaoPrazo& Dados, bool Analitico,
                                      const QString& Titulo) const;
};

// "Quitação de dd/mm/yyyy a dd/mm/yyyy."
QString TituloComissaoPrazo(const TFiltroComissaoPrazo& Filtro);

}  // namespace analytics
