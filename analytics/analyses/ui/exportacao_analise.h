#pragma once

#include <QString>

#include "analytics/analyses/core/execucao_analise.h"
#include "analytics/analyses/core/resultado_analise.h"

namespace analytics {

// A result as an XLSX sheet: the heading rows (company and title, criteria, context, moment,
// coverage), the column names, every row and the total of the cut; money and decimals as
// numbers with four decimals, "Sem base" for a cell without value. Written beside the target
// and moved over it. "Execute a análise antes de exportar." without columns; a cancel between
// rows ends in the silent abort and leaves the target as it was.
void ExportarXLSXAnalise(const QString& Arquivo, const QString& Titulo, const QString& Criterios,
                         const TCancelamentoAnalise& Cancelado, const TResultadoAnalise& Dados);

// The same as CSV: ";" between fields, every field quoted and guarded against formulas, the
// cell texts as the window shows them, UTF-8 with a byte-order mark.
void ExportarCSVAnalise(const QString& Arquivo, const QString& Titulo, const QString& Criterios,
                        const TCancelamentoAnalise& Cancelado, const TResultadoAnalise& Dados);

}  // namespace analytics
