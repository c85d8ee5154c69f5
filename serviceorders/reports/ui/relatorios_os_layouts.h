#pragma once

#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "serviceorders/reports/core/deslocamentos.h"
#include "serviceorders/reports/core/relatorios_os.h"

namespace serviceorders {

// The layouts of the service-order reports on the common A4 frame (company, print moment,
// heading, [Titulo], page n of m): each Carregar fills its datasets and sets Titulo and
// NomeArquivo.
class TdmRelatorioListagemOS {
public:
    static platform::report::ReportDefinition relItens();
    framework::TRelatorioPtr Carregar(const TDadosListagemOS& Dados, const QString& Titulo);
};
class TdmRelatorioItensOS {
public:
    static platform::report::ReportDefinition relItens();
    framework::TRelatorioPtr Carregar(const TDadosItensOS& Dados, const QString& Titulo);
};
class TdmRelatorioObjetosOS {
public:
    static platform::report::ReportDefinition relObjetos();
    framework::TRelatorioPtr Carregar(const TDadosObjetosOS& Dados, const QString& Titulo);
};
class TdmRelatorioDeslocamentos {
public:
    static platform::report::ReportDefinition relDeslocamentos();
    framework::TRelatorioPtr Carregar(const TDadosDeslocamentos& Dados, const QString& Titulo);
};

}  // namespace serviceorders
