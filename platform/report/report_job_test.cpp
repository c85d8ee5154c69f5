/*
 * Takes prepared reports on to their output and checks what arrives there: joined jobs, PDF files,
 * a QPrinter and rendered images. Lines and LinesData build a report of known page count,
 * PrepareReport lays it out, and the painter functions write it to a temporary directory. The PDF
 * files are then read back with command line tools such as pdfinfo and pdftotext, so those must be
 * installed where the tests run. Other tests look at the prepared items directly, for backgrounds
 * and for bands or elements printed on chosen pages.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/report/report_engine.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "platform/report/ui/report_printing.h"

namespace platform::report {
namespace {

// A report of lines of 20 mm (13 to an A4 page), "Página X de Y" in the page footer.
ReportDefinition Lines(const QString& name, double width = 210, double height = 297) {
    // The name goes into the element texts as it is, so a bracket in it would be read as a
    // reference. On A4 the room for lines is 297 - 20 - 6 = 271 mm, which gives the 13 lines.
    ReportDefinition d;
    d.name = name;
    d.page.width = width;
    d.page.height = height;
    DataBand lines;
    lines.dataset = "L";
    lines.detail.height = 20;
    lines.detail.Add(Element::Text(0, 0, 100, 8, name + " linha [N]"));
    d.masters.push_back(lines);
    d.pageFooter.height = 6;
    d.pageFooter.Add(Element::Text(0, 0, 80, 5, name + " Página [Page#] de [TotalPages#]"));
    return d;
}

ReportData LinesData(int n) {
    // L and N are the names that Lines refers to; renaming them on one side alone would leave an
    // unknown reference.
    auto ds = std::make_shared<ReportDataset>("L", QStringList{"N"});
    for (int i = 1; i <= n; ++i) {
        ds->AppendRow({i});
    }
    ReportData data;
    data.Add(ds);
    return data;
}

// The fields of pdfinfo's answer.
QHash<QString, QString> PdfInfo(const QString& path) {
    QHash<QString, QString> out;
    for (const QString& line : testing::RunTool("pdfinfo", {path}).split('\n')) {
        // Splits at the first colon because values can hold colons of their own, as the keywords
        // tested below do. Lines without a colon, or starting with one, are dropped.
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) {
            out.insert(line.left(colon), line.mid(colon + 1).trimmed());
        }
    }
    return out;
}

// Gives each test its own temporary directory, which is removed with its files when the fixture is
// destroyed.
class ReportJob : public ::testing::Test {
protected:
    void SetUp() override {
        testing::EnsureApplication();
        // A fatal failure in SetUp keeps the test body from running, so Path is not used on a
        // missing directory.
        ASSERT_TRUE(dir_.isValid());
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

TEST_F(ReportJob, SeveralReportsInOneJobNumberTheirOwnPages) {
    // Three reports of 1, 2 and 1 pages.
    std::vector<PreparedReport> reports;
    reports.push_back(PrepareReport(Lines("A"), LinesData(1)));
    // 20 lines at 13 to a page make two pages, of 13 and 7 lines.
    reports.push_back(PrepareReport(Lines("B"), LinesData(20)));
    reports.push_back(PrepareReport(Lines("C", 297, 210), LinesData(1)));
    ASSERT_EQ(reports[1].PageCount(), 2);
    // The job holds plain pointers into reports, so that vector must not grow or go away while job
    // is in use; another push_back could move its elements.
    const std::vector<const PreparedReport*> job{&reports[0], &reports[1], &reports[2]};

    const PreparedReport joined = PreparedReport::Join(job);
    ASSERT_EQ(joined.PageCount(), 4);
    // The total belongs to the single report: B says 2 and not 4, the page count of the joined
    // job.
    const QStringList expected{"A Página 1 de 1", "B Página 1 de 2", "B Página 2 de 2",
                               "C Página 1 de 1"};
    for (int p = 0; p < 4; ++p) {
        EXPECT_TRUE(joined.PageText(p).contains(expected[p])) << p;
    }

    const QString pdf = Path("job.pdf");
    ExportPdf(job, pdf, PdfDocumentInfo{"Três", {}, {}, {}, {}});
    ASSERT_EQ(testing::PdfPageCount(pdf), 4);
    for (int p = 0; p < 4; ++p) {
        // The options -f and -l limit pdftotext to one page, counted from 1, and the dash sends
        // the text to standard output.
        const QString text = testing::RunTool(
            "pdftotext", {"-f", QString::number(p + 1), "-l", QString::number(p + 1), pdf, "-"});
        EXPECT_TRUE(text.contains(expected[p])) << p << qPrintable(text);
    }
    // The landscape report keeps its own page size.
    const QString info = testing::RunTool("pdfinfo", {"-f", "4", "-l", "4", pdf});
    // 297 mm is 841.9 points and 210 mm is 595.3, shown as 842 x 595. A page left in A4 portrait
    // would have the two swapped.
    EXPECT_TRUE(info.contains(QRegularExpression("Page +4 size: +842 x 595 pts")))
        << qPrintable(info);

    // The same job through a printer writing PDF.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("impresso.pdf"));
    PrintReports(job, printer);
    EXPECT_EQ(testing::PdfPageCount(Path("impresso.pdf")), 4);
}

TEST_F(ReportJob, DocumentInformationReadsBackWithAccents) {
    const PreparedReport r = PrepareReport(Lines("A"), LinesData(1));
    const PdfDocumentInfo info{"DANFE - Nota fiscal nº 000.000.123", "Autor do relatório",
                               "Criador (componente)", "Assunto",
                               "Número:000.000.123; Data de emissão: 05/01/2026"};
    const QString pdf = Path("info.pdf");
    // Passing a PdfDocumentInfo selects the overload for jobs, which goes through
    // WithPdfDocumentInfo; the overload with a title does not.
    ExportPdf({&r}, pdf, info);
    const auto out = PdfInfo(pdf);
    EXPECT_EQ(out.value("Title"), info.title);
    EXPECT_EQ(out.value("Author"), info.author);
    EXPECT_EQ(out.value("Creator"), info.creator);
    EXPECT_EQ(out.value("Subject"), info.subject);
    EXPECT_EQ(out.value("Keywords"), info.keywords);
    EXPECT_EQ(testing::PdfPageCount(pdf), 1);
    EXPECT_TRUE(testing::PdfText(pdf).contains("A linha 1"));
    EXPECT_THROW(WithPdfDocumentInfo("not a pdf", info), ReportError);
}

TEST_F(ReportJob, BackgroundPrintsOnTheChosenPagesBehindTheBands) {
    ReportDefinition d = Lines("A");
    QImage mark(10, 10, QImage::Format_RGB32);
    mark.fill(Qt::gray);
    d.background.Add(Element::Picture(50, 100, 90, 60, mark));
    d.background.Add(Element::Text(0, 0, 60, 5, "fundo"));
    // Page() counts from 1 while the loop below counts from 0, so the page left out here is p ==
    // 1.
    d.background.printWhen = [](const BandContext& c) { return c.Page() != 2; };
    const PreparedReport r = PrepareReport(d, LinesData(30));
    ASSERT_EQ(r.PageCount(), 3);
    for (int p = 0; p < 3; ++p) {
        const auto& items = r.Page(p).items;
        ASSERT_FALSE(items.empty());
        // The first item matters because PaintPage draws in list order: what comes first lies
        // behind the rest.
        const bool marked = items.front().element->kind == ElementKind::Picture;
        EXPECT_EQ(marked, p != 1) << p;
        if (marked) {
            // Drawn first, from the margin corner, not moving the bands.
            EXPECT_EQ(items.front().rect, QRectF(60, 110, 90, 60));
            EXPECT_EQ(r.ItemText(items[1]), "fundo");
        }
    }
    // The first band still starts at the top margin.
    EXPECT_EQ(r.Find("A linha 1").page, 0);
    const auto hit = r.Find("A linha 1");
    EXPECT_DOUBLE_EQ(r.Page(hit.page).items[static_cast<size_t>(hit.item)].rect.top(), 10);
}

TEST_F(ReportJob, RotatedTextPaintsAlongItsColumnAndMeasuresInEngineMetrics) {
    ReportDefinition d;
    d.name = "R";
    d.title.height = 60;
    // The box is 6 mm wide and 50 mm tall, so the rotated word has 50 mm for its length.
    // Unrotated, it would run out of the narrow column.
    d.title.Add(Element::Text(0, 0, 6, 50, "DESTINATÁRIO").Rotated(90).Align(HAlign::Center));
    const PreparedReport r = PrepareReport(d, {});
    const QImage page = RenderPage(r, 0, 96);
    // Ink only inside the tall narrow column (10..16 mm by 10..60 mm at 96 dpi).
    int inside = 0, outside = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            // Pixels darker than mid grey count as ink, so faint antialiased edges are ignored.
            // The bounds below also allow 0.5 mm, about two pixels at 96 dpi.
            if (qGray(page.pixel(x, y)) < 128) {
                const double xm = x * 25.4 / 96, ym = y * 25.4 / 96;
                (xm >= 9.5 && xm <= 16.5 && ym >= 9.5 && ym <= 60.5 ? inside : outside)++;
            }
        }
    }
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
    const QString pdf = Path("r.pdf");
    ExportPdf(r, pdf);
    EXPECT_TRUE(testing::PdfText(pdf).contains("DESTINATÁRIO"));

    TextStyle style;
    style.family = "Arial";
    style.pointSize = 10;
    const double one = MeasureTextWidth(style, "MMMM");
    // Width must grow in step with text length and point size; rounding to whole pixels or hinted
    // glyphs would break the 0.01 mm tolerance.
    EXPECT_NEAR(MeasureTextWidth(style, "MMMMMMMM"), 2 * one, 0.01);
    style.pointSize = 20;
    EXPECT_NEAR(MeasureTextWidth(style, "MMMM"), 2 * one, 0.01);
    // The opening bracket is doubled, and the closing one stays as it is.
    EXPECT_EQ(LiteralText("[Page#] a[b]"), "[[Page#] a[[b]");
}

TEST_F(ReportJob, FooterOfThePagesItPrintsOnAndElementsByPage) {
    ReportDefinition d = Lines("A");
    // Drops the footer set by Lines, so that its page number element does not stay in the new one.
    d.pageFooter = Band{};
    d.pageFooter.height = 100;  // a tall footer on page 1 only
    d.pageFooter.Add(Element::Text(0, 0, 80, 5, "rodapé"));
    d.pageFooter.printWhen = [](const BandContext& c) { return c.Page() == 1; };
    Element primeira = Element::Text(0, 10, 80, 5, "só na primeira");
    // Two elements share one spot under conditions that exclude each other, so a page shows one or
    // the other.
    primeira.printWhen = [](const BandContext& c) { return c.Page() == 1; };
    Element seguintes = Element::Text(0, 10, 80, 5, "continuação");
    seguintes.printWhen = [](const BandContext& c) { return c.Page() > 1; };
    d.pageHeader.height = 20;
    d.pageHeader.Add(primeira);
    d.pageHeader.Add(seguintes);
    // Page 1: 297 - 10 - 100 - 10 - 20 = 157 mm for lines of 20: 7 lines; page 2 without the
    // footer takes 12 more.
    const PreparedReport r = PrepareReport(d, LinesData(19));
    // 7 + 12 = 19 lines fill both pages exactly. If page 2 still reserved the 100 mm footer, it
    // would hold 7 lines and a third page would follow.
    ASSERT_EQ(r.PageCount(), 2);
    int linhas1 = 0;
    for (const PreparedItem& item : r.Page(0).items) {
        linhas1 += r.ItemText(item).startsWith("A linha") ? 1 : 0;
    }
    EXPECT_EQ(linhas1, 7);
    EXPECT_TRUE(r.PageText(0).contains("rodapé"));
    EXPECT_FALSE(r.PageText(1).contains("rodapé"));
    EXPECT_TRUE(r.PageText(0).contains("só na primeira"));
    EXPECT_FALSE(r.PageText(0).contains("continuação"));
    EXPECT_TRUE(r.PageText(1).contains("continuação"));
    EXPECT_FALSE(r.PageText(1).contains("só na primeira"));
    EXPECT_TRUE(r.PageText(1).contains("A linha 19"));
}

}  // namespace
}  // namespace platform::report
