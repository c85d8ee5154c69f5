/*
 * Tests the menu search on a default menu prepared with rights, a service-order mode and side-menu
 * synchronisation. Normalisation is checked on its own with text pairs; the search tests then each
 * build a fresh map and compare result texts and links. They cover accents, blank queries, result
 * order, hidden groups, repeated links and disabled items.
 */
#include "framework/shell/core/busca_menu.h"

#include "framework/shell/core/regras_menu.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

// Lists compare as one readable text.
std::string Juntar(const QStringList& lista) {
    return lista.join(" | ").toStdString();
}

// Returns a map by value, so a test can change its own without affecting the others. The 1 is the
// mode in which the workshop group is hidden, which a later test relies on.
TMapaMenu MenuDoMaster() {
    TMapaMenu mapa = TMapaMenu::Padrao();
    AplicarDireitosMenu(mapa, true, TUsuarioDireitos());
    ConfigurarMenusOrdemServico(mapa, 1);
    SincronizarMenuLateral(mapa, true);
    return mapa;
}

QStringList Textos(const QList<TLinhaBuscaMenu>& linhas) {
    QStringList textos;
    for (const TLinhaBuscaMenu& l : linhas) {
        textos.append(l.Texto);
    }
    return textos;
}

class NormalizarBuscaTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(NormalizarBuscaTest, LowerCaseWithoutAccentsTrimmed) {
    EXPECT_EQ(NormalizarBusca(QString::fromUtf8(GetParam().first)),
              QString::fromUtf8(GetParam().second));
}

// The pairs hold input and expected result. "ñ" is not in the accent table and stays as it is; a
// text of blanks only becomes empty.
INSTANTIATE_TEST_SUITE_P(
    Textos, NormalizarBuscaTest,
    ::testing::Values(std::pair{"  ORÇAMENTOS ", "orcamentos"},
                      std::pair{"áàâãäéèêëíìîïóòôõöúùûüç", "aaaaaeeeeiiiiooooouuuuc"},
                      std::pair{"ÁÀÂÃÄÉÈÊËÍÌÎÏÓÒÔÕÖÚÙÛÜÇ", "aaaaaeeeeiiiiooooouuuuc"},
                      std::pair{"Produção > Seções", "producao > secoes"}, std::pair{"   ", ""},
                      std::pair{"ñ", "ñ"}));

TEST(BuscaMenuTest, ExamplesOfTheHeaderSearch) {
    const TMapaMenu mapa = MenuDoMaster();

    const QList<TLinhaBuscaMenu> orcamento = BuscarMenu(mapa, "ORCAMENTO");
    // Must be an assertion that stops the test, because first() below needs a non-empty list. The
    // query has no cedilla yet finds "Orçamentos", as both sides are normalised.
    ASSERT_EQ(orcamento.size(), 1);
    EXPECT_EQ(orcamento.first().Texto, QString("Movimento > Vendas > Orçamentos"));
    EXPECT_EQ(orcamento.first().Link.Grupo, QString("navg_bar_MovProduto"));
    EXPECT_EQ(orcamento.first().Link.Item, QString("navi_btnMovOrcamento"));

    const QStringList clientes = Textos(BuscarMenu(mapa, "Clientes"));
    ASSERT_FALSE(clientes.isEmpty());
    EXPECT_EQ(clientes.first(), QString("Cadastros > Pessoas e locais > Clientes"));
    EXPECT_TRUE(clientes.contains("Relatórios > Relatórios > Cadastros > Fichas de Clientes"));

    EXPECT_TRUE(BuscarMenu(mapa, "     ").isEmpty());
    EXPECT_TRUE(BuscarMenu(mapa, "").isEmpty());
    EXPECT_TRUE(BuscarMenu(mapa, "xyzzy").isEmpty());
}

TEST(BuscaMenuTest, VendasListsBothSalesGroupsInGroupThenLinkOrder) {
    const TMapaMenu mapa = MenuDoMaster();
    const QList<TLinhaBuscaMenu> linhas = BuscarMenu(mapa, "vendas");
    QList<TLinkMenu> links;
    for (const TLinhaBuscaMenu& l : linhas) {
        links.append(l.Link);
    }
    // Gives the index of a link in the results, or -1 when it is absent.
    const auto posicao = [&links](const QString& grupo, const QString& item) {
        for (int i = 0; i < links.size(); ++i) {
            if (links[i].Grupo == grupo && links[i].Item == item) {
                return i;
            }
        }
        return -1;
    };
    // Starting at -1 makes one comparison check two things: a missing link gives -1, which is not
    // greater, and a link out of order gives an index below the previous one. The value carries
    // over between the groups, so the first group's links must all come before the second's.
    int anterior = -1;
    for (const char* grupo : {"navg_bar_MovProduto", "navg_novoRelVendas"}) {
        const TGrupoNavegacao* g = mapa.Grupo(grupo);
        // An empty group would let the loop below pass without checking a single link.
        ASSERT_FALSE(g->Links.isEmpty());
        for (const QString& item : g->Links) {
            const int p = posicao(grupo, item);
            EXPECT_GT(p, anterior) << item.toStdString();
            anterior = p;
        }
    }
    // Every line really holds the text.
    for (const TLinhaBuscaMenu& l : linhas) {
        EXPECT_TRUE(NormalizarBusca(l.Texto).contains("vendas")) << l.Texto.toStdString();
    }
}

TEST(BuscaMenuTest, OnlyVisibleGroupsAndUsableItemsOneLinePerLink) {
    TMapaMenu mapa = MenuDoMaster();
    // Mode 1: the workshop group is hidden, its items are not found.
    EXPECT_TRUE(BuscarMenu(mapa, "Mecânico").isEmpty());
    EXPECT_EQ(BuscarMenu(mapa, "Objetos").size(), 1);

    // An item linked in two groups yields two lines.
    mapa.Vincular("navg_barCTe", "navi_btnMDFe");
    const QStringList linhas = Textos(BuscarMenu(mapa, "manifesto"));
    EXPECT_EQ(Juntar(linhas),
              Juntar(QStringList{"CT-e > CT-e > Manifesto de Documentos Eletrônico",
                                 "MDF-e > MDF-e > Manifesto de Documentos Eletrônico"}));

    // A disabled item is not listed.
    mapa.Item("navi_btnMDFe")->Habilitado = false;
    EXPECT_TRUE(BuscarMenu(mapa, "manifesto").isEmpty());
}

}  // namespace
}  // namespace framework
