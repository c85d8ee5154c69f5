/*
 * Checks the standard portrait form from the printed text down to single rectangles and fonts.
 * Most tests take a sample note, change the note or the danfe_ component, run Preparar with a new
 * form, and then read the form's choices from Decidido() and the placed items from the report. The
 * situation test goes the whole way through a PDF file and reads its text back. Item returns one
 * named item or null, so pointers are asserted before use, and positions are compared through Mm()
 * with a small tolerance. Component settings last between the cases of a test, so loops write
 * every setting they vary.
 */
#include "dfe/nfe/danfe/core/danfe_retrato.h"

#include <gtest/gtest.h>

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

// Adds two routes to the shared layout fixture: PrepararCanhoto for the geometry of the receipt
// stub, and TextoPDF for the text a reader of the finished PDF would find.
class DANFeRetrato : public testing::DANFeLeiauteTeste<TFxTipoImpressao::tiRetrato> {
protected:
    // The authorised note prepared with the stub's summary and place.
    PreparedReport PrepararCanhoto(bool resumo, TPosRecibo pos, TfrlDANFeRLRetrato& form) {
        // The form belongs to the caller, who can read Decidido() after the call. The two stub
        // settings are left on danfe_, so later preparations in the same test use them too.
        TNFe n = NotaAutorizada();
        danfe_.ExibeResumoCanhoto = resumo;
        danfe_.PosCanhoto = pos;
        return Preparar(n, form);
    }
    QString TextoPDF(TNFe& n) {
        // Prints to the file named by ArquivoPDF and extracts the text from there, so PDF writing
        // is exercised along with the layout. Normalizado gives the text the form in which the
        // expectations are compared.
        danfe_.ImprimirDANFEPDF(&n);
        return Normalizado(rt::PdfText(danfe_.ArquivoPDF));
    }
};

