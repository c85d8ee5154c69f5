/*
 * Checks the shared frame of the fiscal prints against a recorded print output and real files.
 * Settings go from a config object into a report, a PDF filter, a logo box or a text style, and
 * the tests read back what changed. Printing, previewing and PDF writing start from pages already
 * prepared by the report engine, while the adjusted settings travel in a separate report object.
 * The installed print output is state shared by the whole program, so a test that replaces it has
 * to put it back.
 */
#include "dfe/report/core/dfe_report_fortes.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "dfe/base/core/dfe_exception.h"
#include "dfe/config/core/configuracoes.h"
#include "dfe/report/core/testing/saida_gravada.h"
#include "platform/report/report_engine.h"
#include "platform/report/testing/test_app.h"

namespace dfe {
namespace {

using platform::report::MeasureTextWidth;
using platform::report::TextStyle;

// Each test gets a fresh instance and so its own temporary folder, deleted with the fixture. The
// application is set up first because Qt's font functions need one before text is measured or
// painted. A failed assertion in SetUp keeps the test body from running, so no test works on an
// invalid folder.
class DFeReportFortes : public ::testing::Test {
protected:
    void SetUp() override {
        platform::report::testing::EnsureApplication();
        ASSERT_TRUE(dir_.isValid());
    }
    QTemporaryDir dir_;
};

// Runs the same two reports once with the preview on, its default, and once with it off. The
// second call passes no filter, since the filter serves the preview's saving of PDF files.
TEST_F(DFeReportFortes, AJobGoesToThePreviewOrThePrinterWithTheFirstReportAdjusted) {
    platform::report::ReportDefinition d;
    d.title.height = 10;
    d.title.Add(platform::report::Element::Text(0, 0, 50, 5, "Folha [Page#]/[TotalPages#]"));
    const platform::report::PreparedReport uma = platform::report::PrepareReport(d, {});
    const std::vector<platform::report::PreparedReport> relatorios{uma, uma};
    testing::SaidaGravada saida;
    TFxDFeReport config;
    config.MostraStatus = false;
    TRLReport primeiro;
    // Starts on, the opposite of MostraStatus, so the final check fails unless the setting was
    // really carried over.
    primeiro.ShowProgress = true;
    TRLPDFFilter filtro;
    TDFeReportFortes::ImprimirTrabalho(relatorios, primeiro, &filtro, config, "Titulo");
    config.MostraPreview = false;
    TDFeReportFortes::ImprimirTrabalho(relatorios, primeiro, nullptr, config, "Titulo");
    ASSERT_EQ(saida.trabalhos.size(), 2u);
    EXPECT_TRUE(saida.trabalhos[0].previa);
    EXPECT_EQ(saida.trabalhos[0].titulo, "Titulo");
    EXPECT_TRUE(saida.trabalhos[0].comFiltro);
    EXPECT_FALSE(saida.trabalhos[1].previa);
    for (const auto& t : saida.trabalhos) {
        ASSERT_EQ(t.relatorios.size(), 2u);
        // Looks at the second report: numbering starts again for each one, so it reads 1/1 and not
        // 2/2 although both are in one job.
        EXPECT_TRUE(t.relatorios[1].PageText(0).contains("Folha 1/1"));
    }
    EXPECT_FALSE(primeiro.ShowProgress);  // the settings reached the first report
}

TEST_F(DFeReportFortes, ReportFlagsAndMargins) {
    struct Caso {
        bool status, setup, preview;
        bool progresso, dialogo;
    };
    // Progress follows the status flag alone. The dialog needs setup on and preview off, so the
    // second row gives no dialog although setup is on.
    const Caso casos[] = {
        {true, true, false, true, true},
        {false, true, true, false, false},  // no dialog while the preview is on
        {true, false, false, true, false},
    };
    for (const Caso& c : casos) {
        TFxDFeReport config;
        config.MostraStatus = c.status;
        config.MostraSetup = c.setup;
        config.MostraPreview = c.preview;
        TRLReport report;
        TDFeReportFortes::AjustarReport(report, config);
        EXPECT_EQ(report.ShowProgress, c.progresso);
        EXPECT_EQ(report.PrintDialog, c.dialogo);
    }
    TFxDFeReport config;
    config.MargemSuperior = 3;
    // Zero is a real margin and must arrive as 0, not be replaced by the default of 6. The bottom
    // and right margins are left untouched to show the defaults 8 and 5.1 passing through.
    config.MargemEsquerda = 0;
    TRLReport report;
    TDFeReportFortes::AjustarMargem(report, config);
    EXPECT_DOUBLE_EQ(report.Layout.page.marginTop, 3);
    EXPECT_DOUBLE_EQ(report.Layout.page.marginBottom, 8);
    EXPECT_DOUBLE_EQ(report.Layout.page.marginLeft, 0);
    EXPECT_DOUBLE_EQ(report.Layout.page.marginRight, 5.1);
}

TEST_F(DFeReportFortes, PdfFilterFileRules) {
    TFxDFeReport config;
    config.MostraStatus = false;
    TRLPDFFilter filtro;
    EXPECT_EQ(filtro.DisplayName, "Documento PDF");
    EXPECT_EQ(filtro.DocumentInfo.creator, "Projeto Fx (Componente NF-e)");
    filtro.ShowProgress = true;
    TDFeReportFortes::AjustarFiltroPDF(filtro, config, "  nota.pdf ");
    // The name has no folder, so the program folder goes in front. PastaPrograma() is joined
    // without a separator because it already ends with one.
    EXPECT_EQ(filtro.FileName, PastaPrograma() + "nota.pdf");
    EXPECT_FALSE(filtro.ShowProgress);

    // Three folder levels are missing here, so the whole chain has to be created, not just the
    // last folder.
    const QString funda = dir_.filePath("a/b/c/nota.pdf");
    TDFeReportFortes::AjustarFiltroPDF(filtro, config, funda);
    EXPECT_EQ(filtro.FileName, funda);
    EXPECT_TRUE(QFileInfo(dir_.filePath("a/b/c")).isDir());

    // FAIL() records the failure and returns from the test, so the catch below sees just the
    // exception of the call itself. A name of blanks counts as empty after trimming.
    try {
        TDFeReportFortes::AjustarFiltroPDF(filtro, config, "   ");
        FAIL();
    } catch (const EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Erro ao gerar PDF. Arquivo não informado");
    }
    // A folder below a plain file cannot be created.
    QFile bloqueio(dir_.filePath("arquivo"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    // Keeps its final slash because the expected message quotes the folder with it.
    const QString pasta = dir_.filePath("arquivo/sub/");
    try {
        TDFeReportFortes::AjustarFiltroPDF(filtro, config, pasta + "nota.pdf");
        FAIL();
    } catch (const EFxDFeException& e) {
        EXPECT_EQ(e.Mensagem(), "Erro ao gerar PDF. Diretório: " + pasta + " não pode ser criado");
    }
}

TEST_F(DFeReportFortes, LogoFromFileFromBytesOrNone) {
    QImage imagem(12, 8, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    const QString arquivo = dir_.filePath("logo.png");
    ASSERT_TRUE(imagem.save(arquivo));
    // The same picture as PNG bytes in memory. The inner block destroys the buffer before the
    // bytes are used, and Latin-1 later turns each byte into one character of equal value, so the
    // binary data survives being held in a text.
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        imagem.save(&b, "PNG");
    }
    struct Caso {
        const char* nome;
        QString logo;
        bool carregou;
    };
    const Caso casos[] = {
        {"empty", "   ", false},
        {"file", arquivo, true},
        {"bytes in the text", QString::fromLatin1(png), true},
        {"neither file nor picture", "/nao/existe/logo.png", false},
    };
    for (const Caso& c : casos) {
        TRLImage logo;
        // Begins with a picture so that the failing cases prove it is emptied, not merely left
        // unset.
        logo.Picture = imagem;  // cleared first
        EXPECT_EQ(TDFeReportFortes::CarregarLogo(logo, c.logo), c.carregou) << c.nome;
        EXPECT_EQ(logo.Picture.isNull(), !c.carregou) << c.nome;
        if (c.carregou) {
            EXPECT_EQ(logo.Picture.size(), QSize(12, 8)) << c.nome;
        }
    }
}

TEST_F(DFeReportFortes, LogoPlacement) {
    TRLImage logo;
    logo.Top = 10;
    logo.Left = 20;
    logo.Height = 30;
    logo.Width = 40;
    TExpandeLogoMarcaConfig cfg;
    cfg.Dimensionar = true;
    cfg.Esticar = false;
    TDFeReportFortes::AjustarLogo(logo, cfg);  // all below 1: the box stays
    // The two flags are copied even though the box keeps its place and size.
    EXPECT_TRUE(logo.Scaled);
    EXPECT_FALSE(logo.Stretch);
    EXPECT_EQ(QRectF(logo.Left, logo.Top, logo.Width, logo.Height), QRectF(20, 10, 40, 30));
    // One value of at least 1 is enough to replace the whole box. The other three are then taken
    // as they are, zeros included, which gives left 0, top 0, width 5 and height 0.
    cfg.Largura = 5;
    TDFeReportFortes::AjustarLogo(logo, cfg);
    EXPECT_EQ(QRectF(logo.Left, logo.Top, logo.Width, logo.Height), QRectF(0, 0, 5, 0));
}

TEST_F(DFeReportFortes, FontShrinksUntilTheTextFits) {
    TextStyle fonte;
    fonte.family = "Arial";
    fonte.pointSize = 10;
    const QString texto = "3526 0112 3456 7800 0190 5500 1000 0001 2310 0000 1234";
    // The engine measures in millimetres and the function takes report units, hence the
    // conversion. The extra unit keeps rounding from making a text that just fits look too wide.
    const double largura = Unidades(MeasureTextWidth(fonte, texto)) + 1;
    TDFeReportFortes::DiminuirFonteSeNecessario(fonte, texto, largura, 6);
    EXPECT_DOUBLE_EQ(fonte.pointSize, 10);  // fits as it is
    TDFeReportFortes::DiminuirFonteSeNecessario(fonte, texto, largura * 0.75, 6);
    EXPECT_LT(fonte.pointSize, 10);
    EXPECT_LE(MeasureTextWidth(fonte, texto), Mm(largura * 0.75));
    // Undoes the last one-point step: if the text is too wide again, the shrinking stopped at the
    // first size that fits.
    fonte.pointSize += 1;
    EXPECT_GT(MeasureTextWidth(fonte, texto), Mm(largura * 0.75));  // the largest that fits
    // No size fits a width of 1 unit, about 0.26 mm, so the minimum decides where it ends. A
    // minimum of 0 is raised to 1, and the 7 used below stops the font at 7.
    TDFeReportFortes::DiminuirFonteSeNecessario(fonte, texto, 1, 0);
    EXPECT_DOUBLE_EQ(fonte.pointSize, 1);
    fonte.pointSize = 10;
    TDFeReportFortes::DiminuirFonteSeNecessario(fonte, texto, 1, 7);
    EXPECT_DOUBLE_EQ(fonte.pointSize, 7);
}

TEST_F(DFeReportFortes, SpacedTextIsTheWidestBelowTheWidth) {
    TextStyle fonte;
    fonte.family = "Courier New";
    fonte.pointSize = 10;
    const double largura = 300;
    const QString r = TDFeReportFortes::EspacejarTextoGrafico("A|B|C", largura, fonte);
    EXPECT_FALSE(r.contains('|'));
    EXPECT_TRUE(r.startsWith('A'));
    EXPECT_TRUE(r.endsWith('C'));
    EXPECT_LT(MeasureTextWidth(fonte, r), Mm(largura));
    // One blank more no longer fits; the blanks differ by at most one between marks.
    const qsizetype b = r.indexOf('B');
    // Blanks before and after B. In "A  B C", B is at index 3 and the size is 6, so there are 3 -
    // 1 = 2 before it and 6 - 2 - 3 = 1 after it.
    const qsizetype primeiro = b - 1;
    const qsizetype segundo = r.size() - 2 - b;
    EXPECT_LE(std::abs(primeiro - segundo), 1);
    // When the blanks do not divide evenly, the earlier mark gets the extra one.
    EXPECT_GE(primeiro, segundo);
    EXPECT_GE(MeasureTextWidth(fonte, r + " "), Mm(largura));
    // Without marks the text stays as it is.
    EXPECT_EQ(TDFeReportFortes::EspacejarTextoGrafico("ABC", largura, fonte), "ABC");
}

TEST_F(DFeReportFortes, WritesPdfToFileAndBytesWithItsInformation) {
    TRLReport report;
    report.Layout.name = "x";
    report.Layout.title.height = 10;
    report.Layout.title.Add(platform::report::Element::Text(0, 0, 50, 5, "Conteúdo"));
    const auto pronto = platform::report::PrepareReport(report.Layout, {});
    TRLPDFFilter filtro;
    filtro.DocumentInfo.title = "Título";
    filtro.FileName = dir_.filePath("x.pdf");
    // The job holds plain pointers, so the prepared report must outlive the call.
    TDFeReportFortes::GravarPDF({&pronto}, filtro);
    const QString info = platform::report::testing::RunTool("pdfinfo", {filtro.FileName});
    EXPECT_TRUE(info.contains("Título")) << qPrintable(info);
    // The test sets no creator; this text comes from the filter's constructor.
    EXPECT_TRUE(info.contains("Projeto Fx (Componente NF-e)")) << qPrintable(info);
    QByteArray bytes;
    // The filter still names the file, but this overload delivers the PDF in the byte array.
    TDFeReportFortes::GravarPDF({&pronto}, filtro, bytes);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
}

TEST_F(DFeReportFortes, PrintingWithoutAnOutputIsAClearError) {
    // Remembers the current output and restores it at the end for later tests. EXPECT_THROW goes
    // on after a failure, so the restoring line still runs, whereas an ASSERT would return before
    // it.
    TSaidaRelatorios* antes = TSaidaRelatorios::Instalada();
    TSaidaRelatorios::Instalar(nullptr);
    EXPECT_THROW(TSaidaRelatorios::Atual(), EFxDFeException);
    TSaidaRelatorios::Instalar(antes);
}

}  // namespace
}  // namespace dfe
