/*
 * Builds reports in memory, writes them as PDF, printer output, image or spreadsheet, and compares
 * the results with figures worked out in the tests. A ReportDefinition and a ReportData go through
 * PrepareReport, and the exporters read the PreparedReport it returns. Finished files are read
 * back with outside programs (pdfinfo, unzip and the like), which must be present where the tests
 * run, while bars and pictures are checked by pixel in the image from RenderPage.
 */
#include <gtest/gtest.h>

#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/customer_fixture.h"
#include "platform/report/testing/test_app.h"
#include "platform/report/ui/report_printing.h"
#include "platform/report/xlsx_export.h"

namespace platform::report {
namespace {

using testing::CustomerData;
using testing::CustomerReport;

// GoogleTest builds a new fixture for each test, so no two tests share the folder, and
// QTemporaryDir deletes it with its files when the fixture goes.
class ReportExport : public ::testing::Test {
protected:
    void SetUp() override {
        testing::EnsureApplication();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its folder.
        ASSERT_TRUE(dir_.isValid());
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(ReportExport, PdfHasEveryPageWithItsTexts) {
    ReportData data = CustomerData(120, 25);
    // The value looks like a template, but a variable's text must reach the page unread: brackets
    // and braces are expected back unchanged.
    data.variables["Titulo"] = "Clientes [Page#] {filtro}";
    const PreparedReport r = PrepareReport(CustomerReport(), data);
    const QString pdf = Path("clientes.pdf");
    ExportPdf(r, pdf);
    EXPECT_EQ(testing::PdfPageCount(pdf), r.PageCount());
    const QString info = testing::RunTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains("(A4)")) << qPrintable(info);
    const QString text = testing::PdfText(pdf);
    for (int p = 1; p <= r.PageCount(); ++p) {
        EXPECT_TRUE(text.contains(QString("Página %1 de %2").arg(p).arg(r.PageCount()))) << p;
    }
    EXPECT_TRUE(text.contains("MERCADO EXEMPLO LTDA"));
    EXPECT_TRUE(text.contains("Clientes [Page#] {filtro}"));
    EXPECT_TRUE(text.contains("(11) 3333.4407"));
    // The figures fit a limit of 1000.5 times the customer's number: 120 gives 120,060, and 1 to
    // 120 add up to 7260, which gives 7,263,630.
    EXPECT_TRUE(text.contains("120.060,00"));    // limit of customer 120
    EXPECT_TRUE(text.contains("7.263.630,00"));  // report total
    // Pages follow one another: page 2 holds the text of the second page.
    const QString second = testing::RunTool("pdftotext", {"-f", "2", "-l", "2", pdf, "-"});
    EXPECT_TRUE(second.contains(QString("Página 2 de %1").arg(r.PageCount())));
    // The title belongs to page 1, so finding its text here would mean a repeated title or the
    // wrong page.
    EXPECT_FALSE(second.contains("MERCADO EXEMPLO LTDA"));
}

// A receipt roll: one page as tall as its rows, the footer right under them, whatever the
// number of rows; the PDF page takes that height.
TEST_F(ReportExport, EndlessPageIsAsTallAsItsContent) {
    ReportDefinition def;
    def.page.width = 80;
    def.page.height = 297;  // ignored on an endless page
    def.page.marginLeft = 1;
    def.page.marginRight = 7;
    def.page.marginTop = 2;
    def.page.marginBottom = 5;
    def.page.endless = true;
    def.title.height = 10;
    def.title.Add(Element::Text(0, 0, 70, 5, "Recibo"));
    def.pageFooter.height = 6;
    def.pageFooter.Add(Element::Text(0, 0, 70, 5, "Fim [Page#]/[TotalPages#]"));
    DataBand band;
    band.dataset = "Linhas";
    band.detail.height = 8;
    band.detail.Add(Element::Text(0, 0, 70, 5, "Linha [N]"));
    def.masters.push_back(band);
    // With 3 rows the page is 47 mm tall and with 60 it is 503 mm, beyond the 297 set above, so
    // the second pass shows that neither a page break nor the fixed height applies.
    for (const int linhas : {3, 60}) {
        ReportData data;
        auto rows = std::make_shared<ReportDataset>("Linhas", QStringList{"N"});
        for (int i = 1; i <= linhas; ++i) {
            rows->AppendRow({i});
        }
        data.Add(rows);
        const PreparedReport r = PrepareReport(def, data);
        ASSERT_EQ(r.PageCount(), 1) << linhas;
        // 2 top + 10 title + 8 per row, then the 6 mm footer and the 5 mm bottom margin.
        const double alto = 2 + 10 + 8.0 * linhas + 6 + 5;
        EXPECT_DOUBLE_EQ(r.PageHeight(0), alto) << linhas;
        bool rodape = false;
        for (const PreparedItem& item : r.Page(0).items) {
            if (r.ItemText(item) == "Fim 1/1") {
                rodape = true;
                EXPECT_DOUBLE_EQ(item.rect.top(), 2 + 10 + 8.0 * linhas);
            }
        }
        // Without this flag the loop would pass even if no footer had been printed.
        EXPECT_TRUE(rodape) << linhas;
        const QString pdf = Path(QString("bobina%1.pdf").arg(linhas));
        ExportPdf(r, pdf);
        const QString info = testing::RunTool("pdfinfo", {pdf});
        // Points: 80 mm wide, the content's height tall.
        const QRegularExpression tamanho(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)");
        const auto m = tamanho.match(info);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(info);
        // A point is 1/72 inch, so 80 mm is about 226.8 points and the 47 mm page about 133.2
        // points tall; the margin of 1 point allows for rounding.
        EXPECT_NEAR(m.captured(1).toDouble(), 80 / 25.4 * 72, 1.0);
        EXPECT_NEAR(m.captured(2).toDouble(), alto / 25.4 * 72, 1.0) << linhas;
        EXPECT_TRUE(testing::PdfText(pdf).contains(QString("Linha %1").arg(linhas)));
        // At 25.4 dots per inch one pixel is one millimetre, so the images are 47 and 503 pixels
        // high.
        EXPECT_EQ(RenderPage(r, 0, 25.4).height(), static_cast<int>(alto + 0.5));
    }
}

TEST_F(ReportExport, PrintsThroughAPdfPrinterWithItsPageRange) {
    const PreparedReport r = PrepareReport(CustomerReport(), CustomerData(120, 25));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString all = Path("impressao.pdf");
    printer.setOutputFileName(all);
    PrintReport(r, printer);
    EXPECT_EQ(testing::PdfPageCount(all), r.PageCount());

    QPrinter range(QPrinter::HighResolution);
    range.setOutputFormat(QPrinter::PdfFormat);
    const QString some = Path("paginas.pdf");
    range.setOutputFileName(some);
    // QPrinter merely stores the range; PrintReport has to pick the pages itself. Page 2 must
    // still show the full report's page count, not the 2 pages printed.
    range.setPrintRange(QPrinter::PageRange);
    range.setFromTo(2, 3);
    PrintReport(r, range);
    EXPECT_EQ(testing::PdfPageCount(some), 2);
    EXPECT_TRUE(testing::PdfText(some).contains(QString("Página 2 de %1").arg(r.PageCount())));
}

TEST_F(ReportExport, PaintsBarcodesAndPictures) {
    ReportDefinition def;
    def.title.height = 60;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    def.title.Add(Element::Picture(0, 0, 40, 20, logo));
    // The 44 digits take 4 narrow units to start, 22 pairs of 18 and 5 to stop, 405 in total, with
    // wide bars three times the narrow ones.
    def.title.Add(Element::Barcode(0, 25, 103, 13, BarcodeType::Interleaved2of5, "[Codigo]"));
    def.title.Add(Element::Barcode(120, 25, 30, 30, BarcodeType::QrCode, "[Codigo]"));
    ReportData data;
    data.variables["Codigo"] = "23797926700000123451234567890123456789012345";
    const PreparedReport r = PrepareReport(def, data);
    const QImage page = RenderPage(r, 0, 300);
    // Takes millimetres from the band's corner: the 10 added is the default left and top margin,
    // and 300 / 25.4 turns millimetres into pixels at 300 dpi.
    auto px = [&](double xMm, double yMm) {
        return page.pixelColor(static_cast<int>((10 + xMm) * 300 / 25.4),
                               static_cast<int>((10 + yMm) * 300 / 25.4));
    };
    EXPECT_EQ(px(20, 10), QColor(Qt::blue));
    // 405 narrow units over 103 mm: the start code's first bar, then its first space.
    EXPECT_EQ(px(0.127, 30), QColor(Qt::black));
    // One unit is 103 / 405 = 0.254 mm, so 0.127 is the middle of the first bar and 0.381 the
    // middle of the space after it.
    EXPECT_EQ(px(0.381, 30), QColor(Qt::white));
    EXPECT_EQ(px(120.3, 25.3), QColor(Qt::black));  // QR finder pattern corner
    EXPECT_EQ(px(60, 50), QColor(Qt::white));
    const QString pdf = Path("codigos.pdf");
    ExportPdf(r, pdf);
    EXPECT_EQ(testing::PdfPageCount(pdf), 1);
}

TEST_F(ReportExport, LinearBarcodeKeepsItsQuietZonesInsideItsRectangle) {
    const QString chave = "35260312345678000190550010000000101123456780";
    const int modulos = EncodeBarcode(BarcodeType::Code128, chave).Width();
    ReportDefinition def;
    def.title.height = 40;
    def.title.Add(Element::Barcode(0, 0, 100, 10, BarcodeType::Code128, chave).QuietZone(10));
    def.title.Add(Element::Barcode(0, 20, 100, 10, BarcodeType::Code128, chave));
    const PreparedReport r = PrepareReport(def, ReportData());
    const QImage page = RenderPage(r, 0, 300);
    // The first and last dark columns (millimetres from the rectangle's left) on a line.
    auto barras = [&](double yMm) {
        const int y = static_cast<int>((10 + yMm) * 300 / 25.4);
        int primeira = -1, ultima = -1;
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 128) {
                primeira = primeira < 0 ? x : primeira;
                ultima = x;
            }
        }
        // The right edge lies one past the last dark pixel, hence the + 1, and the 10 takes the
        // page margin off again. A line without dark pixels gives about -10 twice, which fails the
        // checks.
        return std::pair{primeira * 25.4 / 300 - 10, (ultima + 1) * 25.4 / 300 - 10};
    };
    const double pixel = 25.4 / 300;
    // The 20 light modules share the 100 mm with the symbol's own. If it had 280 modules, one
    // would be 100 / 300 = 0.33 mm wide and the bars would run from 3.3 to 96.7 mm.
    const double modulo = 100.0 / (modulos + 20);
    const auto [inicio, fim] = barras(5);
    EXPECT_NEAR(inicio, 10 * modulo, pixel);
    EXPECT_NEAR(fim, 100 - 10 * modulo, pixel);
    // Without a quiet zone the bars fill the rectangle, as before.
    const auto [inicioSem, fimSem] = barras(25);
    EXPECT_NEAR(inicioSem, 0, pixel);
    EXPECT_NEAR(fimSem, 100, pixel);
}

TEST_F(ReportExport, XlsxHoldsTheDataRowsWithNumbersAsNumbers) {
    const PreparedReport r = PrepareReport(CustomerReport(), CustomerData(7, 3));
    const QString xlsx = Path("clientes.xlsx");
    ExportXlsx(r, xlsx);
    // An xlsx file is a zip archive with numbers in the sheet and these texts in the shared string
    // table, so the two parts are checked separately.
    const QString sheet = testing::RunTool("unzip", {"-p", xlsx, "xl/worksheets/sheet1.xml"});
    const QString strings = testing::RunTool("unzip", {"-p", xlsx, "xl/sharedStrings.xml"});
    ASSERT_FALSE(sheet.isEmpty());
    // The column header once (page header bands are left out, the group header is a row),
    // then details, group footers and the summary: 3 groups of header + rows + footer.
    EXPECT_FALSE(strings.contains("Nome do Cliente"));
    EXPECT_TRUE(strings.contains("Grupo: GRUPO 01"));
    EXPECT_TRUE(strings.contains("CLIENTE 7"));
    EXPECT_TRUE(strings.contains("(11) 3333.4407"));
    EXPECT_FALSE(strings.contains("MERCADO EXEMPLO LTDA"));  // title left out
    EXPECT_EQ(sheet.count("<row "), 3 + 7 + 3 + 1);
    EXPECT_TRUE(sheet.contains("<v>7003.5</v>"));  // customer 7's limit, a number
    EXPECT_TRUE(sheet.contains("<v>28014</v>"));   // report total
    EXPECT_TRUE(sheet.contains("<v>7</v>"));       // code as a number
    // Dates as serial numbers: 08/12/2026 is day 46364.
    EXPECT_TRUE(sheet.contains("<v>46364</v>")) << qPrintable(sheet.left(2000));
    // The folder does not exist, so the file cannot be created, and the failure must surface as a
    // ReportError.
    EXPECT_THROW(ExportXlsx(r, Path("nao/existe/x.xlsx")), ReportError);
}

TEST(SpreadsheetFormat, TranslatesDelphiFormats) {
    // Delphi takes a comma before the digits as the thousands switch, whereas a spreadsheet wants
    // it between digit places.
    EXPECT_EQ(SpreadsheetFormat(",#0.00", false), "#,##0.00");
    EXPECT_EQ(SpreadsheetFormat("#,##0.00", false), "#,##0.00");
    EXPECT_EQ(SpreadsheetFormat("00000", false), "00000");
    EXPECT_EQ(SpreadsheetFormat("#0.000", false), "0.000");
    EXPECT_EQ(SpreadsheetFormat("", false), "General");
    // Minutes are nn in Delphi but mm in a spreadsheet, which tells them from months by the hours
    // beside them.
    EXPECT_EQ(SpreadsheetFormat("dd/mm/yyyy hh:nn", true), "dd/mm/yyyy hh:mm");
}

}  // namespace
}  // namespace platform::report