TEST_F(DANFeRetrato, HeaderAndStatusOfEachSituation) {
    // ajustar may be empty, which leaves the sample note and the component as they are; presentes
    // must all be found in the PDF text and ausentes must not.
    struct Caso {
        const char* nome;
        std::function<void(TNFe&, TFxNFeDANFeRL&)> ajustar;
        QStringList presentes;
        QStringList ausentes;
    };
    // Titles are checked in both directions: a cancelled note must show its cancellation title and
    // must not show the authorisation title as well. The two DPEC cases differ only in the
    // protocol: a note that has one falls back to the ordinary authorisation title and loses the
    // contingency sentence.
    const std::vector<Caso> casos = {
        {"authorised",
         {},
         {"DANFE",
          "DOCUMENTO AUXILIAR",
          "DA NOTA FISCAL",
          "ELETRÔNICA",
          "0 - ENTRADA",
          "1 - SAÍDA",
          "Nº 000.000.010",
          "SÉRIE 001",
          "fl. 1/1",
          "11.222.333/0001-81",
          "CHAVE DE ACESSO",
          "3526 0312 3456 7800 0190 5500 1000 0000 1011 2345 6780",
          "Consulta de autenticidade no portal nacional da NF-e",
          "www.nfe.fazenda.gov.br/portal",
          "ou no site da Sefaz Autorizadora",
          "NATUREZA DE OPERAÇÃO",
          "VENDA DE MERCADORIA",
          "PROTOCOLO DE AUTORIZAÇÃO DE USO",
          "135260000000123 02/03/2026 12:30:00",
          "INSCRIÇÃO ESTADUAL",
          "INSCRIÇÃO ESTADUAL DO SUBST. TRIB.",

          "DESTINATÁRIO / REMETENTE",
          "CÁLCULO DO IMPOSTO",
          "VALOR TOTAL DA NOTA",
          "TRANSPORTADOR / VOLUMES TRANSPORTADOS",
          "DADOS DO PRODUTO / SERVIÇOS",
          "DADOS ADICIONAIS",
          "INFORMAÇÕES COMPLEMENTARES",
          "RESERVADO AO FISCO",
          "RECEBEMOS DE",
          "DATA DE RECEBIMENTO",
          "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"},
         {"NF-e CANCELADA", "NF-E NÃO ENVIADA", "HOMOLOGAÇÃO"}},
        {"not sent",
         [](TNFe& n, TFxNFeDANFeRL&) { n.procNFe.cStat = "0"; },
         {"NF-E NÃO ENVIADA PARA SEFAZ", "NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL"},
         {"PROTOCOLO DE AUTORIZAÇÃO DE USO", "135260000000123", "Consulta de autenticidade"}},
        {"cancelled",
         [](TNFe& n, TFxNFeDANFeRL&) { n.procNFe.cStat = "101"; },
         {"NF-e CANCELADA", "PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO",
          "135260000000123 02/03/2026 12:30:00"},
         {"PROTOCOLO DE AUTORIZAÇÃO DE USO"}},
        {"denied",
         [](TNFe& n, TFxNFeDANFeRL&) { n.procNFe.cStat = "110"; },
         {"NF-e DENEGADA", "PROTOCOLO DE DENEGAÇÃO DE USO"},
         {}},
        {"DPEC without protocol",
         [](TNFe& n, TFxNFeDANFeRL& d) {
             n.Ide.tpEmis = TFxTipoEmissao::teDPEC;
             // With the note's protocol gone, the component's Protocolo is printed under the EPEC
             // title.
             n.procNFe.nProt.clear();
             d.Protocolo = "EPEC-777";
         },
         {"NÚMERO DE REGISTRO DO EPEC", "EPEC-777",
          "DANFE impresso em contingência - DPEC regularmente recebida pela Receita Federal do "
          "Brasil"},
         {}},
        {"DPEC with protocol",
         [](TNFe& n, TFxNFeDANFeRL&) { n.Ide.tpEmis = TFxTipoEmissao::teDPEC; },
         {"PROTOCOLO DE AUTORIZAÇÃO DE USO", "135260000000123 02/03/2026 12:30:00"},
         {"NÚMERO DE REGISTRO DO EPEC", "DPEC regularmente"}},
        {"homologation",
         [](TNFe& n, TFxNFeDANFeRL&) { n.Ide.tpAmb = TFxTipoAmbiente::taHomologacao; },
         {"AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL"},
         {}},
        {"plain number",
         [](TNFe&, TFxNFeDANFeRL& d) { d.FormatarNumeroDocumento = false; },
         {"Nº 10"},
         {"000.000.010"}},
    };
    for (const Caso& c : casos) {
        TNFe n = NotaAutorizada();
        TFxNFeDANFeRL& d = danfe_;
        // The last case turns number formatting off and the DPEC case sets a protocol, both on the
        // shared component. Resetting them here makes each case independent of the order of the
        // table.
        d.FormatarNumeroDocumento = true;
        d.Protocolo.clear();
        // The authorised case has no function, and calling an empty std::function throws.
        if (c.ajustar) {
            c.ajustar(n, d);
        }
        const QString texto = TextoPDF(n);
        for (const QString& p : c.presentes) {
            // The expected text goes through the same normalisation as the PDF text, so both sides
            // are compared in one form.
            EXPECT_TRUE(texto.contains(Normalizado(p))) << c.nome << ": " << qPrintable(p);
        }
        for (const QString& a : c.ausentes) {
            EXPECT_FALSE(texto.contains(a)) << c.nome << ": " << qPrintable(a);
        }
    }
}

TEST_F(DANFeRetrato, ContingencyKeyAndBarcodeInCodeSetC) {
    TNFe n = NotaAutorizada();
    n.Ide.tpEmis = TFxTipoEmissao::teFSDA;
    // The note is also put in the component's own list, beside being passed to Preparar.
    nfe_.NotasFiscais().Add().NFe() = n;
    TfrlDANFeRLRetrato form;
    const PreparedReport r = Preparar(n, form);
    // The expected contingency key is generated from the same note instead of being written out.
    // It must appear twice: formatted in the protocol box, and as bare digits in the second
    // barcode.
    const QString chaveFS = nfe_.GerarChaveContingencia(n);
    ASSERT_EQ(chaveFS.size(), 36);
    EXPECT_EQ(form.Decidido().tituloProtocolo, "DADOS DA NF-E");
    EXPECT_EQ(form.Decidido().valorProtocolo, util::FormatarChaveAcesso(chaveFS));
    EXPECT_EQ(form.Decidido().contingencia,
              "DANFE em Contingência - Impresso em decorrência de problemas técnicos");
    const PreparedItem* fs = Item(r, 0, "codigoBarrasFS");
    // A missing item gives null, and the next line would dereference it.
    ASSERT_NE(fs, nullptr);
    EXPECT_EQ(r.ItemText(*fs), chaveFS);
    // The key barcode: the 44 digits in code set C (start C, 22 data symbols, check).
    const PreparedItem* cb = Item(r, 0, "codigoBarras");
    ASSERT_NE(cb, nullptr);
    const QString chave = "35260312345678000190550010000000101123456780";
    EXPECT_EQ(r.ItemText(*cb), chave);
    const std::vector<int> valores = platform::report::Code128Values(chave);
    ASSERT_EQ(valores.size(), 24u);
    EXPECT_EQ(valores.front(), 105);  // start C
    for (int i = 0; i < 22; ++i) {
        // Index 0 is the start symbol, so pair i sits at i + 1. The key begins 35 26 03, giving
        // the values 35, 26 and 3; the last pair, at i = 21, is 80.
        EXPECT_EQ(valores[static_cast<size_t>(i + 1)], chave.mid(2 * i, 2).toInt()) << i;
    }
    EXPECT_NEAR(cb->rect.width(), Mm(367), 1e-6);
    // The key text fits its box with 10 units to spare, shrinking when it must.
    const PreparedItem* k = Item(r, 0, "chave");
    ASSERT_NE(k, nullptr);
    // The width is turned back into layout units: with 10 to spare in a box of 376, the text may
    // take at most 366.
    EXPECT_LE(Unidades(platform::report::MeasureTextWidth(k->element->style, r.ItemText(*k))) + 10,
              376);
}

