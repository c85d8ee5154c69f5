#pragma once

#include "platform/report/report_definition.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace tools::xmlexport {

struct TTabelasRelatorio;
struct TEmpresaRelatorio;

// The PDF summaries of an export run, in the order they are written.
enum class TResumoExportacao {
    VendasModelo65,         // rptVendasModelo65
    PagamentosModelo65,     // rptVendasModelo65Pagamentos
    PagamentosDiaModelo65,  // rptVendasModelo65PagamentosDia
    InutilizadasModelo65,   // rptInutilizadasModelo65
    CanceladasModelo65,     // rptCanceladasModelo65
    VendasModelo55,         // rptVendasModelo55
    VendasCanceladas55,     // rptVendasCanceladas55
};

// The seven summaries in the order of the export run.
const std::vector<TResumoExportacao>& ResumosExportacao();

// The template's name ("rptVendasModelo65" ...) and the PDF's file name
// ("Modelo 65 - Notas Emitidas.PDF" ...).
QString NomeRelatorio(TResumoExportacao resumo);
QString NomeArquivoPDF(TResumoExportacao resumo);

// Whether the table that decides the summary has rows: the NFC-e sold for the three first
// (the payment summaries print even without payments), else the summary's own table.
bool ResumoTemDados(TResumoExportacao resumo, const TTabelasRelatorio& tabelas);

// The template: A4 portrait with 10 mm margins, Courier New (Liberation Mono), the title band
// (company name in bold, address, number and complement, the printing date dd/mm/yy and time
// hh:mm at the right, the title line and the column headings in bold over a rule), one row per
// record and the sums in bold.
platform::report::ReportDefinition ModeloResumo(TResumoExportacao resumo);

// The template's datasets from the tables ("DBEmpresa" and the summary's own), printed at the
// given moment.
platform::report::ReportData DadosResumo(TResumoExportacao resumo, const TTabelasRelatorio& tabelas,
                                         const TEmpresaRelatorio& empresa,
                                         const QDateTime& impressao);

// Writes into the folder, in order, each summary whose table has rows, replacing a file of the
// same name without asking; returns the paths written. Fails (EExportadorXML) with "Falha ao
// preparar relatorio: <report>", "Falha ao exportar PDF: <report>" or "PDF esperado nao foi
// gerado: <path>"; the summaries written before stay.
QStringList GerarResumosPDF(const TTabelasRelatorio& tabelas, const TEmpresaRelatorio& empresa,
                            const QString& pasta,
                            const QDateTime& impressao = QDateTime::currentDateTime());

}  // namespace tools::xmlexport
