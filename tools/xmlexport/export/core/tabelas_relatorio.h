#pragma once

#include <QString>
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
// NFC-e inutilizações: DTHR_CADASTRO (date-time), ANO, NUM_INICIAL, NUM_FINAL, SERIE,
// PROTOCOLO (50), DTHRRECBTO (date-time), JUSTIFICATIVA (500).
std::unique_ptr<platform::db::MemoryTable> CriarTabelaInutilizadas();

// The table's rows removed, its fields kept.
void EsvaziarTabelaRelatorio(platform::db::MemoryTable& tabela);

// The component names of the three payment tables.
extern const char* const kTabelaPagamentos;          // qryVendasModelo65Pagamentos
extern const char* const kTabelaPagamentosDia;       // qryVendasModelo65PagamentosDia
extern const char* const kTabelaPagamentosDiaTotal;  // qryVendasModelo65PagamentosDiaTotal

// Fills a payment table from the run's payments (CriarTabelaPagamentos) with
// ResumirPagamentos: the daily form (DHEMI, TPAG, XPAG, VALOR_PAGAMENTO, ordered by day then
// kind) when the table's name is "qryVendasModelo65PagamentosDia" in any letter case, the
// total form (TPAG, XPAG, VALOR_PAGAMENTO, ordered by kind) otherwise.
void PrepararRelatorioPagamentos(const platform::db::MemoryTable& pagamentos,
                                 platform::db::MemoryTable& tabela, const QString& nomeTabela);

// The eight tables of the summaries of one export run, each open and empty when made.
struct TTabelasRelatorio {
    TTabelasRelatorio();
    ~TTabelasRelatorio();
    TTabelasRelatorio(const TTabelasRelatorio&) = delete;
    TTabelasRelatorio& operator=(const TTabelasRelatorio&) = delete;

    // The five note tables emptied and the three payment tables filled from the payments,
    // in the order: total per kind, per day, totals of the daily report.
    void Preparar(const platform::db::MemoryTable& pagamentos);

    std::unique_ptr<platform::db::MemoryTable> VendasModelo65;        // tmpVendasModelo65
    std::unique_ptr<platform::db::MemoryTable> CanceladasModelo65;    // tmpCanceladasModelo65
    std::unique_ptr<platform::db::MemoryTable> VendasModelo55;        // tmpVendasModelo55
    std::unique_ptr<platform::db::MemoryTable> VendasCanceladas55;    // tmpVendasCanceladas55
    std::unique_ptr<platform::db::MemoryTable> InutilizadasModelo65;  // tmpInutilizadasModelo65
    std::unique_ptr<platform::db::MemoryTable> Pagamentos;            // kTabelaPagamentos
    std::unique_ptr<platform::db::MemoryTable> PagamentosDia;         // kTabelaPagamentosDia
    std::unique_ptr<platform::db::MemoryTable> PagamentosDiaTotal;    // kTabelaPagamentosDiaTotal
};

}  // namespace tools::xmlexport
