#pragma once

#include "registrations/migration/core/planilha_migracao.h"

#include <QString>
#include <memory>

namespace registrations {

// Limits of the reader: a crafted workbook can neither exhaust memory nor run for ever.
struct TLimitesLeituraXlsx {
    qint64 BytesParte = 256LL * 1024 * 1024;  // inflated size of one part
    qsizetype Celulas = 5'000'000;            // cells of the grid, empty fillers included
};

// Writes the grid as a one-sheet workbook: every cell in the text format, the header row
// (row 3) bold on a light blue fill, rows 1 to 3 frozen, columns 20 wide, 200 empty rows after
// the grid and an auto filter from the header down. The file is written beside the target and
// replaces it only when complete. Raises std::invalid_argument for a missing grid,
// std::out_of_range for a column count below 1 and EPlanilhaMigracao for everything else.
void SalvarPlanilhaXlsx(const QString& arquivo, const QString& nomePlanilha,
                        const TPlanilhaMigracao* planilha, int colunas);

// Reads the first sheet of any workbook. Raises EPlanilhaMigracao.
std::unique_ptr<TPlanilhaMigracao> LerPlanilhaXlsx(const QString& arquivo,
                                                   const TLimitesLeituraXlsx& limites = {});

}  // namespace registrations
