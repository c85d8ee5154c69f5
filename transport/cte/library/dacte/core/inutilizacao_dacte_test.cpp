/*
 * Tests the voiding sheet both as a prepared report and as a written PDF. The fixture fills one
 * authority reply, and each test changes the fields it needs before preparing again. Elements are
 * found by the names the form gives them, so renaming one there breaks the lookups here. The last
 * test goes through the print component and reads the file back with external PDF tools.
 */
#include "transport/cte/library/dacte/core/inutilizacao_dacte.h"

#include <gtest/gtest.h>

#include <QFile>

#include "dfe/webservice/core/dfe_comum.h"
#include "transport/cte/library/dacte/core/testing/carimbo_dacte_teste.h"
#include "transport/testing/dacte_teste.h"

namespace transport::teste {
namespace {

namespace rt = platform::report::testing;

// Holds a complete, homologated voiding of the numbers 15 to 20, ready for a form to print.
class InutilizacaoDACTe : public DACTeTeste {
protected:
    // The base set-up runs first, since the lines after it work on dacte_ and fx_.
    void SetUp() override {
        DACTeTeste::SetUp();
        CarimbarImpressao(dacte_);
        dfe::TinutDFe& i = fx_.InutCTe();
        // The digits after "ID" reappear as the start of the PDF's file name in the last test.
        i.ID = "ID35261122233300018157001000000015000000020";
        i.tpAmb = dfe::TFxTipoAmbiente::taProducao;
        dfe::TRetInutDFe& r = i.RetInutDFe;
        r.cUF = 35;
        r.ano = 26;
        r.Modelo = 57;
        r.Serie = 1;
        r.nNumIni = 15;
        r.nNumFin = 20;
        r.cStat = 102;
        r.xMotivo = "Inutilizacao de numero homologado";
        r.nProt = "135260000000321";
        r.dhRecbto = QDateTime(QDate(2026, 3, 4), QTime(11, 12, 13));
        r.xJust = "Numeracao pulada por falha do sistema emissor";
    }
    // Makes a new form for each report and gives it the pointers Preparar reads. The form stays in
    // form_ so that a test can look at it afterwards; the next call destroys it.
    PreparedReport Preparar(bool pdf = false) {
        form_ = std::make_unique<cte::TfrmCTeDAInutRLRetrato>();
        form_->fpDACTe = &dacte_;
        form_->fpInutCTe = &fx_.InutCTe();
        form_->fpRetangulosPDF = pdf;
        return form_->Preparar();
    }
    std::unique_ptr<cte::TfrmCTeDAInutRLRetrato> form_;
};

TEST_F(InutilizacaoDACTe, EveryBoxOfTheReply) {
    PreparedReport r = Preparar();
    ASSERT_EQ(r.PageCount(), 1);
    // A single frame shows that the detail was printed once, for one dataset row.
    EXPECT_EQ(Itens(r, 0, "rlb_03_Inutilizacao").size(), 1u);
    EXPECT_EQ(form_->RLInutilizacao.Title, "Inutilização");
    ConferirPagina(
        r, 0,
        {
            {"titulo1", "INUTILIZAÇÃO DE NUMERAÇÃO DO CT-E"},
            {"titulo2", "Não possui valor fiscal, simples representação do fato indicado abaixo."},
            {"titulo3", "CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA."},
            {"tituloInutilizacao", "INUTILIZAÇÃO DE NUMERAÇÃO"},
            {"orgao", "35"},
            {"ambiente", "PRODUÇÃO"},
            {"ano", "26"},
            {"modelo", "57"},
            {"serie", "1"},
            {"rotulo.numeracao", "NÚMERAÇÃO INUTILIZADA"},
            {"numeracao", "15 a 20"},
            {"status", "102 - Inutilizacao de numero homologado"},
            {"rotulo.protocolo", "Nº PROTOCOLO"},
            {"protocolo", "135260000000321 04/03/2026 11:12:13"},
            {"justificativa", "Numeracao pulada por falha do sistema emissor"},
            {"horaImpressao", "DATA E HORA DA IMPRESSÃO: 05/03/2026 08:09:10"},
            {"sistema", "Retaguarda - ANA"},
        });
    // The reply object is shared with the form by pointer, so the new environment shows up on the
    // next Preparar.
    fx_.InutCTe().tpAmb = dfe::TFxTipoAmbiente::taHomologacao;
    EXPECT_EQ(Texto(Preparar(), 0, "ambiente"), "HOMOLOGAÇÃO - SEM VALOR FISCAL");
}

// Covers the four combinations of system and user, including those where one is empty and the
// separator remains.
TEST_F(InutilizacaoDACTe, FooterSystemText) {
    struct Caso {
        const char *sistema, *usuario, *texto;
    };
    const Caso casos[] = {{"Retaguarda", "", "Retaguarda - "},
                          {"", "", "Desenvolvido por Projeto Fx"},
                          {"", "ANA", " - ANA"},
                          {"Retaguarda", "ANA", "Retaguarda - ANA"}};
    for (const Caso& c : casos) {
        dacte_.Sistema = c.sistema;
        dacte_.Usuario = c.usuario;
        EXPECT_EQ(Texto(Preparar(), 0, "sistema"), c.texto) << c.sistema << "/" << c.usuario;
    }
}

TEST_F(InutilizacaoDACTe, LongJustificationGrowsTheBlock) {
    const PreparedReport curto = Preparar();
    // Keeps the height of the short sheet as a plain number, to compare with the second report.
    const double alturaCurta = Item(curto, 0, "rlb_03_Inutilizacao")->rect.height();
    // A short justification leaves the block at its starting height of 220.
    EXPECT_NEAR(alturaCurta, dfe::Mm(220), 0.01);
    QStringList linhas;
    for (int i = 0; i < 40; ++i) {
        linhas << QString("Linha %1 da justificativa da inutilizacao").arg(i + 1);
    }
    // Forty lines cannot fit in the 110 units given to the text, so the element has to stretch and
    // take the band with it.
    fx_.InutCTe().RetInutDFe.xJust = linhas.join('\n');
    const PreparedReport longo = Preparar();
    const PreparedItem* bloco = Item(longo, 0, "rlb_03_Inutilizacao");
    const PreparedItem* just = Item(longo, 0, "justificativa");
    ASSERT_TRUE(bloco && just);
    // The margin of 20 makes sure of real growth and not a rounding difference.
    EXPECT_GT(bloco->rect.height(), alturaCurta + 20);
    // The frame must reach at least as low as the text; the 0.01 absorbs floating-point error.
    EXPECT_GE(bloco->rect.bottom() + 0.01, just->rect.bottom());
}

TEST_F(InutilizacaoDACTe, RectanglesTakeAPenOfOneInThePdf) {
    for (bool pdf : {false, true}) {
        const PreparedReport r = Preparar(pdf);
        int retangulos = 0;
        for (const PreparedItem& i : r.Page(0).items) {
            if (i.element->kind == platform::report::ElementKind::Rect) {
                ++retangulos;
                EXPECT_DOUBLE_EQ(i.element->penWidth, pdf ? dfe::Mm(1) : 0.2);
            }
        }
        // Two outer frames and eight value boxes make ten. Without this count the test would pass
        // on a page with no rectangles at all.
        EXPECT_GE(retangulos, 10);
    }
}

TEST_F(InutilizacaoDACTe, PdfNameAndMetadata) {
    dacte_.ImprimirINUTILIZACAOPDF();
    const QString arquivo =
        dir_.path() + "/35261122233300018157001000000015000000020-procInutCTe.pdf";
    // Stops the test here if the path differs, because everything below reads that file.
    ASSERT_EQ(dacte_.ArquivoPDF, arquivo);
    // Text taken from a PDF can differ in spacing, so it is normalised before the search.
    const QString texto = Normalizado(rt::PdfText(arquivo));
    for (const char* t :
         {"INUTILIZAÇÃO DE NUMERAÇÃO DO CT-E", "15 a 20", "102 - Inutilizacao de numero homologado",
          "135260000000321", "Retaguarda - ANA"}) {
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
    }
    QString info = rt::RunTool("pdfinfo", {arquivo});
    // 595 by 842 points is the A4 page in portrait.
    EXPECT_TRUE(info.contains("595 x 842 pts (A4)"));
    EXPECT_TRUE(info.contains("Projeto Fx (Componente CT-e)")) << info;
    // No CT-e was passed, so the metadata must not speak of one.
    EXPECT_FALSE(info.contains("Conhecimento"));
    // With a document the title and keywords are the document's.
    cte::TCTe& c = Carregar(3);
    // Writes to the same path again, so the tool has to be run once more to see the new metadata.
    dacte_.ImprimirINUTILIZACAOPDF(&c);
    info = rt::RunTool("pdfinfo", {arquivo});
    EXPECT_TRUE(info.contains("Inutilização - Conhecimento nº 000.000.003")) << info;
    EXPECT_TRUE(info.contains("Número:000.000.003")) << info;
}

}  // namespace
}  // namespace transport::teste
