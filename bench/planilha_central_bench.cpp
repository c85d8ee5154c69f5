// The dashboard's complete spreadsheet of 1,048,500 detail rows of 8 columns (goal under 60 s,
// the writer's own memory flat: its peak beyond the page it writes is reported at 100,000 and
// at 1,048,500 rows), beside the same cells written straight through libxlsxwriter in
// constant-memory mode in the same run.
#include "analytics/dashboard/core/indicadores_central.h"
#include "analytics/dashboard/ui/exportacao_central_xlsx.h"
#include "bench/medicao_banco.h"

#include <unistd.h>
#include <xlsxwriter.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using F = analytics::TFormatoMedidaCentral;

// Reads the second field of statm, the resident pages, and converts it to whole megabytes: 25,600
// pages of 4,096 bytes give 100. Returns -1 if the file can't be opened or has too few fields.
long RssMB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> campos = f.readAll().split(' ');
    return campos.size() > 1 ? campos[1].toLong() * sysconf(_SC_PAGESIZE) / (1024 * 1024) : -1;
}

// Position is the column number. Pagina fills Texto for columns 1 and 6 and Numero for the others,
// and Direto writes the same kinds of cell, so a change here must be made in all three.
const F kFormatos[8] = {F::fmInteiro, F::fmTexto,      F::fmData,  F::fmMoeda,
                        F::fmDecimal, F::fmPercentual, F::fmTexto, F::fmMoeda};

analytics::TPaginaCentral Pagina(int linhas) {
    analytics::TPaginaCentral p;
    p.Empresa = QStringLiteral("MERCADO MODELO LTDA");
    p.Periodo = {QDate(2025, 1, 1), QDate(2025, 12, 31)};
    p.AtualizadoEm = QDateTime(QDate(2026, 1, 2), QTime(8, 0));
    p.Detalhe.Titulo = QStringLiteral("Documentos");
    for (int c = 0; c < 8; ++c) {
        p.Detalhe.Colunas << analytics::TColunaCentral{QStringLiteral("Coluna %1").arg(c),
                                                       kFormatos[c]};
    }
    // Date cells carry a number, so the day is converted once and shared by all rows.
    const analytics::Currency dia =
        analytics::DiaNumeroCentral(QDateTime(QDate(2025, 6, 1), QTime(0, 0)));
    const QString texto = QStringLiteral("CLIENTE EXEMPLO");
    // Avoids regrowing the list while up to 1,048,500 rows are appended.
    p.Detalhe.Linhas.reserve(linhas);
    for (int r = 0; r < linhas; ++r) {
        analytics::TLinhaCentral l;
        l.Celulas.resize(8);
        l.Celulas[0].Numero = analytics::Currency::FromInt(r);
        l.Celulas[1].Texto = texto;
        l.Celulas[2].Numero = dia;
        // Raw amounts count ten-thousandths: 125000 + r is 12.5 + r / 10000, the figure Direto
        // writes. Likewise 12345 is 1.2345 and 99990000 is 9999.
        l.Celulas[3].Numero = analytics::Currency::FromRaw(125000 + r);
        l.Celulas[4].Numero = analytics::Currency::FromRaw(r);
        l.Celulas[5].Numero = analytics::Currency::FromRaw(12345);
        l.Celulas[6].Texto = texto;
        l.Celulas[7].Numero = analytics::Currency::FromRaw(99990000);
        p.Detalhe.Linhas << l;
    }
    p.Detalhe.TotalLinhas = linhas;
    return p;
}

// The same cells through libxlsxwriter alone.
double Direto(const QString& arquivo, int linhas) {
    // Runs from before the workbook is created until after it is closed, so assembling the final
    // file is part of the time.
    QElapsedTimer t;
    t.start();
    lxw_workbook_options o{};
    // In this mode only the current row is held in memory, so rows must be written in increasing
    // order; a cell of an earlier row can no longer be written.
    o.constant_memory = LXW_TRUE;
    lxw_workbook* w = workbook_new_opt(QFile::encodeName(arquivo).constData(), &o);
    lxw_worksheet* s = workbook_add_worksheet(w, "Dados");
    lxw_format* inteiro = workbook_add_format(w);
    format_set_num_format(inteiro, "#,##0");
    lxw_format* decimal = workbook_add_format(w);
    format_set_num_format(decimal, "#,##0.0000");
    lxw_format* pct = workbook_add_format(w);
    // The quoted sign is literal text, so 1.2345 shows as 1.2%. An unquoted percent sign would
    // multiply the value by 100.
    format_set_num_format(pct, "0.0\"%\"");
    lxw_format* data = workbook_add_format(w);
    format_set_num_format(data, "dd/mm/yyyy");
    // Fills rows 0 to 10, so the data starts at row 11. The larger size then ends at 1,048,511
    // rows, under the sheet limit of 1,048,576.
    for (int r = 0; r < 11; ++r) {
        worksheet_write_string(s, r, 0, "cabecalho", nullptr);
    }
    lxw_datetime d{2025, 6, 1, 0, 0, 0};
    for (int r = 0; r < linhas; ++r) {
        const int l = 11 + r;
        worksheet_write_number(s, l, 0, r, inteiro);
        worksheet_write_string(s, l, 1, "CLIENTE EXEMPLO", nullptr);
        worksheet_write_datetime(s, l, 2, &d, data);
        worksheet_write_number(s, l, 3, 12.5 + r / 10000.0, decimal);
        worksheet_write_number(s, l, 4, r / 10000.0, decimal);
        worksheet_write_number(s, l, 5, 1.2345, pct);
        worksheet_write_string(s, l, 6, "CLIENTE EXEMPLO", nullptr);
        worksheet_write_number(s, l, 7, 9999, decimal);
    }
    worksheet_freeze_panes(s, 11, 0);
    // Writes the file and frees the workbook with its sheet and formats; none of those pointers
    // may be used afterwards.
    workbook_close(w);
    return bench::Ms(t);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Unbuffered, so the first size's result appears before the much longer second run ends.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QTemporaryDir pasta;
    // The smaller size goes first, so the peak read for it can't include memory used by the larger
    // one.
    for (int linhas : {100000, 1048500}) {
        const analytics::TPaginaCentral p = Pagina(linhas);
        // Taken once the page is in memory, so that subtracting it from the peak leaves what the
        // export added: 300 MB before and a peak of 310 report 10.
        const long antes = RssMB();
        QElapsedTimer t;
        t.start();
        analytics::ExportarCentralXLSX(pasta.filePath(QStringLiteral("central.xlsx")), p, QString(),
                                       {});
        const double nosso = bench::Ms(t);
        // Read before Direto runs, which keeps that pass's memory out of this size's figure.
        const long pico = bench::PicoMB();
        const double direto = Direto(pasta.filePath(QStringLiteral("direto.xlsx")), linhas);
        std::printf(
            "planilha completa de %d linhas de 8 colunas: %.0f ms (meta 60000 ms); memoria "
            "do escritor alem da pagina: %ld MB (pagina e processo antes: %ld MB); as "
            "mesmas celulas direto pelo libxlsxwriter: %.0f ms\n",
            linhas, nosso, pico - antes, antes, direto);
    }
    return 0;
}