TEST_F(DANFeRetrato, StubPlacesAndLine) {
    // linha is the expected distance of the stub's dividing line from the top of its frame.
    struct Caso {
        bool resumo;
        TPosRecibo pos;
        double linha;
    };
    // The summary moves the line from 15 to 25 units. The place on the page does not: with the
    // summary, the stub at the foot has the same 25 as the one at the top.
    const Caso casos[] = {{true, TPosRecibo::prCabecalho, 25},
                          {false, TPosRecibo::prCabecalho, 15},
                          {true, TPosRecibo::prRodape, 25}};
    for (const Caso& c : casos) {
        TfrlDANFeRLRetrato form;
        const PreparedReport r = PrepararCanhoto(c.resumo, c.pos, form);
        EXPECT_DOUBLE_EQ(form.Decidido().linhaCanhoto, c.linha);
        const PreparedItem* moldura = Item(r, 0, "canhotoMoldura");
        const PreparedItem* linha = Item(r, 0, "canhotoLinha");
        const PreparedItem* data = Item(r, 0, "canhotoData");
        ASSERT_TRUE(moldura && linha && data);
        EXPECT_NEAR(linha->rect.top() - moldura->rect.top(), Mm(c.linha), 1e-6);
        EXPECT_NEAR(data->rect.top() - linha->rect.top(), Mm(3), 1e-6);
        // The summary item is left out altogether when it is switched off, not placed with an
        // empty text.
        EXPECT_EQ(Item(r, 0, "resumo") != nullptr, c.resumo);
        const PreparedItem* numero = Item(r, 0, "numero");
        ASSERT_NE(numero, nullptr);
        if (c.pos == TPosRecibo::prCabecalho) {
            // Seen from the top of the page, the stub's frame comes before the note number of the
            // header.
            EXPECT_LT(moldura->rect.top(), numero->rect.top());
        } else {
            EXPECT_GT(moldura->rect.top(), Mm(900));  // at the foot of page 1
        }
    }
    EXPECT_TRUE(true);
}

