#pragma once

#include <QString>
#include <functional>

#include "analytics/dashboard/core/dados_central.h"

namespace analytics {

// Progress of the complete spreadsheet in percent; it may raise to abort the export.
using TProgressoExportacaoCentral = std::function<void(int Percentual)>;

// The complete spreadsheet of a dashboard page: the heading rows, the four cards, the column
// titles and every detail row, the first 11 rows frozen; written beside the target and moved
// over it. A page holding fewer rows than its total raises EArgumentoCentral "A exportação
// completa exige todos os registros do recorte." and writes nothing; an abort from the
// progress leaves the target as it was and no temporary file.
void ExportarCentralXLSX(const QString& Arquivo, const TPaginaCentral& Pagina,
                         const QString& Criterios, const TProgressoExportacaoCentral& Progresso);

}  // namespace analytics
