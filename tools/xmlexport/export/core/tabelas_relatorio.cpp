/*
 * Creates the in-memory tables behind the export summaries and resets them for a run. The five
 * note tables get a fixed field layout from the Criar functions, while the three payment tables
 * get theirs from ResumirPagamentos, called through PrepararRelatorioPagamentos with the table's
 * name selecting the form. The constructor runs that step with an empty payment table; Preparar
 * repeats it with the real payments and only empties the note tables, which are filled elsewhere.
 */
#include "tools/xmlexport/export/core/tabelas_relatorio.h"

#include "platform/db/memory_table.h"
#include "tools/xmlexport/base/core/tabela_pagamentos.h"

namespace tools::xmlexport {

using platform::db::FieldType;
using platform::db::MakeField;
using platform::db::MemoryTable;

const char* const kTabelaPagamentos = "qryVendasModelo65Pagamentos";
const char* const kTabelaPagamentosDia = "qryVendasModelo65PagamentosDia";
const char* const kTabelaPagamentosDiaTotal = "qryVendasModelo65PagamentosDiaTotal";

std::unique_ptr<MemoryTable> CriarTabelaNotasRelatorio() {
    auto tabela = std::make_unique<MemoryTable>();
    // The last argument is the title shown for the column; the field itself is still named
    // DTHR_CADASTRO.
    tabela->AddField(MakeField("DTHR_CADASTRO", FieldType::Timestamp, 0, "DTHR_EMISSAO"));
    tabela->AddField(MakeField("NUMERO", FieldType::Integer));
    tabela->AddField(MakeField("SERIE", FieldType::Integer));
    tabela->AddField(MakeField("CHAVE", FieldType::VarChar, 50));
    tabela->AddField(MakeField("TOTAL_NF", FieldType::Numeric));
    // The fields are all defined before the table is opened, and the caller receives it ready for
    // rows.
    tabela->Open();
    return tabela;
}

// A layout of its own: number and total are called NUMERONOTA and VALORTOTAL here, not NUMERO and
// TOTAL_NF, and the issue date has no time. Code that reads the other note tables by field name
// cannot be reused on this one.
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

std::unique_ptr<MemoryTable> CriarTabelaInutilizadas() {
    auto tabela = std::make_unique<MemoryTable>();
    tabela->AddField(MakeField("DTHR_CADASTRO", FieldType::Timestamp));
    tabela->AddField(MakeField("ANO", FieldType::Integer));
    tabela->AddField(MakeField("NUM_INICIAL", FieldType::Integer));
    tabela->AddField(MakeField("NUM_FINAL", FieldType::Integer));
    tabela->AddField(MakeField("SERIE", FieldType::Integer));
    tabela->AddField(MakeField("PROTOCOLO", FieldType::VarChar, 50));
    tabela->AddField(MakeField("DTHRRECBTO", FieldType::Timestamp));
    tabela->AddField(MakeField("JUSTIFICATIVA", FieldType::VarChar, 500));
    tabela->Open();
    return tabela;
}

void EsvaziarTabelaRelatorio(MemoryTable& tabela) {
    while (!tabela.IsEmpty()) {
        // Moving to the first row before each deletion means the loop does not depend on where
        // Delete leaves the cursor.
        tabela.First();
        tabela.Delete();
    }
}

void PrepararRelatorioPagamentos(const MemoryTable& pagamentos, MemoryTable& tabela,
                                 const QString& nomeTabela) {
    // The whole name is compared, not a prefix: "QRYVENDASMODELO65PAGAMENTOSDIA" selects the daily
    // form, but "qryVendasModelo65PagamentosDiaTotal" does not and gets the total form.
    const bool porDia =
        nomeTabela.compare(QLatin1String(kTabelaPagamentosDia), Qt::CaseInsensitive) == 0;
    ResumirPagamentos(pagamentos, tabela, porDia);
}

TTabelasRelatorio::TTabelasRelatorio()
    : VendasModelo65(CriarTabelaNotasRelatorio()),
      CanceladasModelo65(CriarTabelaNotasRelatorio()),
      VendasModelo55(CriarTabelaNotasRelatorio()),
      VendasCanceladas55(CriarTabelaNFeCanceladas()),
      InutilizadasModelo65(CriarTabelaInutilizadas()),
      Pagamentos(std::make_unique<MemoryTable>()),
      PagamentosDia(std::make_unique<MemoryTable>()),
      PagamentosDiaTotal(std::make_unique<MemoryTable>()) {
    // Summarizing no payments gives the three bare tables their structure without adding rows, so
    // they can be used before the first Preparar.
    const auto vazia = CriarTabelaPagamentos();
    PrepararRelatorioPagamentos(*vazia, *Pagamentos, QLatin1String(kTabelaPagamentos));
    PrepararRelatorioPagamentos(*vazia, *PagamentosDia, QLatin1String(kTabelaPagamentosDia));
    PrepararRelatorioPagamentos(*vazia, *PagamentosDiaTotal,
                                QLatin1String(kTabelaPagamentosDiaTotal));
}

// Defined here because the header only forward-declares MemoryTable, and unique_ptr needs the
// complete type to delete it.
TTabelasRelatorio::~TTabelasRelatorio() = default;

void TTabelasRelatorio::Preparar(const MemoryTable& pagamentos) {
    // The raw pointers are borrowed for the loop; the members keep ownership, and the table
    // objects stay the same from one run to the next.
    for (MemoryTable* t : {VendasModelo65.get(), CanceladasModelo65.get(), VendasModelo55.get(),
                           VendasCanceladas55.get(), InutilizadasModelo65.get()}) {
        EsvaziarTabelaRelatorio(*t);
    }
    PrepararRelatorioPagamentos(pagamentos, *Pagamentos, QLatin1String(kTabelaPagamentos));
    PrepararRelatorioPagamentos(pagamentos, *PagamentosDia, QLatin1String(kTabelaPagamentosDia));
    PrepararRelatorioPagamentos(pagamentos, *PagamentosDiaTotal,
                                QLatin1String(kTabelaPagamentosDiaTotal));
}

}  // namespace tools::xmlexport
