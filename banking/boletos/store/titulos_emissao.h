#pragma once

#include <functional>

#include "platform/base/currency.h"

namespace platform::db {
class MemoryTable;
class Query;
}  // namespace platform::db

namespace banking {

// The amount due today of the receivables view's current row (the receivables' updated
// total, with the day's interest and punctuality discount). Finance hands it to the bank-slip
// screens, which sit below it.
using TValorAtualizadoTitulo = std::function<platform::base::Currency(const platform::db::Query&)>;

// Declares the emission grid's table (DBTitulos) empty: "Emite" (text 1), the code, the
// customer (code, name 30, document 14), the document number (15), the due date, the value
// and the payer's address (street 100, number 10, district 50, city 50, state 2, postal code 8).
void CriarTitulosEmissao(platform::db::MemoryTable& Titulos);

// Rebuilds the table from every row of the open receivables: the view's values cut to the
// table's sizes, the value the updated total of the row, the document number the code's
// text, "Emite" "N".
void CarregarTitulosEmissao(platform::db::MemoryTable& Titulos, platform::db::Query& Abertos,
                            const TValorAtualizadoTitulo& ValorAtualizado);

}  // namespace banking
