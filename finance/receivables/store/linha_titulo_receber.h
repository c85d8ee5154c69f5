#pragma once

#include "finance/receivables/core/titulo_receber.h"

namespace platform::db {
class MemoryTable;
}

namespace finance {

// The TBCONTAR columns of a table's current row as a title (columns missing or null read as 0
// or empty; DATE columns as midnight).
TTituloReceber LerTituloReceber(const platform::db::MemoryTable& Tabela);

// The calculated-fields handler of a receivable table: fills calc_VlrJuros, calc_VlrDescontos
// and calc_VlrTotal of the current row (null for a title neither open nor settled).
void CalcularCamposTituloReceber(platform::db::MemoryTable& Tabela);

}  // namespace finance
