// The DAMDFE on one core: laying out and writing the PDF of a road manifest carrying 5,000 CT-e
// (the document list running over its pages), beside the report engine laying out and writing
// the same number of plain text lines in one band, in the same run. Goals: under 3 s and within
// twice the plain layout. Plain timings, the median of 5 rounds each.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "dfe/report/core/dfe_report_fortes.h"
#include "platform/report/report_engine.h"
#include "transport/mdfe/library/core/fx_mdfe.h"
#include "transport/mdfe/library/damdfe/core/damdfe_rl.h"
#include "transport/mdfe/library/xml/core/testing/mdfe_xml_exemplo.h"

namespace {

using namespace transport::mdfe;

template <class F>
double MedianaMs(F&& f) {
    std::vector<double> t;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer r;
        r.start();
        f();
        t.push_back(double(r.nsecsElapsed()) / 1e6);
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    teste::FusoHorarioPCN fuso;
    QTemporaryDir pasta;
    constexpr int kDocumentos = 5000;
    TFxMDFe fx;
    TFxMDFeDAMDFeRL damdfe;
    damdfe.SetFxMDFe(&fx);
    damdfe.SetPathPDF(pasta.path());
    TManifesto& item = fx.Manifestos().Add();
    TMDFe& m = item.MDFe();
    teste::PreencherManifesto(m);
    teste::PreencherDocumentos(m);
    m.infMDFe().Id = QStringLiteral("MDFe") + teste::kChaveMDFe;
    TinfMunDescargaCollectionItem& mun = m.infDoc().infMunDescarga().Items(0);
    for (int i = 1; i < kDocumentos; ++i)
        mun.infCTe().New().chCTe =
            QStringLiteral("352603112223330001815700100%1").arg(i + 1, 17, 10, QChar('0'));
    m.tot().qCTe = kDocumentos;

    const double leiaute = MedianaMs([&] { damdfe.ImprimirDAMDFePDF(&m); });
    TfrlDAMDFeRLRetrato f;
    f.fpMDFe = &m;
    f.fpDAMDFe = &damdfe;
    const int paginas = f.Preparar().PageCount();
    // The layout alone (the page-counting pass and the pages), without the PDF.
    const double paginacao = MedianaMs([&] { f.Preparar(); });
    // The plain floor: one plain line for each document (a line of the DAMDFE's list holds two),
    // in one detail band.
    const double simples = MedianaMs([&] {
        platform::report::ReportDefinition r;
        platform::report::DataBand b;
        b.dataset = QStringLiteral("linhas");
        b.detail.height = 3.5;
        b.detail.Add(platform::report::Element::Text(0, 0, 190, 3.5, QStringLiteral("[TEXTO]")));
        r.masters.push_back(b);
        auto ds = std::make_shared<platform::report::ReportDataset>(
            QStringLiteral("linhas"), QStringList{QStringLiteral("TEXTO")});
        for (int i = 0; i < kDocumentos; ++i)
            ds->AppendRow({QStringLiteral("CT-e          3526 0311 2223 3300 0181 5700 1000 0000 "
                                          "0000 0000 %1")
                               .arg(i)});
        platform::report::ReportData d;
        d.Add(ds);
        const platform::report::PreparedReport p = platform::report::PrepareReport(r, d);
        dfe::TRLPDFFilter filtro;
        filtro.FileName = pasta.filePath(QStringLiteral("simples.pdf"));
        dfe::TDFeReportFortes::GravarPDF({&p}, filtro);
    });
    std::printf(
        "DAMDFE de %d CT-e (%d páginas), leiaute e PDF: %.1f ms (meta 3000 ms e até o dobro do "
        "simples), dos quais o leiaute sem o PDF: %.1f ms; %d linhas simples em uma banda, "
        "leiaute e PDF: %.1f ms\n",
        kDocumentos, paginas, leiaute, paginacao, kDocumentos, simples);
    return 0;
}
