#include "tools/xmlexport/export/store/tabelas_relatorio.h"

#include "platform/db/memory_table.h"

namespace tools::xmlexport {

using platform::db::FieldType;
using platform::db::MemoryField;
using platform::db::MemoryTable;

namespace {

MemoryField Campo(const char* nome, FieldType tipo, int tamanho = 0, const char* rotulo = nullptr) {
    MemoryField f;
    f.name = QString::fromLatin1(nome);
    f.type = tipo;
    f.size = tamanho;
    if (rotulo != nullptr) {
        f.displayName = QString::fromLatin1(rotulo);
    }
    return f;
}

}  // namespace

std::unique_ptr<MemoryTable> CriarTabelaNotasRelatorio() {
    auto tabela = std::make_unique<MemoryTable>();
    tabela->AddField(Campo("DTHR_CADASTRO", FieldType::Timestamp, 0, "DTHR_EMISSAO"));
    tabela->AddField(Campo("NUMERO", FieldType::Integer));
    tabela->AddField(Campo("SERIE", FieldType::Integer));
    tabela->AddField(Campo("CHAVE", FieldType::VarChar, 50));
    tabela->AddField(Campo("TOTAL_NF", FieldType::Numeric));
    tabela->Open();
    return tabela;
}

std::unique_ptr<MemoryTable> CriarTabelaNFeCanceladas() {
    auto tabela = std::make_unique<MemoryTable>();
    tabela->AddField(Campo("NUMERONOTA", FieldType::Integer));
    tabela->AddField(Campo("SERIE", FieldType::Integer));
    tabela->AddField(Campo("DTEMISSAO", FieldType::Date));
    tabela->AddField(Campo("VALORTOTAL", FieldType::Numeric));
    tabela->AddField(Campo("CHAVE", FieldType::VarChar, 50));
    tabela->Open();
    return tabela;
}

void EsvaziarTabelaRelatorio(MemoryTable& tabela) {
    while (!tabela.IsEmpty()) {
        tabela.First();
        tabela.Delete();
    }
}

}  // namespace tools::xmlexport
