#pragma once

#include "platform/report/report_definition.h"

#include <QString>
#include <vector>

namespace analytics::comissoes {

// One column of a commission layout: its caption, the field printed on each line, its place
// and width (mm), the display format and whether the group footers and the summary sum it.
struct TColunaLayout {
    const char* Legenda;
    const char* Campo;
    double X;
    double Largura;
    const char* Formato = "";
    bool Soma = false;
};

// The commission layouts' shape: the frame's title with the heading, one line per row of the
// dataset under the column captions, a group per person (GrupoPor; empty: none) whose header
// prints the person when CabecalhoDoGrupo is set and whose footer carries the sums, and the
// summary with the sums over all rows (captioned Resumo when given).
struct TFormaLayout {
    QString Nome;
    QString Cabecalho;
    bool Paisagem = false;
    QString Dataset;
    QString GrupoPor;
    bool CabecalhoDoGrupo = false;
    QString Resumo;
};

platform::report::ReportDefinition LayoutComissao(const TFormaLayout& Forma,
                                                  const std::vector<TColunaLayout>& Colunas);

}  // namespace analytics::comissoes
