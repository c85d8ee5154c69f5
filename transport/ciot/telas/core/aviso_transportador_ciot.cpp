/*
 * Turns the notice's text into report pages and sends them to the documents' print output. The
 * text is split into dataset rows, a single master band prints one row at a time, and the report
 * engine breaks the pages. Printing prepares the pages first and passes them on with the print
 * settings and a PDF filter.
 */
#include "transport/ciot/telas/core/aviso_transportador_ciot.h"

#include <QStringList>
#include <memory>
#include <vector>

#include "dfe/report/core/dfe_report_fortes.h"
#include "platform/report/report_dataset.h"
#include "platform/report/report_engine.h"

namespace transport {

namespace {

using platform::report::Element;

const QString kLinhas = QStringLiteral("LINHAS");
// The column name has to stay equal to the [TEXTO] field in the band's element.
const QString kTexto = QStringLiteral("TEXTO");

}  // namespace

QString TituloAvisoTransportadorCIOT() {
    return QStringLiteral("Aviso ao transportador");
}

platform::report::PreparedReport PrepararAvisoTransportadorCIOT(const QString& texto) {
    platform::report::ReportDefinition r;
    r.name = TituloAvisoTransportadorCIOT();
    r.page.marginLeft = r.page.marginRight = r.page.marginTop = r.page.marginBottom = 20;
    const double largura = r.page.width - r.page.marginLeft - r.page.marginRight;

    // One band a line, so that a long notice runs on over the pages; an empty line keeps its
    // height, as the breaks of the text do on the page.
    auto linhas = std::make_shared<platform::report::ReportDataset>(kLinhas, QStringList{kTexto});
    QString normalizado = texto;
    // CR LF is replaced before the lone CR; in the other order each CR LF would become two breaks
    // and print an extra empty line.
    normalizado.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
    for (const QString& linha : normalizado.split('\n'))
        linhas->AppendRow({linha});

    platform::report::TextStyle fonte;
    fonte.family = QStringLiteral("Arial");
    fonte.pointSize = 10;
    platform::report::DataBand corpo;
    corpo.dataset = kLinhas;
    corpo.detail.height = 5;
    // Stretch lets a line wider than the page area wrap and grow beyond the height of 5.
    corpo.detail.Add(Element::Text(0, 0, largura, 5, QStringLiteral("[TEXTO]"), fonte)
                         .Stretch()
                         .Named(QStringLiteral("linha")));
    r.masters.push_back(std::move(corpo));

    platform::report::ReportData dados;
    dados.Add(linhas);
    return platform::report::PrepareReport(r, dados);
}

void ImprimirAvisoTransportadorCIOT(const QString& texto, const dfe::TFxDFeReport& config) {
    std::vector<platform::report::PreparedReport> paginas{PrepararAvisoTransportadorCIOT(texto)};
    dfe::TRLReport report;
    report.Title = TituloAvisoTransportadorCIOT();
    dfe::TRLPDFFilter filtro;
    filtro.DocumentInfo.title = TituloAvisoTransportadorCIOT();
    dfe::TDFeReportFortes::ImprimirTrabalho(paginas, report, &filtro, config,
                                            TituloAvisoTransportadorCIOT());
}

}  // namespace transport
