#include "dfe/nfe/danfe/core/danfe_paisagem_rtc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dfe/nfe/core/fx_nfe.h"
#include "dfe/nfe/danfe/core/testing/danfe_teste.h"
#include "dfe/nfe/model/core/nfe.h"
#include "platform/report/barcode.h"
#include "platform/report/testing/test_app.h"

namespace dfe::nfe {
namespace {

namespace rt = platform::report::testing;
using testing::Normalizado;
using testing::NotaRTC;

constexpr int C = 998;   // the content as designed
constexpr int E = 1071;  // with the room of the stub panels (61 + 12)

// Units of a length in millimetres (the layouts draw at scale 1).
int Un(double mm) {
    return static_cast<int>(std::lround(Unidades(mm)));
}

// The note of the tax-reform layouts without pickup and delivery places: the landscape page
// then has room for its first items.
TNFe NotaCurta() {
    TNFe n = NotaRTC();
    n.Retirada.xLgr.clear();
    n.Entrega.xLgr.clear();
    return n;
}

// A note of 60 items with complementary information twice too long for page 1.
TNFe NotaLonga() {
    TNFe n = NotaCurta();
    const auto modelo = n.Det.Items(0);
    for (int i = 0; i < 60; ++i)
        n.Det.Add() = modelo;
    n.InfAdic.infCpl = testing::Palavras(5000).trimmed();
    return n;
}

class DANFePaisagemRTC : public testing::DANFeLeiauteTeste<TFxTipoImpressao::tiPaisagem, true> {
protected:
    void SetUp() override {
        DANFeLeiauteTeste::SetUp();
        danfe_.Usuario = "MARIA";
        danfe_.Sistema = "Retaguarda";
    }
};

// The component's texts: danfe_orientacoes_test.cpp.
TEST_F(DANFePaisagemRTC, KeyBoxItemStripAndQRBox) {
    TNFe n = NotaCurta();
    danfe_.ExibeCampoDePagamento = TInformacoesDePagamento::eipNunca;
    TfrlDANFeRLPaisagemRTC form;
    const PreparedReport r = Preparar(n, form);
    EXPECT_DOUBLE_EQ(r.Setup().width, 297);
    EXPECT_DOUBLE_EQ(r.Setup().height, 210);
    // The key box reaches the bands' right edge (998); the barcode 386 x 30 centred in it.
    const PreparedItem* caixa = Item(r, 0, "caixaChave");
    const PreparedItem* cb = Item(r, 0, "codigoBarras");
    ASSERT_TRUE(caixa && cb);
    const double banda = r.Setup().marginLeft;
    EXPECT_EQ(Un(caixa->rect.left() - banda), 473);
    EXPECT_EQ(Un(caixa->rect.right() - banda), 998);
    EXPECT_EQ(Un(cb->rect.left() - caixa->rect.left()), 69);
    EXPECT_EQ(Un(cb->rect.width()), 386);
    EXPECT_EQ(Un(cb->rect.height()), 30);
    const auto valores = platform::report::Code128Values(r.ItemText(*cb));
    ASSERT_EQ(valores.size(), 24u);
    EXPECT_EQ(valores.front(), 105);
    // Without a banner the item strip has no top border of its own.
    for (const PreparedItem* f : Itens(r, 0, "faixaItens"))
        EXPECT_FALSE(f->element->frame);
    EXPECT_EQ(Itens(r, 0, "bordaFaixaItens").size(), 3u);
    // Its QR box beside the fiscal area at 872.
    const PreparedItem* qr = Item(r, 0, "caixaQRCode");
    ASSERT_NE(qr, nullptr);
    EXPECT_EQ(Un(qr->rect.left() - banda), 872);
    EXPECT_EQ(Un(qr->rect.width()), 126);
}

TEST_F(DANFePaisagemRTC, BannersGiveTheItemStripItsTopBorder) {
    struct Caso {
        const char* nome;
        const char* cStat;
        TFxTipoEmissao tpEmis;
        QString status;
    };
    const Caso casos[] = {
        {"cancelled", "101", TFxTipoEmissao::teNormal, "NF-e CANCELADA"},
        {"denied", "110", TFxTipoEmissao::teNormal, "NF-e DENEGADA"},
        {"FS-DA", "100", TFxTipoEmissao::teFSDA, ""},
    };
    for (const Caso& c : casos) {
        TNFe n = NotaCurta();
        n.procNFe.cStat = c.cStat;
        n.Ide.tpEmis = c.tpEmis;
        TfrlDANFeRLPaisagemRTC form;
        const PreparedReport r = Preparar(n, form);
        EXPECT_EQ(form.Decidido().textoStatus.toStdString(), c.status.toStdString()) << c.nome;
        EXPECT_TRUE(Item(r, 0, "faixa") || Item(r, 0, "avisoContingencia")) << c.nome;
        for (const PreparedItem* f : Itens(r, 0, "faixaItens"))
            EXPECT_TRUE(f->element->frame) << c.nome;
        EXPECT_TRUE(Itens(r, 0, "bordaFaixaItens").empty()) << c.nome;
        EXPECT_FALSE(Itens(r, 0, "tituloItens").empty()) << c.nome;
    }
}

TEST_F(DANFePaisagemRTC, InstalmentAndPaymentBands) {
    // The instalment band: danfe_orientacoes_test.cpp. Four instalments in columns 332 apart,
    // rows 20 apart.
    for (bool fatura : {true, false}) {
        TNFe n = NotaRTC();
        n.Cobr.Fat.nFat = fatura ? "FAT-1" : "";
        testing::DuplicatasNumeradas(n, 4);
        TfrlDANFeRLPaisagemRTC form;
        const PreparedReport r = Preparar(n, form);
        const auto dups = Itens(r, 0, "duplicata");
        ASSERT_EQ(dups.size(), 4u);
        EXPECT_EQ(Un(dups[1]->rect.left() - dups[0]->rect.left()), 332);
        EXPECT_EQ(Un(dups[3]->rect.top() - dups[0]->rect.top()), 20);
    }
    // Four payment groups: two rows, 2 x 20 + 14.
    danfe_.ExibeCampoDePagamento = TInformacoesDePagamento::eipQuadro;
    TNFe n = NotaRTC();
    const auto pag = n.pag.Items(0);
    n.pag.Clear();
    for (int i = 0; i < 4; ++i)
        n.pag.Add() = pag;
    TfrlDANFeRLPaisagemRTC form;
    Preparar(n, form);
    EXPECT_DOUBLE_EQ(form.Decidido().bandaPagamento, 54);
}

TEST_F(DANFePaisagemRTC, StubPanelsOnPageOneAndLaterPagesWidened) {
    for (TPosRecibo pos : {TPosRecibo::prCabecalho, TPosRecibo::prRodape}) {
        danfe_.PosCanhoto = pos;
        TNFe n = NotaLonga();
        TfrlDANFeRLPaisagemRTC form;
        const PreparedReport r = Preparar(n, form);
        ASSERT_GE(r.PageCount(), 3);
        const double margem = r.Setup().marginLeft;
        const double faixas = Mm(73);
        // The stub at the page's right edge, or its left one with prRodape (the bands then
        // begin right of the panels).
        const PreparedItem* canhoto = Item(r, 0, "canhotoMoldura");
        ASSERT_NE(canhoto, nullptr);
        const bool esquerda = pos == TPosRecibo::prRodape;
        const double banda = esquerda ? margem + faixas : margem;
        if (esquerda) {
            EXPECT_NEAR(canhoto->rect.left(), margem, 1e-6);
        } else {
            EXPECT_NEAR(canhoto->rect.left() + Mm(61), r.Setup().width - r.Setup().marginRight,
                        1e-6);
        }
        EXPECT_EQ(Item(r, 0, "canhotoSentenca")->element->rotation, 90);
        EXPECT_FALSE(Itens(r, 0, "divisaoCanhoto").empty());
        EXPECT_TRUE(r.PageText(0).contains("RECEBEMOS DE"));
        for (int p = 1; p < r.PageCount(); ++p) {
            EXPECT_EQ(Item(r, p, "canhotoMoldura"), nullptr) << p;
            EXPECT_TRUE(Itens(r, p, "divisaoCanhoto").empty()) << p;
            EXPECT_FALSE(r.PageText(p).contains("RECEBEMOS DE")) << p;
            EXPECT_FALSE(r.PageText(p).contains("RESERVADO AO FISCO")) << p;
        }
        EXPECT_TRUE(r.PageText(1).contains(" CONTINUAÇÃO DOS DADOS DOS PRODUTOS / SERVIÇOS"));
        // Page 2: every control of the header, item titles and rows scaled by E / C, images
        // and barcodes moved with their centre.
        const auto compara = [&](const QString& nome) {
            const PreparedItem* a = Item(r, 0, nome);
            const PreparedItem* b = Item(r, 1, nome);
            ASSERT_TRUE(a && b) << qPrintable(nome);
            const int l = Un(a->rect.left() - banda), w = Un(a->rect.width());
            int nl, nw = w;
            if (nome == "codigoBarras") {
                nl = (C + E * (2 * l + w)) / (2 * C) - w / 2;
            } else {
                nl = (E * l + C / 2) / C;
                nw = (E * (l + w - 1) + C / 2) / C - nl + 1;
            }
            EXPECT_NEAR(b->rect.left() - margem, Mm(nl), 1e-6) << qPrintable(nome);
            EXPECT_NEAR(b->rect.width(), Mm(nw), 1e-6) << qPrintable(nome);
        };
        for (const char* nome : {"caixaChave", "chave", "codigoBarras", "consulta", "numero",
                                 "tituloItens", "bordaItem", "XPROD", "QT", "AV00", "VV21"})
            compara(nome);
        // The item frame spans the widened content.
        ASSERT_NE(Item(r, 1, "bordaItem"), nullptr);
        EXPECT_NEAR(Item(r, 1, "bordaItem")->rect.width(), Mm(E), 1e-6);
        // The dot leaders fill the wider columns: more dots, label and value within them.
        const QString a1 = r.ItemText(*Item(r, 0, "AR00"));
        const PreparedItem* l2 = Item(r, 1, "AR00L");
        ASSERT_NE(l2, nullptr);
        EXPECT_EQ(Item(r, 1, "AR00"), nullptr);
        EXPECT_EQ(Item(r, 0, "AR00L"), nullptr);
        const QString a2 = r.ItemText(*l2);
        EXPECT_TRUE(a1.startsWith("ICMS.") && a2.startsWith("ICMS.")) << qPrintable(a1);
        EXPECT_GT(a2.count('.'), a1.count('.'));
        const double largura2 = platform::report::MeasureTextWidth(l2->element->style, a2) +
                                platform::report::MeasureTextWidth(l2->element->style, "18,00%");
        EXPECT_LE(largura2, Mm((E * 57 + C / 2) / C) + 1e-6);
        EXPECT_GT(r.ItemText(*Item(r, 1, "VR00L")).size(), r.ItemText(*Item(r, 0, "VR00")).size());
        // The complementary information continues on a later page, widened too.
        ASSERT_FALSE(form.Decidido().continuacao.isEmpty());
        const int ultima = r.PageCount() - 1;
        EXPECT_TRUE(r.PageText(ultima).contains("CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"));
        const PreparedItem* cont = Item(r, ultima, "continuacao");
        ASSERT_NE(cont, nullptr);
        EXPECT_GT(cont->rect.width(), Mm(990) + 1e-6);
        // The footer line on every page; the later pages' at the widened halves.
        EXPECT_NE(Item(r, ultima, "usuario"), nullptr);
    }
}

TEST_F(DANFePaisagemRTC, AdditionalDataGrownFirstWhenAsked) {
    TNFe n = NotaLonga();
    TfrlDANFeRLPaisagemRTC fixa;
    Preparar(n, fixa);
    danfe_.ExpandirDadosAdicionaisAuto = true;
    TfrlDANFeRLPaisagemRTC cresce;
    Preparar(n, cresce);
    danfe_.ExpandirDadosAdicionaisAuto = false;
    EXPECT_GT(cresce.Decidido().dadosPrimeiraPagina.size(),
              fixa.Decidido().dadosPrimeiraPagina.size());
    // A text without any blank: danfe_orientacoes_test.cpp.
}

}  // namespace
}  // namespace dfe::nfe
