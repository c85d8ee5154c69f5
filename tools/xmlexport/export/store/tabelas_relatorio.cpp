/*
 * Builds the in-memory tables that collect the report rows of the export, and empties them for
 * reuse. Rows are appended by position, so the order of the AddField calls fixes the order of the
 * values at each Append. The tables are returned already open.
 */
#include "tools/xmlexport/export/store/tabelas_relatorio.h"

#include "platform/db/memory_table.h"

namespace tools::xmlexport {

using platform::db::FieldType;
using platform::db::MakeField;
using platform::db::MemoryField;
using platform::db::MemoryTable;

namespace {}  // namespace

std::unique_ptr<MemoryTable> CriarTabelaNotasRelatorio() {
    auto tabela = std::make_unique<MemoryTable>();
    tabela->AddField(MakeField("DTHR_CADASTRO", FieldType::Timestamp, 0, "DTHR_EMISSAO"));
    tabela->AddField(MakeField("NUMERO", FieldType::Integer));
    tabela->AddField(MakeField("SERIE", FieldType::Integer));
    // The Id stored here is "NFe" plus the 44-digit key, 47 characters, so it fits in 50.
    tabela->AddField(MakeField("CHAVE", FieldType::VarChar, 50));
    tabela->AddField(MakeField("TOTAL_NF", FieldType::Numeric));
    tabela->Open();
    return tabela;
}

std::unique_ptr<MemoryTable> CriarTabelaNFeCanceladas() {
    auto tabela = std::make_unique<MemoryTable>();
    tabela->AddField(MakeField("NUMERONOTA", FieldType::Integer));
    tabela->AddField(MakeField("SERIE", FieldType::Integer));
    tabela->AddField(MakeField("DTEMISSAO", FieldType::Date));
    tabela->AddField(MakeField("VALORTOTAL", FieldType::Numeric));
    tabela->AddField(MakeField("CHAVE", FieldType::VarChar, 50));
    tabela->Open();
    return tabela;
}

void EsvaziarTabelaRelatorio(MemoryTable& tabela) {
    // Deletes the first row until none is left; a table that is already empty is not touched.
    while (!tabela.IsEmpty()) {
        tabela.First();
        tabela.Delete();
    }
}

}  // namespace tools::xmlexport
