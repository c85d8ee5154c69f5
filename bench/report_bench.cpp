// A 1,000-page report (50,000 detail rows in groups of 500) laid out and written to PDF and
// XLSX; prints the time of each step. Run under /usr/bin/time -v for the peak memory.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "platform/base/currency.h"
#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/xlsx_export.h"

using namespace platform::report;
using platform::base::Currency;

namespace {

// Names in brackets are filled in from three places: the columns of the dataset, the aggregates
// declared here, and the variables main sets, such as Titulo. Renaming one means changing both
// ends.
ReportDefinition Definition() {
    ReportDefinition r;
    r.name = "Bench";
    TextStyle bold;
    bold.bold = true;
    r.title.height = 12;
    r.title.Add(Element::Text(0, 0, 120, 6, "[Titulo]", bold).Size(12));
    r.title.Add(Element::Text(150, 0, 40, 5, "[Date]").Format("dd/mm/yyyy"));
    r.pageHeader.height = 6;
    // Only the first entry spells out std::pair; the element type is deduced from it and the other
    // braces convert to it. The offsets repeat those of the detail elements below, so each caption
    // stands over its column.
    for (auto [x, caption] : {std::pair{0.0, "Código"},
                              {16.0, "Nome"},
                              {90.0, "Telefone"},
                              {126.0, "Cadastro"},
                              {155.0, "Limite"}}) {
        r.pageHeader.Add(Element::Text(x, 0, 30, 5, caption, bold));
    }
    DataBand band;
    band.dataset = "Clientes";
    Group g;
    g.field = "GRUPO";
    g.header.height = 6;
    g.header.Add(Element::Text(0, 0, 100, 5, "Grupo: [GRUPO]", bold));
    g.footer.height = 6;
    g.footer.Add(Element::Text(155, 0, 35, 5, "[TotalGrupo]").Format(",#0.00"));
    // The sum belongs to the group, while the aggregate of the same column on the report itself
    // gives the grand total. The name has to match the bracket in the group footer.
    g.aggregates = {{"TotalGrupo", AggregateKind::Sum, "LIMITE", {}}};
    band.groups.push_back(g);
    band.detail.height = 5.2;
    band.detail.Add(Element::Text(0, 0, 15, 5, "[ID]").Format("00000"));
    band.detail.Add(Element::Text(16, 0, 70, 5, "[NOME]"));
    band.detail.Add(Element::Text(90, 0, 35, 5, "[FONE]").Mask("\\(99\\) 9999\\.9999;0;_"));
    band.detail.Add(Element::Text(126, 0, 25, 5, "[CADASTRO]").Format("dd/mm/yyyy"));
    band.detail.Add(Element::Text(155, 0, 35, 5, "[LIMITE]").Format(",#0.00").Align(HAlign::Right));
    // push_back stores a copy, so the group and the detail elements must be in the band by now;
    // later changes to `band` would not reach the report.
    r.masters.push_back(band);
    r.summary.height = 6;
    r.summary.Add(Element::Text(155, 0, 35, 5, "[Total]", bold).Format(",#0.00"));
    r.aggregates = {{"Total", AggregateKind::Sum, "LIMITE", {}}};
    r.pageFooter.height = 6;
    r.pageFooter.Add(
        Element::Text(130, 1, 60, 5, "Página [Page#] de [TotalPages#]").Align(HAlign::Right));
    return r;
}

// Reads a steady clock, so a change of the system time during a run does not distort the result.
double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
    // Qt picks the platform plugin while QGuiApplication is constructed, so this must come first.
    // With "offscreen" the benchmark runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    constexpr int kRows = 50000;

    auto start = std::chrono::steady_clock::now();
    auto clientes = std::make_shared<ReportDataset>(
        "Clientes", QStringList{"ID", "NOME", "FONE", "CADASTRO", "LIMITE", "GRUPO"});
    for (int i = 1; i <= kRows; ++i) {
        // Values follow the order of the column list above. The phone gets ten digits to fill the
        // mask: row 1 gives 1133000001. Groups hold 500 consecutive rows: 1 to 500 fall in GRUPO
        // 001, 501 opens GRUPO 002 and 50,000 ends GRUPO 100.
        clientes->AppendRow({i, QString("CLIENTE NUMERO %1 DA SILVA").arg(i),
                             QString("1133%1").arg(i % 1000000, 6, 10, QChar('0')),
                             QDate(2020, 1, 1).addDays(i % 2000),
                             QVariant::fromValue(Currency::FromRaw(i * 12345LL)),
                             QString("GRUPO %1").arg((i - 1) / 500 + 1, 3, 10, QChar('0'))});
    }
    ReportData data;
    data.Add(clientes);
    data.variables["Titulo"] = "Relatório de Clientes";
    std::printf("data:    %7.3f s (%d rows)\n", Seconds(start), kRows);

    start = std::chrono::steady_clock::now();
    // The definition is built inside the timed call, so its small cost counts as part of the
    // prepare step.
    const PreparedReport report = PrepareReport(Definition(), data);
    std::printf("prepare: %7.3f s (%d pages)\n", Seconds(start), report.PageCount());

    // The directory and both exported files are removed when main returns, so the sizes are read
    // while it still exists.
    QTemporaryDir dir;
    start = std::chrono::steady_clock::now();
    const QString pdf = dir.filePath("bench.pdf");
    ExportPdf(report, pdf);
    std::printf("pdf:     %7.3f s (%lld KB)\n", Seconds(start), QFileInfo(pdf).size() / 1024);

    start = std::chrono::steady_clock::now();
    const QString xlsx = dir.filePath("bench.xlsx");
    ExportXlsx(report, xlsx);
    std::printf("xlsx:    %7.3f s (%lld KB)\n", Seconds(start), QFileInfo(xlsx).size() / 1024);
    return 0;
}
