#pragma once

#include "analytics/commission/core/dados_comissoes.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

namespace analytics {

inline const QString kMsgFormatoInvalido = QString::fromUtf8("Formato de relatório inválido.");

// The data module of "Comissões": relSintetico and relAnalitico (A4 landscape) over Vendas,
// relTerceiros (A4 portrait) over Terceiros, each with DBEmpresa.
class TdmRelatorioComissoes {
public:
    static platform::report::ReportDefinition RelSintetico();
    static platform::report::ReportDefinition RelAnalitico();
    static platform::report::ReportDefinition RelTerceiros();
    // The layout of the form with its rows, Titulo and NomeArquivo "Comissoes"; another form
    // raises "Formato de relatório inválido.".
    framework::TRelatorioPtr Carregar(const TDadosComissoes& Dados, int Tipo,
                                      const QString& Titulo) const;
};

// "Período de dd/mm/yyyy a dd/mm/yyyy." and, for the outside agents, "Terceiro: <name>. "
// before it.
QString TituloComissoes(const TFiltroComissoes& Filtro, const QString& Terceiro);

}  // namespace analytics