TEST_F(DANFeRetrato, BarcodeStubAndLeftPlacement) {
    // Expected height of the frame, and the distances of the dividing line and of the stub's
    // number from its top.
    struct Caso {
        bool resumo;
        TPosRecibo pos;
        double altura, linha, numero;
    };
    // The summary pushes both the number and the line down by 12 units (1 to 13, 24 to 36) and
    // makes the frame 20 taller (65 to 85). That leaves 85 - 36 = 49 units below the line with the
    // summary, and 65 - 24 = 41 without it.
    const Caso casos[] = {{true, TPosRecibo::prCabecalho, 85, 36, 13},
                          {false, TPosRecibo::prEsquerda, 65, 24, 1},
                          {true, TPosRecibo::prRodape, 85, 36, 13}};
    // Set once for the whole loop, because PrepararCanhoto changes only the summary and the place.
    danfe_.PosCanhotoLayout = TPosReciboLayout::prlBarra;
    for (const Caso& c : casos) {
        TfrlDANFeRLRetrato form;
        const PreparedReport r = PrepararCanhoto(c.resumo, c.pos, form);
        const PreparedItem* moldura = Item(r, 0, "canhotoMoldura");
        const PreparedItem* linha = Item(r, 0, "canhotoLinha");
        const PreparedItem* data = Item(r, 0, "canhotoData");
        const PreparedItem* barras = Item(r, 0, "canhotoCodigoBarras");
        const PreparedItem* numero = Item(r, 0, "canhotoNumero");
        ASSERT_TRUE(moldura && linha && data && barras && numero);
        EXPECT_NEAR(moldura->rect.height(), Mm(c.altura), 1e-6);
        EXPECT_NEAR(linha->rect.top() - moldura->rect.top(), Mm(c.linha), 1e-6);
        // The date label sits 1 unit under the line here, against 3 in the standard stub.
        EXPECT_NEAR(data->rect.top() - linha->rect.top(), Mm(1), 1e-6);
        EXPECT_NEAR(barras->rect.top() - linha->rect.top(), Mm(3), 1e-6);
        // The barcode starts 3 units below the line and must still end inside the frame, also in
        // the lower frame of 65 units without the summary.
        EXPECT_LE(barras->rect.bottom(), moldura->rect.bottom() + 1e-6);
        EXPECT_NEAR(barras->rect.width(), Mm(367), 1e-6);
        EXPECT_EQ(r.ItemText(*barras), "35260312345678000190550010000000101123456780");
        EXPECT_NEAR(numero->rect.top() - moldura->rect.top(), Mm(c.numero), 1e-6);
        EXPECT_NEAR(numero->rect.left() - moldura->rect.left(), Mm(490), 1e-6);
        EXPECT_EQ(Item(r, 0, "resumo") != nullptr, c.resumo);
        // At the top of page 1 (prEsquerda as designed), or at its foot.
        if (c.pos == TPosRecibo::prRodape) {
            EXPECT_GT(moldura->rect.top(), Mm(900));
        } else {
            EXPECT_LT(moldura->rect.top(), Item(r, 0, "numero")->rect.top());
        }
    }
    danfe_.PosCanhotoLayout = TPosReciboLayout::prlPadrao;
    danfe_.PosCanhoto = TPosRecibo::prCabecalho;
    danfe_.ExibeResumoCanhoto = true;
}

