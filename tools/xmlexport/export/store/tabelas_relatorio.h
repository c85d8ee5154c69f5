#pragma once

#include <memory>

namespace platform::db {
class MemoryTable;
}

namespace tools::xmlexport {

// The report tables of the export summaries, empty.
// NF-e issued and NFC-e sold or cancelled: DTHR_CADASTRO (date-time, shown as DTHR_EMISSAO),
// NUMERO, SERIE, CHAVE (50), TOTAL_NF.
std::unique_ptr<platform::db::MemoryTable> CriarTabelaNotasRelatorio();
// NF-e cancelled: NUMERONOTA, SERIE, DTEMISSAO (date), VALORTOTAL, CHAVE (50).
std::unique_ptr<platform::db::MemoryTable> CriarTabelaNFeCanceladas();

// The table's rows removed, its fields kept.
void EsvaziarTabelaRelatorio(platform::db::MemoryTable& tabela);

}  // namespace tools::xmlexport
