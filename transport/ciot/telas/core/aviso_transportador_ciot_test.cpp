/*
 * Checks the notice on two levels: the prepared pages, read back item by item for their lines and
 * margins, and the jobs that reach the print output, recorded instead of printed. The second test
 * also exports a recorded job to PDF and reads its text back, so the path is followed from the
 * text to the file.
 */
#include "transport/ciot/telas/core/aviso_transportador_ciot.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "dfe/report/core/fx_dfe_report.h"
#include "dfe/report/core/testing/saida_gravada.h"
#include "platform/report/report_painter.h"
#include "platform/report/testing/test_app.h"
#include "transport/ciot/telas/core/ficha_ciot.h"

namespace transport {
namespace {

namespace rt = platform::report::testing;

// The notice's lines, in order, as the pages hold them.
QStringList Linhas(const platform::report::PreparedReport& r) {
    // Finds the lines by the element name "linha" given in the band, so renaming it there would
    // leave this list empty.
    QStringList linhas;
    for (int p = 0; p < r.PageCount(); ++p)
        for (const platform::report::PreparedItem& i : r.Page(p).items)
            if (i.element->name == QLatin1String("linha"))
                linhas << r.ItemText(i);
    return linhas;
}

TEST(AvisoTransportadorCIOT, TheTextLineByLineWithinTheMarginsAndOverThePages) {
    rt::EnsureApplication();
    // A short notice: one page, its breaks kept (CR LF of the stored message too).
    const QString texto = TextoAvisoTransportadorCIOT("CIOT 1 | CONFIRMADO", "P-9",
                                                      "Pague o pedágio.\r\nSegunda linha.");
    const platform::report::PreparedReport curto = PrepararAvisoTransportadorCIOT(texto);
    EXPECT_EQ(curto.Name(), "Aviso ao transportador");
    ASSERT_EQ(curto.PageCount(), 1);
    // Seven rows, two of them empty. The CR LF inside the message gives one break, with no empty
    // row between its two sentences.
    EXPECT_EQ(Linhas(curto),
              QStringList({"Aviso ao transportador", "", "CIOT 1 | CONFIRMADO", "Protocolo P-9", "",
                           QString::fromUtf8("Pague o pedágio."), "Segunda linha."}));

    // A long notice runs on over the pages, every line once and in order; a long line wraps
    // inside the margins.
    QStringList muitas;
    // At a height of 5 each, 120 lines need 600, more than one A4 page holds. The numbers in the
    // text reveal a lost, repeated or misplaced line.
    for (int i = 1; i <= 120; ++i)
        muitas << QString("Linha %1 do aviso").arg(i);
    muitas << QString("palavra ").repeated(60).trimmed();
    const platform::report::PreparedReport longo =
        PrepararAvisoTransportadorCIOT(muitas.join('\n'));
    EXPECT_GT(longo.PageCount(), 1);
    EXPECT_EQ(Linhas(longo), muitas);
    const platform::report::PageSetup& pagina = longo.Setup();
    for (int p = 0; p < longo.PageCount(); ++p)
        for (const platform::report::PreparedItem& i : longo.Page(p).items) {
            // The tolerance of 0.01 absorbs floating-point rounding in the positions.
            EXPECT_GE(i.rect.left(), pagina.marginLeft - 0.01);
            EXPECT_LE(i.rect.right(), pagina.width - pagina.marginRight + 0.01);
            EXPECT_LE(i.rect.bottom(), pagina.height - pagina.marginBottom + 0.01);
        }
    // The last item is the sixty-word line. A single line is 5 high, so a height above 8 means
    // that it wrapped.
    const platform::report::PreparedItem& ultima = longo.Page(longo.PageCount() - 1).items.back();
    EXPECT_GT(ultima.rect.height(), 8);  // wrapped on two lines or more
}

TEST(AvisoTransportadorCIOT, PrintedPreviewedAndSavedThroughTheDocumentsOutput) {
    rt::EnsureApplication();
    // Has to exist before the calls below, since it records the jobs they send to the output.
    dfe::testing::SaidaGravada saida;
    dfe::TFxDFeReport config;
    const QString texto = TextoAvisoTransportadorCIOT("CIOT 1", "P-9", "Pague o pedágio.");
    // The jobs are recorded in the order of the calls: index 0 is the direct print and index 1 the
    // preview.
    config.MostraPreview = false;
    ImprimirAvisoTransportadorCIOT(texto, config);
    config.MostraPreview = true;
    ImprimirAvisoTransportadorCIOT(texto, config);
    ASSERT_EQ(saida.trabalhos.size(), 2u);
    EXPECT_FALSE(saida.trabalhos[0].previa);
    EXPECT_TRUE(saida.trabalhos[1].previa);
    EXPECT_EQ(saida.trabalhos[1].titulo, "Aviso ao transportador");
    EXPECT_TRUE(saida.trabalhos[1].comFiltro);
    ASSERT_EQ(saida.trabalhos[0].relatorios.size(), 1u);
    // What the pages hold is what the PDF reads back.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString arquivo = dir.filePath("aviso.pdf");
    platform::report::ExportPdf(saida.trabalhos[0].relatorios[0], arquivo,
                                "Aviso ao transportador");
    const QString pdf = rt::PdfText(arquivo);
    for (const char* linha : {"Aviso ao transportador", "CIOT 1", "Protocolo P-9"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(linha))) << linha;
    EXPECT_TRUE(pdf.contains(QString::fromUtf8("Pague o pedágio.")));
}

}  // namespace
}  // namespace transport
