/*
 * Checks the landscape DANFE layout against sample notes, both as a printed PDF and as a prepared
 * report whose named elements can be measured. Each test sets options on the fixture's danfe_,
 * prepares a form with Preparar and then reads the layout's choices from Decidido() and the
 * element positions from the report, so Preparar has to run before either is read. Page positions
 * are in millimetres, while the layout's own numbers are units that Mm() converts before
 * comparing. Options changed on danfe_ are put back at the end of a test by hand.
 */
#include "dfe/nfe/danfe/core/danfe_paisagem.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/danfe/core/testing/danfe_teste.h"
#include "dfe/nfe/model/core/nfe.h"
#include "dfe/util/core/dfe_util.h"
#include "platform/report/barcode.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe {
namespace {

namespace rt = platform::report::testing;
using testing::Normalizado;
using testing::NotaAutorizada;

// A note of 120 items with complementary information too long for page 1.
TNFe NotaLonga() {
    TNFe n = NotaAutorizada();
    // The two overflows are separate: 120 items carry the grid past page 1, and the 4000 words
    // leave text for a continuation after the items. The page tests need both.
    testing::ItensNumerados(n, 120);
    const QString palavras = testing::Palavras(4000);
    n.InfAdic.infCpl = palavras.trimmed();
    return n;
}

using DANFePaisagem = testing::DANFeLeiauteTeste<TFxTipoImpressao::tiPaisagem>;

// Goes the whole way through ImprimirDANFEPDF and reads the text back from the PDF file, then
// repeats the status check on a prepared report, where single elements can be looked up.
TEST_F(DANFePaisagem, PrintedThroughTheComponentWithItsLandscapeTexts) {
    TNFe n = NotaAutorizada();
    danfe_.ImprimirDANFEPDF(&n);
    const QString texto = Normalizado(rt::PdfText(danfe_.ArquivoPDF));
    // Expected and printed texts both go through Normalizado, so they are compared in the same
    // form.
    for (const QString& p :
         QStringList{"DANFE",
                     "DOCUMENTO AUXILIAR DA",
                     "NOTA FISCAL ELETRÔNICA",
                     "0 - ENTRADA",
                     "1 - SAÍDA",
                     "Nº 000.000.010",
                     "SÉRIE 1",
                     "FL. 1/1",
                     "CHAVE DE ACESSO",
                     "3526 0312 3456 7800 0190 5500 1000 0000 1011 2345 6780",
                     "Consulta de autenticidade no portal nacional da NF-e",
                     "www.nfe.fazenda.gov.br/portal ou no site da Sefaz autorizadora",
                     "PROTOCOLO DE AUTORIZAÇÃO DE USO",
                     "135260000000123 02/03/2026 12:30:00",
                     "INSCRIÇÃO ESTADUAL DO SUBST. TRIB.",
                     "NOME / RAZÃO SOCIAL",
                     "BASE CÁLC. ICMS SUBSTITUIÇÃO",
                     "VALOR DO ICMS SUBSTITUIÇÃO",
                     "OUTRAS DESPESAS ACESSÓRIAS",
                     "VALOR TOTAL DA NOTA",
                     "DADOS DO PRODUTO / SERVIÇOS",
                     "INFORMAÇÕES COMPLEMENTARES",
                     "RESERVADO AO FISCO",
                     "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR",
                     "DATA DE RECEBIMENTO"}) {
        EXPECT_TRUE(texto.contains(Normalizado(p))) << qPrintable(p);
    }
    // These two are the portrait wordings: that layout pads the series to three digits and writes
    // "Autorizadora" with a capital. Finding either here would mean the portrait texts had leaked
    // in.
    EXPECT_FALSE(texto.contains("SÉRIE 001"));
    EXPECT_FALSE(texto.contains("ou no site da Sefaz Autorizadora"));
    // Status rules are the portrait layout's.
    TNFe c = NotaAutorizada();
    // Status 101 alone turns the note into a cancelled one: banner text, protocol title and the
    // banner element all follow from it.
    c.procNFe.cStat = "101";
    TfrlDANFeRLPaisagem form;
    const PreparedReport r = Preparar(c, form);
    EXPECT_EQ(form.Decidido().textoStatus, "NF-e CANCELADA");
    EXPECT_EQ(form.Decidido().tituloProtocolo.toStdString(),
              "PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO");
    EXPECT_NE(Item(r, 0, "faixa"), nullptr);
}

// Compares page 1, which gives 73 units of its width to the stub strip, with page 2, which has no
// strip. Both stub positions are run because the strip moves the bands' left edge in just one of
// them.
TEST_F(DANFePaisagem, LaterPagesTakeTheRoomOfTheStubStrip) {
    for (TPosRecibo pos : {TPosRecibo::prCabecalho, TPosRecibo::prRodape}) {
        TNFe n = NotaLonga();
        danfe_.PosCanhoto = pos;
        TfrlDANFeRLPaisagem form;
        const PreparedReport r = Preparar(n, form);
        // Three pages at least, so that the loop over later pages covers more than the page that
        // the detailed comparison uses.
        ASSERT_GE(r.PageCount(), 3);
        const double w = Mm(form.Decidido().larguraFaixas);
        ASSERT_NEAR(w, Mm(73), 1e-9);
        // The strip on page 1 only, at the left or (prRodape) the right edge.
        const PreparedItem* canhoto = Item(r, 0, "canhotoMoldura");
        ASSERT_NE(canhoto, nullptr);
        const double margem = r.Setup().marginLeft;
        // In landscape prRodape means the right edge of the page and the other position the left
        // edge.
        if (pos == TPosRecibo::prRodape) {
            EXPECT_NEAR(canhoto->rect.right(), r.Setup().width - r.Setup().marginRight, 1e-6);
        } else {
            EXPECT_NEAR(canhoto->rect.left(), margem, 1e-6);
        }
        // Left edge of the bands on page 1. A strip at the left pushes them right by w; a strip at
        // the right leaves them at the margin, where they also start on later pages.
        const double banda = pos == TPosRecibo::prRodape ? margem : margem + w;
        EXPECT_NEAR(Item(r, 0, "caixaChave")->rect.left(), banda + Mm(610), 1e-6);
        for (int p = 1; p < r.PageCount(); ++p) {
            EXPECT_EQ(Item(r, p, "canhotoMoldura"), nullptr) << p;
            EXPECT_FALSE(r.PageText(p).contains("RECEBEMOS DE")) << p;
            EXPECT_FALSE(r.PageText(p).contains("RESERVADO AO FISCO")) << p;
            EXPECT_TRUE(r.PageText(p).contains("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS")) << p;
        }
        // Page 2: the key box, the nature frame, the item titles, description and rows wider
        // by the strips' width; the barcode and the status shifted by half of it.
        const auto compara = [&](const QString& nome, double desloca, double alarga) {
            // Finds the element of the same name on both pages. A failed ASSERT leaves this lambda
            // alone, so the remaining names are still compared.
            const PreparedItem* a = Item(r, 0, nome);
            const PreparedItem* b = Item(r, 1, nome);
            ASSERT_TRUE(a && b) << qPrintable(nome);
            // The page 1 position is first moved from its band edge to the margin, so the strip's
            // own offset drops out. With the strip at the left, the key box stands at margin + 73
            // + 610 units on page 1 and margin + 610 on page 2: a shift of 0.
            EXPECT_NEAR(b->rect.left() - (a->rect.left() - banda + margem), desloca, 1e-6)
                << qPrintable(nome);
            EXPECT_NEAR(b->rect.width() - a->rect.width(), alarga, 1e-6) << qPrintable(nome);
        };
        compara("caixaChave", 0, w);
        compara("molduraNatureza", 0, w);
        compara("itensMoldura", 0, w);
        compara("tituloDescricao", 0, w);
        compara("DESC", 0, w);
        compara("bordaItem", 0, w);
        // The description column takes all the extra width, so columns to its right keep their
        // width and move by the full strip.
        compara("tituloNCM", w, 0);
        compara("NCM", w, 0);
        // Half of 73 with the fraction dropped: the expected shift is 36 units, not 36.5, and the
        // tolerance would not hide the difference.
        compara("codigoBarras", Mm(36), 0);
        compara("chave", Mm(36), 0);
        // The complementary information continues on a later page, headed by the item titles.
        ASSERT_FALSE(form.Decidido().continuacao.isEmpty());
        const QString ultima = r.PageText(r.PageCount() - 1);
        EXPECT_TRUE(ultima.contains("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"));
        EXPECT_TRUE(ultima.contains("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS"));
        // The continuation text is widened like the grid: 960 + 73 = 1033 units.
        EXPECT_NEAR(Item(r, r.PageCount() - 1, "continuacao")->rect.width(), Mm(960) + w, 1e-6);
    }
    // The loop ends on prRodape, so the position is put back.
    danfe_.PosCanhoto = TPosRecibo::prCabecalho;
}

// The stub is turned by 90 degrees here, so what is a height in the portrait stub is measured as a
// distance along x.
TEST_F(DANFePaisagem, StubSummaryLine) {
    for (bool resumo : {true, false}) {
        danfe_.ExibeResumoCanhoto = resumo;
        TNFe n = NotaAutorizada();
        TfrlDANFeRLPaisagem form;
        const PreparedReport r = Preparar(n, form);
        // The summary needs ten more units before the dividing line: 25 with it, 15 without. The
        // line's place is then measured from the stub frame to prove that the drawing follows the
        // decision.
        EXPECT_DOUBLE_EQ(form.Decidido().linhaCanhoto, resumo ? 25 : 15);
        const PreparedItem* m = Item(r, 0, "canhotoMoldura");
        const PreparedItem* l = Item(r, 0, "canhotoLinha");
        const PreparedItem* dt = Item(r, 0, "canhotoData");
        ASSERT_TRUE(m && l && dt);
        EXPECT_NEAR(l->rect.left() - m->rect.left(), Mm(resumo ? 25 : 15), 1e-6);
        EXPECT_NEAR(dt->rect.left() - l->rect.left(), Mm(3), 1e-6);
        // The element must be missing altogether when the summary is off, not merely empty.
        EXPECT_EQ(Item(r, 0, "resumo") != nullptr, resumo);
        EXPECT_EQ(r.ItemText(*Item(r, 0, "canhotoNumero")), "Nº 000.000.010");
        EXPECT_EQ(Item(r, 0, "canhotoNumero")->element->rotation, 90);
    }
}

// Runs the combinations that change the meaning of the discount and total columns, checking the
// titles and the values together, since a title that no longer fits its value would mislead the
// reader.
TEST_F(DANFePaisagem, ItemColumnsEanDiscountPercentageAndNetValue) {
    struct Caso {
        const char* nome;
        bool ean, percentual, liquido;
        QString descontoSuperior, descontoInferior, totalInferior;
        QString vTot, vDesc;
    };
    // 4 x 25,00 with a discount of 10,00.
    const Caso casos[] = {
        {"plain", false, false, false, "VALOR", "DESCONTO", "TOTAL", "100,00", "10,00"},
        {"EAN and percentage", true, true, true, "PERC.(%)", "DESCONTO", "TOTAL", "100,00",
         "10,00"},
        {"net value", false, false, true, "VALOR", "LÍQUIDO", "DESCONTO", "10,00", "90,00"},
    };
    // With the net value alone, the VTOT column carries the discount 10,00 and VDESC the net 100 -
    // 10 = 90,00. With the percentage also on, the percentage wins and the total stays 100,00. As
    // 10 of 100 is 10 %, value and percentage both read 10,00, and the titles tell them apart.
    for (const Caso& c : casos) {
        TNFe n = NotaAutorizada();
        auto& p = n.Det.Items(0).Prod;
        p.qCom = Currency::FromInt(4);
        p.vUnCom = 25;
        p.vProd = Currency::FromInt(100);
        p.vDesc = Currency::FromInt(10);
        p.cEAN = "7891234567895";
        danfe_.SetExibeEAN(c.ean);
        danfe_.ImprimeDescPorPercentual = c.percentual;
        danfe_.ImprimeTotalLiquido = c.liquido;
        TfrlDANFeRLPaisagem form;
        const PreparedReport r = Preparar(n, form);
        const auto& dec = form.Decidido();
        EXPECT_EQ(dec.tituloDescontoSuperior, c.descontoSuperior) << c.nome;
        EXPECT_EQ(dec.tituloDescontoInferior, c.descontoInferior) << c.nome;
        EXPECT_EQ(dec.tituloTotalInferior, c.totalInferior) << c.nome;
        // The first VTOT and VDESC elements belong to item 0, the one whose product was changed
        // above.
        EXPECT_EQ(r.ItemText(*Itens(r, 0, "VTOT").front()), c.vTot) << c.nome;
        EXPECT_EQ(r.ItemText(*Itens(r, 0, "VDESC").front()), c.vDesc) << c.nome;
        EXPECT_EQ(Item(r, 0, "tituloEAN") != nullptr, c.ean) << c.nome;
        if (c.ean) {
            EXPECT_EQ(r.ItemText(*Item(r, 0, "EAN")), "7891234567895");
            // The description starts after the EAN column.
            EXPECT_GT(Item(r, 0, "DESC")->rect.left(), Item(r, 0, "EAN")->rect.right());
        }
        // The component keeps its own setting whatever this print did.
        EXPECT_EQ(danfe_.ImprimeTotalLiquido, c.liquido) << c.nome;
    }
    // Puts back all three options that the cases switched.
    danfe_.SetExibeEAN(false);
    danfe_.ImprimeDescPorPercentual = false;
    danfe_.ImprimeTotalLiquido = false;
    // Without the discount column: danfe_orientacoes_test.cpp.
}

TEST_F(DANFePaisagem, PaymentsTitle) {
    // Instalment frames and tax dividers: danfe_orientacoes_test.cpp.
    // Payments: the short title up to five.
    TNFe n = NotaAutorizada();
    // The title is decided only when the payment frame is asked for, so the option is set before
    // preparing.
    danfe_.ExibeCampoDePagamento = TInformacoesDePagamento::eipQuadro;
    TfrlDANFeRLPaisagem form;
    Preparar(n, form);
    ASSERT_GT(n.pag.Count(), 0);
    // The expected title is worked out from the sample's own number of payments, so the check
    // holds on either side of the limit: five still gives the short form, six the long one.
    EXPECT_EQ(form.Decidido().tituloPagamento, n.pag.Count() <= 5 ? "PAGT" : "PAGAMENTO");
    danfe_.ExibeCampoDePagamento = TInformacoesDePagamento::eipNunca;
}

}  // namespace
}  // namespace dfe::nfe