TEST_F(DANFeRetrato, IssuerArrangements) {
    // A logo file for the arrangements that place it.
    QImage img(40, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString arquivo = dir_.filePath("logo.png");
    // Without the file on disk the logo cases below would have no picture to place, so a failed
    // save ends the test.
    ASSERT_TRUE(img.save(arquivo));
    // A width and height of 0 select the designed arrangement, and other values a custom size. The
    // three recuo fields are the shifts applied to name, address and logo; the rest is the
    // expected outcome.
    struct Caso {
        const char* nome;
        int largura, altura;
        bool emCima;
        int recuoEmpresa, recuoEndereco, recuoLogo;
        QRectF logo;
        double nomeTopo, nomeEsquerda;
    };
    // For the custom sizes the loop does not use the tops given here but calculates them from the
    // decided rectangles. The left edge of 101 for the logo on top is the centring in the issuer
    // frame: (262 - 60) / 2.
    const Caso casos[] = {
        {"standard", 0, 0, false, 0, 0, 0, QRectF(8, 48, 67, 63), 18, 8},
        {"standard, logo on top", 0, 0, true, 0, 0, 0, QRectF(4, 16, 252, 41), 58, 8},
        {"custom size beside", 60, 40, false, 5, 3, 2, QRectF(4, 0, 60, 40), 17, 4},
        {"custom size on top", 60, 40, true, 5, 3, 2, QRectF(101, 5, 60, 40), 53, 2},
    };
    danfe_.Logo = arquivo;
    for (const Caso& c : casos) {
        // All six settings are written in each round, so no shift or size of an earlier case
        // reaches the next one.
        danfe_.TamanhoLogoWidth = c.largura;
        danfe_.TamanhoLogoHeight = c.altura;
        danfe_.LogoemCima = c.emCima;
        danfe_.RecuoEmpresa = c.recuoEmpresa;
        danfe_.RecuoEndereco = c.recuoEndereco;
        danfe_.RecuoLogo = c.recuoLogo;
        TNFe n = NotaAutorizada();
        TfrlDANFeRLRetrato form;
        const PreparedReport r = Preparar(n, form);
        const auto& dec = form.Decidido();
        EXPECT_DOUBLE_EQ(dec.logo.left(), c.logo.left()) << c.nome;
        EXPECT_DOUBLE_EQ(dec.logo.width(), c.logo.width()) << c.nome;
        EXPECT_DOUBLE_EQ(dec.logo.height(), c.logo.height()) << c.nome;
        EXPECT_DOUBLE_EQ(dec.nome.left(), c.nomeEsquerda) << c.nome;
        if (c.largura == 0) {
            EXPECT_DOUBLE_EQ(dec.logo.top(), c.logo.top()) << c.nome;
            EXPECT_DOUBLE_EQ(dec.nome.top(), c.nomeTopo) << c.nome;
            EXPECT_EQ(r.ItemText(*Item(r, 0, "emitenteNome")),
                      danfe_.ManterNomeImpresso(n.Emit.xNome, n.Emit.xFant));
        } else if (c.emCima) {
            // Centred in the frame, moved down by RecuoLogo; the name 3 below it, then moved.
            EXPECT_DOUBLE_EQ(dec.logo.top(), 3 + c.recuoLogo) << c.nome;
            // With the values of the table: the logo starts at 3 + 2 = 5 and ends at 45, so the
            // name starts at 45 + 3 + 5 = 53.
            EXPECT_DOUBLE_EQ(dec.nome.top(), dec.logo.bottom() + 3 + c.recuoEmpresa) << c.nome;
            // The name's own shift is taken out again, so moving the name with RecuoEmpresa does
            // not drag the address along; only RecuoEndereco moves it.
            EXPECT_DOUBLE_EQ(dec.endereco.top(),
                             dec.nome.bottom() - c.recuoEmpresa + 5 + c.recuoEndereco);
        } else {
            // The name at the top, the logo under it, the address beside the logo.
            EXPECT_DOUBLE_EQ(dec.nome.top(), 12 + c.recuoEmpresa) << c.nome;
            // Uses the name's height, not its bottom edge, so RecuoEmpresa has no effect on the
            // logo in this arrangement.
            EXPECT_DOUBLE_EQ(dec.logo.top(), 12 + dec.nome.height() + 5 + c.recuoLogo);
            // The address begins 5 units right of the logo, at 4 + 60 + 5 = 69, and runs to 4
            // units from the frame's right edge, at 258.
            EXPECT_DOUBLE_EQ(dec.endereco.left(), 4 + c.largura + 5);
            EXPECT_DOUBLE_EQ(dec.endereco.right(), 262 - 4);
            // Unlike the arrangement with the logo on top, this one measures from the shifted
            // name, so here RecuoEmpresa moves the address too.
            EXPECT_DOUBLE_EQ(dec.endereco.top(), dec.nome.bottom() + 5 + c.recuoEndereco);
            // One line of address with CEP, phone and the rest.
            EXPECT_TRUE(r.ItemText(*Item(r, 0, "emitenteEndereco")).contains(" - 01001-000 - "));
        }
    }
    // Enlarged logo: name and address hidden, the logo over the block.
    danfe_.TamanhoLogoWidth = danfe_.TamanhoLogoHeight = 0;
    danfe_.LogoemCima = false;
    danfe_.ExpandeLogoMarca = true;
    TNFe n = NotaAutorizada();
    TfrlDANFeRLRetrato form;
    const PreparedReport r = Preparar(n, form);
    EXPECT_EQ(Item(r, 0, "emitenteNome"), nullptr);
    EXPECT_EQ(Item(r, 0, "emitenteEndereco"), nullptr);
    // The decided rectangle covers the issuer block and does not follow the picture's shape: the
    // test image is 2 to 1, the area 257 by 96.
    EXPECT_EQ(form.Decidido().logo, QRectF(2, 14, 257, 96));
    danfe_.ExpandeLogoMarca = false;
    danfe_.Logo.clear();
    danfe_.RecuoEmpresa = danfe_.RecuoEndereco = danfe_.RecuoLogo = 0;
}

TEST_F(DANFeRetrato, FontRules) {
    // The sizes are in points. With Courier New, values and consultation lines lose 1 point and
    // the number loses 4, while titles keep their size; bold is expected on the values.
    struct Caso {
        TNomeFonte nome;
        bool negrito;
        QString familia;
        double titulo, valor, numero, consulta;
    };
    // Designed sizes: titles 7 units (5.25 pt), values TamanhoFonteDemaisCampos (8 pt), the
    // number 13 units (9.75 pt), consultation lines 9 units (6.75 pt).
    const Caso casos[] = {
        {TNomeFonte::nfTimesNewRoman, false, "Times New Roman", 5.25, 8, 9.75, 6.75},
        {TNomeFonte::nfArial, true, "Arial", 5.25, 8, 9.75, 6.75},
        {TNomeFonte::nfCourierNew, true, "Courier New", 5.25, 7, 9.75 - 4, 5.75},
    };
    for (const Caso& c : casos) {
        danfe_.Fonte.Nome = c.nome;
        danfe_.Fonte.Negrito = c.negrito;
        TNFe n = NotaAutorizada();
        TfrlDANFeRLRetrato form;
        const PreparedReport r = Preparar(n, form);
        // Finds the style of an item by its exact text on page 1, or null if the text is not
        // there. The pointer leads into the report's elements, so it is usable only while r
        // exists.
        const auto estilo = [&](const QString& texto) -> const platform::report::TextStyle* {
            for (const PreparedItem& i : r.Page(0).items) {
                if (r.ItemText(i) == texto)
                    return &i.element->style;
            }
            return nullptr;
        };
        const auto* titulo = estilo("NATUREZA DE OPERAÇÃO");
        const auto* valor = estilo("VENDA DE MERCADORIA");
        const auto* consulta = estilo("Consulta de autenticidade no portal nacional da NF-e");
        const auto* memo = Item(r, 0, "dadosAdicionais");
        // Each of these is dereferenced below; a changed label would otherwise crash the test
        // instead of failing it.
        ASSERT_TRUE(titulo && valor && consulta && memo);
        EXPECT_EQ(titulo->family, c.familia);
        EXPECT_DOUBLE_EQ(titulo->pointSize, c.titulo);
        EXPECT_EQ(valor->family, c.familia);
        EXPECT_DOUBLE_EQ(valor->pointSize, c.valor);
        EXPECT_EQ(valor->bold, c.negrito);
        EXPECT_DOUBLE_EQ(Item(r, 0, "numero")->element->style.pointSize, c.numero);
        EXPECT_DOUBLE_EQ(consulta->pointSize, c.consulta);
        // The complementary information keeps Times New Roman unless Courier New is chosen.
        EXPECT_EQ(memo->element->style.family,
                  c.nome == TNomeFonte::nfCourierNew ? "Courier New" : "Times New Roman");
        // Item cells keep their designed Arial.
        EXPECT_EQ(Item(r, 0, "DESC")->element->style.family, "Arial");
    }
    // Back to a default-constructed font, which undoes both the name and the bold flag.
    danfe_.Fonte = TFonte{};
}

TEST_F(DANFeRetrato, BlocksGeometry) {
    // Tax dividers and instalment frames: danfe_orientacoes_test.cpp.
    // Three volumes: two extra rows and a taller frame; the common line height.
    TNFe n = NotaAutorizada();
    // The sample's own volumes go first, so that exactly three remain and the height below can be
    // calculated.
    n.Transp.Vol.Clear();
    for (int i = 1; i <= 3; ++i) {
        auto& v = n.Transp.Vol.Add();
        v.qVol = i;
        v.esp = QString("CAIXA%1").arg(i);
    }
    danfe_.AltLinhaComun = 40;
    TfrlDANFeRLRetrato form;
    const PreparedReport r = Preparar(n, form);
    // Three lines of the common height, 1 unit more, and 11 for each volume after the first: 120 +
    // 1 + 22 = 143.
    EXPECT_DOUBLE_EQ(form.Decidido().alturaTransporte, 3 * 40 + 1 + 2 * 11);
    EXPECT_EQ(Itens(r, 0, "volume2").size(), 6u);
    EXPECT_TRUE(r.Find("CAIXA3").Found());
    // The note below is prepared with the usual line height again.
    danfe_.AltLinhaComun = 30;
    // A pickup place without street is absent.
    TNFe sem = NotaAutorizada();
    // The place still has a name, which shows that the street alone decides whether the block is
    // printed.
    sem.Retirada.xLgr.clear();
    sem.Retirada.xNome = "DEPOSITO";
    TfrlDANFeRLRetrato f2;
    EXPECT_FALSE(Preparar(sem, f2).Find("INFORMAÇÕES DO LOCAL DE RETIRADA").Found());
}

TEST_F(DANFeRetrato, ItemColumnsAndCells) {
    TNFe n = NotaAutorizada();
    // An empty total discount is what hides the discount column, although idaiComValor is set. The
    // three widths checked below are those of the quantity, unit price and total columns in that
    // state.
    n.Total.ICMSTot.vDesc = Currency();
    danfe_.ImprimeDescAcrescItem = TImprimeDescAcrescItem::idaiComValor;
    danfe_.LarguraCodProd = 120;
    // The service list code marks the first item as a service, and its CST cell must then be
    // empty. The second item stays a product for comparison.
    n.Det.Items(0).Imposto.ISSQN.cListServ = "01.07";
    TfrlDANFeRLRetrato form;
    const PreparedReport r = Preparar(n, form);
    EXPECT_FALSE(form.Decidido().descontoVisivel);
    EXPECT_DOUBLE_EQ(form.Decidido().larguraQuantidade, 61);
    EXPECT_DOUBLE_EQ(form.Decidido().larguraUnitario, 61);
    EXPECT_DOUBLE_EQ(form.Decidido().larguraTotal, 64);
    EXPECT_EQ(form.Decidido().tituloCodigo, "CÓDIGO DO PRODUTO / SERVIÇO");
    EXPECT_TRUE(r.Find("QUANTIDADE").Found());
    EXPECT_TRUE(r.Find("fl. 1/1").Found());
    // The service item has an empty CST cell; the other shows origin and CST.
    const auto csts = Itens(r, 0, "CST");
    // The two cells are read by index next, so the count is asserted and not just expected.
    ASSERT_EQ(csts.size(), 2u);
    EXPECT_EQ(r.ItemText(*csts[0]), "");
    EXPECT_FALSE(r.ItemText(*csts[1]).isEmpty());
}

TEST_F(DANFeRetrato, ItemRowLinesStretchWithTheRowAndInformationGoesBelowIt) {
    TNFe n = NotaAutorizada();
    auto& it = n.Det.Items(0);
    // Eight repetitions give 175 characters, enough to wrap in the description column.
    it.Prod.xProd = QString("DESCRIÇÃO MUITO LONGA ").repeated(8).trimmed();
    it.infAdProd = "LOTE 123;VALIDADE 12/2027";
    danfe_.ExibeInforAdicProduto = TinfAdcProd::infSeparadamente;
    TfrlDANFeRLRetrato form;
    const PreparedReport r = Preparar(n, form);
    const PreparedItem* desc = Item(r, 0, "DESC");
    const PreparedItem* borda = Item(r, 0, "bordaItem");
    ASSERT_TRUE(desc && borda);
    // Guards the checks that follow: with a description of one line they would pass without any
    // stretching having taken place.
    ASSERT_GT(desc->rect.height(), Mm(20));  // several lines
    // Border and every divider of the row reach the bottom of the grown description.
    EXPECT_GE(borda->rect.bottom() + 1e-6, desc->rect.bottom());
    const auto divisores = Itens(r, 0, "divisorItem");
    ASSERT_FALSE(divisores.empty());
    for (const PreparedItem* d : divisores) {
        // divisorItem is the name of the dividers in other rows too. Only those whose top lies
        // within the first item's border are compared; the tolerance keeps a divider that starts
        // exactly on the border's top edge.
        if (d->rect.top() < borda->rect.bottom() && d->rect.top() >= borda->rect.top() - 1e-6) {
            EXPECT_NEAR(d->rect.bottom(), borda->rect.bottom(), 1e-6);
        }
    }
    // The additional information is a row of its own under the item, never over it.
    const PreparedItem* inf = Item(r, 0, "infAdProd");
    // In this form infSeparadamente yields an item named infAdProd, which must exist before its
    // place under the row can be compared.
    ASSERT_NE(inf, nullptr);
    EXPECT_GE(inf->rect.top() + 1e-6, borda->rect.bottom());
    EXPECT_TRUE(r.ItemText(*inf).contains("LOTE 123"));
}

TEST_F(DANFeRetrato, ManyItemsContinueOnLaterPages) {
    TNFe n = NotaAutorizada();
    // 200 items and 3000 words are meant to fill at least three pages, so that both the items and
    // the complementary information have to continue.
    testing::ItensNumerados(n, 200);
    const QString palavras = testing::Palavras(3000);
    n.InfAdic.infCpl = palavras.trimmed();
    danfe_.AlternaCoresProdutos = true;
    TfrlDANFeRLRetrato form;
    const PreparedReport r = Preparar(n, form);
    ASSERT_GE(r.PageCount(), 3);
    EXPECT_TRUE(r.PageText(0).contains("DADOS DO PRODUTO / SERVIÇOS"));
    EXPECT_TRUE(r.PageText(0).contains("RECEBEMOS DE"));
    EXPECT_TRUE(r.PageText(0).contains("DADOS ADICIONAIS"));
    // Index 0 is page 1, which has the stub, the additional data and the normal heading; from
    // index 1 on these must not be repeated.
    for (int p = 1; p < r.PageCount(); ++p) {
        if (r.PageText(p).contains("PRODUTO ")) {
            EXPECT_TRUE(r.PageText(p).contains("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS")) << p;
        }
        EXPECT_FALSE(r.PageText(p).contains("RECEBEMOS DE")) << p;
        EXPECT_FALSE(r.PageText(p).contains("DADOS ADICIONAIS")) << p;
        EXPECT_FALSE(r.PageText(p).contains("CÁLCULO DO ISSQN")) << p;
    }
    EXPECT_TRUE(r.Find("PRODUTO 200").Found());
    // The complementary information continues after the items, cut before a blank.
    const auto& dec = form.Decidido();
    ASSERT_FALSE(dec.continuacao.isEmpty());
    // Joining the two parts with one blank must give back the whole text. This proves that the cut
    // drops just the blank it falls on and neither loses nor repeats a word.
    EXPECT_EQ((dec.dadosPrimeiraPagina + " " + dec.continuacao).toStdString(),
              danfe_.ManterInformacoesDadosAdicionais(n).toStdString());
    EXPECT_TRUE(
        r.PageText(r.PageCount() - 1).contains("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"));
    // A page that only the continuation opens is headed by the item titles too.
    EXPECT_FALSE(r.PageText(r.PageCount() - 1).contains("PRODUTO 200"));
    EXPECT_TRUE(
        r.PageText(r.PageCount() - 1).contains("CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS"));
    // Alternate rows are shaded.
    EXPECT_FALSE(Itens(r, 0, "fundoItem").empty());
    // With the continuation on the first page allowed, it follows the items directly.
    danfe_.ImprimeContinuacaoDadosAdicionaisPrimeiraPagina = true;
    // A short note without pickup, delivery and instalments leaves room under the items. The 1500
    // characters are still too many for the box, so there is a remainder to print, and it must fit
    // on the same page.
    TNFe curta = NotaAutorizada();
    curta.InfAdic.infCpl = palavras.left(1500).trimmed();
    curta.Retirada = TRetirada{};
    curta.Entrega = TEntrega{};
    curta.Cobr.Dup.Clear();
    TfrlDANFeRLRetrato f2;
    const PreparedReport r2 = Preparar(curta, f2);
    EXPECT_EQ(r2.PageCount(), 1);
    EXPECT_TRUE(r2.PageText(0).contains("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"));
}

TEST_F(DANFeRetrato, DividingTheComplementaryInformation) {
    platform::report::TextStyle fonte;
    fonte.family = "Times New Roman";
    fonte.pointSize = 8;
    // The text is divided by its height at a given width, which has a meaning only when lines
    // wrap.
    fonte.wordWrap = true;
    QString cabe, resto;
    // A text that fits goes whole into the first part. The same two output strings serve all three
    // calls, so each call has to overwrite both.
    TfrlDANFeRLRetrato::DividirTexto("curto", fonte, 458, 120, cabe, resto);
    EXPECT_EQ(cabe, "curto");
    EXPECT_TRUE(resto.isEmpty());
    const QString semBranco(5000, 'X');
    // With no blank there is no place to cut: the first part is emptied, although it held "curto"
    // before, and the whole text moves to the rest.
    TfrlDANFeRLRetrato::DividirTexto(semBranco, fonte, 458, 120, cabe, resto);
    EXPECT_TRUE(cabe.isEmpty());
    EXPECT_EQ(resto, semBranco);
    QString longo;
    for (int i = 0; i < 600; ++i)
        longo += "abc ";
    // 600 words of three letters overflow the area of 458 by 120 units, so both parts must be
    // filled. The first has to end on a whole word, without the blank after it.
    TfrlDANFeRLRetrato::DividirTexto(longo.trimmed(), fonte, 458, 120, cabe, resto);
    EXPECT_FALSE(cabe.isEmpty());
    EXPECT_FALSE(resto.isEmpty());
    EXPECT_TRUE(cabe.endsWith("abc"));
    // The longest such prefix: one more word no longer fits.
    EXPECT_GT(platform::report::MeasureTextHeight(fonte, Mm(458), cabe + " abc"), Mm(120));
}

TEST_F(DANFeRetrato, ContinuousFormKeepsOnlyTheVariableData) {
    TNFe n = NotaAutorizada();
    // In this mode the stub, the fixed captions and the issuer's name are left out, while the
    // note's number, with its "Nº" prefix, and the key barcode are still placed.
    danfe_.FormularioContinuo = true;
    TfrlDANFeRLRetrato form;
    const PreparedReport r = Preparar(n, form);
    EXPECT_FALSE(r.Find("RECEBEMOS DE").Found());
    EXPECT_FALSE(r.Find("0 - ENTRADA").Found());
    EXPECT_FALSE(r.Find("CHAVE DE ACESSO").Found());
    EXPECT_EQ(Item(r, 0, "emitenteNome"), nullptr);
    EXPECT_TRUE(r.Find("Nº 000.000.010").Found());
    EXPECT_NE(Item(r, 0, "codigoBarras"), nullptr);
}

}  // namespace
}  // namespace dfe::nfe
