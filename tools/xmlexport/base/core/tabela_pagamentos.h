#pragma once

#include "platform/db/memory_table.h"

#include <memory>

namespace tools::xmlexport {

// The NFC-e payments read from the XML, one row per detPag: MOD, SERIE, NNF (integers),
// DHEMI (date and time), TPAG (integer), XPAG (text, 50), VPAG and VTROCO (money, Currency).
// Open and empty; the caller owns it.
std::unique_ptr<platform::db::MemoryTable> CriarTabelaPagamentos();

// Rebuilds the summary from the payments: one row per TPAG and XPAG (per day: per date of
// DHEMI, TPAG and XPAG), matched exactly, with VALOR_PAGAMENTO the sum of VPAG - VTROCO in
// four-decimal money, ordered by TPAG (per day: DHEMI, TPAG) and positioned on its first row.
// The summary's fields are replaced: DHEMI (date, per day only), TPAG, XPAG, VALOR_PAGAMENTO.
void ResumirPagamentos(const platform::db::MemoryTable& pagamentos,
                       platform::db::MemoryTable& resumo, bool porDia);

}  // namespace tools::xmlexport
