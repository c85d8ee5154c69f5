/*
 * Runs the Qt output against a real QPrinter redirected to a PDF file in a temporary folder, first
 * checking which settings the configuration changes and then reading the printed file back.
 */
#include "dfe/report/ui/saida_relatorios_qt.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/report/report_engine.h"
#include "platform/report/testing/test_app.h"

namespace dfe {
namespace {

TEST(SaidaRelatoriosQt, PrinterFollowsCopiesAndKeepsAnUnknownPrinter) {
    // Must come first, since a QPrinter cannot be created without an application object.
    platform::report::testing::EnsureApplication();
    QTemporaryDir dir;
    TSaidaRelatoriosQt saida;
    QPrinter& p = saida.Impressora();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(dir.filePath("saida.pdf"));
    // Two copies and no duplex differ from what the configuration asks for below, so any change
    // made despite a count of 0 would show.
    p.setCopyCount(2);
    p.setDuplex(QPrinter::DuplexNone);
    const QString nome = p.printerName();

    TFxDFeReport config;
    config.Impressora = "Impressora que não existe";
    config.FrenteVerso = true;
    config.SetNumCopias(0);  // nothing touched
    TSaidaRelatoriosQt::AjustarImpressora(p, config);
    EXPECT_EQ(p.copyCount(), 2);
    EXPECT_EQ(p.printerName(), nome);
    EXPECT_EQ(p.duplex(), QPrinter::DuplexNone);

    config.SetNumCopias(3);
    TSaidaRelatoriosQt::AjustarImpressora(p, config);
    EXPECT_EQ(p.copyCount(), 3);
    EXPECT_EQ(p.printerName(), nome);  // the unknown name leaves the current printer

    // The job prints through the printer (here its PDF output), no dialog asked.
    platform::report::ReportDefinition d;
    d.title.height = 10;
    d.title.Add(platform::report::Element::Text(0, 0, 60, 5, "Impresso"));
    const auto r = platform::report::PrepareReport(d, {});
    TRLReport primeiro;
    // The same report goes in twice, so the page total must be even however many pages one report
    // takes; the text check rules out an empty file.
    saida.Imprimir({&r, &r}, primeiro, config);
    EXPECT_EQ(platform::report::testing::PdfPageCount(dir.filePath("saida.pdf")) % 2, 0);
    EXPECT_TRUE(platform::report::testing::PdfText(dir.filePath("saida.pdf")).contains("Impresso"));
}

}  // namespace
}  // namespace dfe
