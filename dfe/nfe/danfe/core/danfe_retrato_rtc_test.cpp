/*
 * Lays out sample notes with the portrait tax-reform form and checks them at two levels: the
 * decisions the form keeps in Decidido(), and the named items placed on the pages. Preparar runs a
 * note through a form and returns the report; Itens then picks a page's items by name, counting
 * pages from 0. Expected sizes are written in layout units and converted by Mm() before they are
 * compared. Settings changed on the danfe_ component stay in force for the next Preparar of the
 * same test, so a case sets or restores what it depends on.
 */
#include "dfe/nfe/danfe/core/danfe_retrato_rtc.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/core/testing/notas_exemplo.h"
#include "dfe/nfe/danfe/core/testing/danfe_teste.h"
#include "dfe/nfe/model/core/nfe.h"
#include "platform/report/barcode.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe {
namespace {

namespace rt = platform::report::testing;
using testing::Normalizado;
using testing::NotaRTC;

using DANFeRetratoRTC = testing::DANFeLeiauteTeste<TFxTipoImpressao::tiRetrato, true>;

// The component's texts: danfe_orientacoes_test.cpp.
TEST_F(DANFeRetratoRTC, QRSymbolAndKeyBarcode) {
    TNFe n = NotaRTC();
    danfe_.ExibeCampoDePagamento = TInformacoesDePagamento::eipQuadro;
    // The QR symbol is the engine's encoding of the note's text with a one-module quiet zone.
    TfrlDANFeRLRetratoRTC form;
    const PreparedReport r = Preparar(n, form);
    const auto simbolo =
        platform::report::EncodeBarcode(platform::report::BarcodeType::QrCode, n.infNFeSupl.qrCode);
    const QImage& qr = form.Decidido().qr;
    // One pixel per module plus one light pixel on each side: a symbol of 25 modules would give an
    // image 27 wide.
    ASSERT_EQ(qr.width(), simbolo.Width() + 2);
    for (int y = 0; y < qr.height(); ++y) {
        for (int x = 0; x < qr.width(); ++x) {
            // Pixel (x, y) shows module (x - 1, y - 1), so pixel (1, 1) is module (0, 0). The
            // bounds come first in the condition because pixel 0 would become index -1, a huge
            // value once cast to size_t. Border pixels stop at those tests and are expected light.
            const bool escuro =
                x > 0 && y > 0 && x <= simbolo.Width() &&
                y <= static_cast<int>(simbolo.rows.size()) &&
                simbolo.rows[static_cast<size_t>(y - 1)][static_cast<size_t>(x - 1)];
            ASSERT_EQ(qGray(qr.pixel(x, y)) < 128, escuro) << x << "," << y;
        }
    }
    EXPECT_EQ(Itens(r, 0, "qrCode").size(), 1u);
    // The key barcode: 386 x 30 at 3 in the key box, the 44 digits in code set C.
    const auto cb = Itens(r, 0, "codigoBarras");
    ASSERT_EQ(cb.size(), 1u);
    EXPECT_NEAR(cb.front()->rect.width(), Mm(386), 1e-6);
    EXPECT_NEAR(cb.front()->rect.height(), Mm(30), 1e-6);
    const auto valores = platform::report::Code128Values(r.ItemText(*cb.front()));
    // One start symbol, 44 / 2 = 22 digit pairs and one check symbol make 24; value 105 selects
    // code set C.
    ASSERT_EQ(valores.size(), 24u);
    EXPECT_EQ(valores.front(), 105);
    // Without QR code: no QR box.
    n.infNFeSupl.qrCode.clear();
    // A second form, so the decisions for the note without QR text are not mixed with those qr
    // still refers to.
    TfrlDANFeRLRetratoRTC sem;
    const PreparedReport r2 = Preparar(n, sem);
    EXPECT_TRUE(Itens(r2, 0, "qrCode").empty());
    EXPECT_FALSE(r2.Find("QR CODE").Found());
}

TEST_F(DANFeRetratoRTC, StatusOfEachSituation) {
    // One situation: ajustar changes the note or the component, and the four texts are what the
    // form must decide afterwards. An empty text means that nothing is decided for that field.
    struct Caso {
        const char* nome;
        std::function<void(TNFe&, TFxNFeDANFeRL&)> ajustar;
        QString status, titulo, contingencia, homologacao;
    };
    // The unsent note keeps the ordinary authorisation title and carries its warning in
    // homologacao, the same field the homologation environment uses; contingencia is filled just
    // for the two contingency emission types.
    const std::vector<Caso> casos = {
        {"cancelled", [](TNFe& n, TFxNFeDANFeRL&) { n.procNFe.cStat = "101"; }, "NF-e CANCELADA",
         "PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO", "", ""},
        {"denied", [](TNFe& n, TFxNFeDANFeRL&) { n.procNFe.cStat = "110"; }, "NF-e DENEGADA",
         "PROTOCOLO DE DENEGAÇÃO DE USO", "", ""},
        {"not sent", [](TNFe& n, TFxNFeDANFeRL&) { n.procNFe.cStat = "0"; },
         "NF-E NÃO ENVIADA PARA SEFAZ", "PROTOCOLO DE AUTORIZAÇÃO DE USO", "",
         "NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL"},
        {"EPEC without protocol",
         [](TNFe& n, TFxNFeDANFeRL& d) {
             // The EPEC title needs both the emission type and an empty protocol in the note; the
             // registration number then comes from the component instead of the note.
             n.Ide.tpEmis = TFxTipoEmissao::teDPEC;
             n.procNFe.nProt.clear();
             d.Protocolo = "EPEC-1";
         },
         "", "NÚMERO DE REGISTRO DO EPEC",
         "DANFE impresso em contingência - DPEC regularmente recebida pela Receita Federal do "
         "Brasil",
         ""},
        {"FS-DA", [](TNFe& n, TFxNFeDANFeRL&) { n.Ide.tpEmis = TFxTipoEmissao::teFSDA; }, "",
         "DADOS DA NF-E", "DANFE em Contingência - Impresso em decorrência de problemas técnicos",
         ""},
        {"homologation",
         [](TNFe& n, TFxNFeDANFeRL&) { n.Ide.tpAmb = TFxTipoAmbiente::taHomologacao; }, "",
         "PROTOCOLO DE AUTORIZAÇÃO DE USO", "", "AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL"},
    };
    for (const Caso& c : casos) {
        TNFe n = NotaRTC();
        // The EPEC case writes Protocolo on the shared component; without this reset the FS-DA
        // case after it would start with "EPEC-1".
        danfe_.Protocolo.clear();
        if (c.ajustar)
            c.ajustar(n, danfe_);
        TfrlDANFeRLRetratoRTC form;
        // The reference is taken before Preparar and read after it, so it has to follow the form's
        // own decisions as they are filled in, not a snapshot.
        const auto& dec = form.Decidido();
        // The component's list is emptied first so that it holds this case's note alone.
        nfe_.NotasFiscais().Clear();
        nfe_.NotasFiscais().Add().NFe() = n;
        const PreparedReport r = Preparar(n, form);
        EXPECT_EQ(dec.textoStatus.toStdString(), c.status.toStdString()) << c.nome;
        EXPECT_EQ(dec.tituloProtocolo.toStdString(), c.titulo.toStdString()) << c.nome;
        EXPECT_EQ(dec.contingencia.toStdString(), c.contingencia.toStdString()) << c.nome;
        EXPECT_EQ(dec.homologacao.toStdString(), c.homologacao.toStdString()) << c.nome;
        // The band belongs to cancelled and denied notes. The unsent note also has a status text
        // but must print no band, so a non-empty textoStatus is not the condition.
        EXPECT_EQ(!Itens(r, 0, "faixa").empty(),
                  c.status == "NF-e CANCELADA" || c.status == "NF-e DENEGADA")
            << c.nome;
        // The barcode prints whatever the status.
        EXPECT_EQ(Itens(r, 0, "codigoBarras").size(), 1u) << c.nome;
    }
    danfe_.Protocolo.clear();
}

TEST_F(DANFeRetratoRTC, InstalmentsItemTablesAndContinuation) {
    // The instalment band: danfe_orientacoes_test.cpp.
    // The rate rows with dots to the column end; each unit in brackets under the quantities.
    TNFe n = NotaRTC();
    auto& p = n.Det.Items(0).Prod;
    // A taxable unit different from the commercial one, so that both can be told apart in the
    // quantity cell checked below.
    p.uTrib = "KG";
    p.qTrib = Currency::FromInt(5);
    danfe_.ImprimeValor = TImprimirUnidQtdeValor::iuComercialETributavel;
    n.Det.Items(0).infAdProd = "- LOTE 7";
    danfe_.ExibeInforAdicProduto = TinfAdcProd::infSeparadamente;
    // A copy of the finished first item, so the source of the assignments does not depend on the
    // list that grows in the loop.
    const auto modelo = n.Det.Items(0);
    for (int i = 0; i < 60; ++i) {
        n.Det.Add() = modelo;
    }
    // Together with the 60 added items, this text must overflow page 1: the page 2 and
    // continuation checks below depend on it.
    const QString palavras = testing::Palavras(2500);
    n.InfAdic.infCpl = palavras.trimmed();
    TfrlDANFeRLRetratoRTC form;
    const PreparedReport r = Preparar(n, form);
    // An AR cell holds a tax label followed by its dots, and the AV cell with the same digits
    // holds the value: AR00 "ICMS..." goes with AV00 "18,00%".
    const QString ar00 = r.ItemText(*Itens(r, 0, "AR00").front());
    EXPECT_TRUE(ar00.startsWith("ICMS...")) << qPrintable(ar00);
    EXPECT_EQ(r.ItemText(*Itens(r, 0, "AV00").front()), "18,00%");
    EXPECT_TRUE(r.ItemText(*Itens(r, 0, "AR01").front()).startsWith("CBS..."));
    EXPECT_EQ(r.ItemText(*Itens(r, 0, "AV01").front()), "0,90%");
    EXPECT_TRUE(r.ItemText(*Itens(r, 0, "AR10").front()).startsWith("IBS UF"));
    EXPECT_TRUE(r.ItemText(*Itens(r, 0, "AR11").front()).startsWith("IPI"));
    EXPECT_TRUE(r.ItemText(*Itens(r, 0, "AR20").front()).startsWith("IBS MUN"));
    EXPECT_TRUE(r.ItemText(*Itens(r, 0, "AR21").front()).startsWith("IS"));
    // The dots stop before the value: label and value fit the column.
    const auto* lab = Itens(r, 0, "AR00").front();
    const double wl = platform::report::MeasureTextWidth(lab->element->style, ar00);
    const double wv = platform::report::MeasureTextWidth(lab->element->style, "18,00%");
    // The upper bound keeps label and value from overlapping in the 56-unit column. The lower
    // bound shows the dots do not stop early: two more would pass 56 - 4 = 52 units.
    EXPECT_LE(wl + wv, Mm(56) + 1e-6);
    EXPECT_GT(wl + wv + platform::report::MeasureTextWidth(lab->element->style, ".."),
              Mm(56) - Mm(4));
    const QString qt = r.ItemText(*Itens(r, 0, "QT").front());
    EXPECT_TRUE(qt.contains("[UN]") && qt.contains("[KG]")) << qPrintable(qt);
    const QString desc = r.ItemText(*Itens(r, 0, "XPROD").front());
    // Even with infSeparadamente this layout keeps the additional information in the description
    // cell, on a new line and without its leading "- ".
    EXPECT_TRUE(desc.contains("\r\nLOTE 7")) << qPrintable(desc);
    EXPECT_FALSE(desc.contains("- LOTE 7"));
    EXPECT_GE(Itens(r, 0, "bordaItem").front()->rect.height(), Mm(38) - 1e-6);
    // Page 2 heading; additional data on page 1 only; the continuation on a later page.
    ASSERT_GE(r.PageCount(), 2);
    EXPECT_TRUE(r.PageText(1).contains(" CONTINUAÇÃO DOS DADOS DOS PRODUTOS / SERVIÇOS"));
    EXPECT_FALSE(r.PageText(1).contains("RESERVADO AO FISCO"));
    EXPECT_FALSE(r.PageText(1).contains("RECEBEMOS DE"));
    ASSERT_FALSE(form.Decidido().continuacao.isEmpty());
    EXPECT_TRUE(
        r.PageText(r.PageCount() - 1).contains("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"));
    // A text without any blank: danfe_orientacoes_test.cpp.
    // Grown first with ExpandirDadosAdicionaisAuto: more text on page 1.
    danfe_.ExpandirDadosAdicionaisAuto = true;
    TNFe e = NotaRTC();
    e.InfAdic.infCpl = palavras.trimmed();
    TfrlDANFeRLRetratoRTC f3;
    // The report itself is not needed: the same text is divided again with the larger box, and
    // only the length of the part kept on page 1 is compared.
    Preparar(e, f3);
    EXPECT_GT(f3.Decidido().dadosPrimeiraPagina.size(), form.Decidido().dadosPrimeiraPagina.size());
    danfe_.ExpandirDadosAdicionaisAuto = false;
    danfe_.ImprimeValor = TImprimirUnidQtdeValor::iuComercial;
    danfe_.ExibeInforAdicProduto = TinfAdcProd::infDescricao;
}

TEST_F(DANFeRetratoRTC, StubAtTheFootWithPrRodape) {
    danfe_.PosCanhoto = TPosRecibo::prRodape;
    TNFe n = NotaRTC();
    TfrlDANFeRLRetratoRTC form;
    const PreparedReport r = Preparar(n, form);
    const auto m = Itens(r, 0, "canhotoMoldura");
    ASSERT_EQ(m.size(), 1u);
    // At 96 units to the inch, 900 units are about 238 mm of the 297 mm of an A4 page, well into
    // its lower part.
    EXPECT_GT(m.front()->rect.top(), Mm(900));
    danfe_.PosCanhoto = TPosRecibo::prCabecalho;
}

}  // namespace
}  // namespace dfe::nfe
