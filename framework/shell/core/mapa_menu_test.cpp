/*
 * Checks the map that TMapaMenu::Padrao builds from its tables. Every test builds its own map, so
 * none depends on another or on the order they run in. The first tests go over the whole map and
 * check the rules that join groups, items, buttons and containers; a parameterized test then
 * compares chosen items with a caption, Tag and display path written out by hand. Container
 * counts, top-level captions and the list of unlinked items are stated in full, so changing those
 * in the tables means changing them here.
 */
#include "framework/shell/core/mapa_menu.h"

#include "framework/shell/core/busca_menu.h"
#include "framework/shell/core/comandos_menu.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

// Lists compare as one readable text.
std::string Juntar(const QStringList& lista) {
    // Joining keeps the order, so an entry that has moved fails the comparison just as a missing
    // one does.
    return lista.join(" | ").toStdString();
}

int Contar(const TMapaMenu& mapa, TTipoComponenteMenu tipo) {
    int n = 0;
    for (const TComponenteMenu& c : mapa.Componentes()) {
        n += c.Tipo == tipo ? 1 : 0;
    }
    return n;
}

TEST(MapaMenuTest, CommandManagerHoldsSeventeenBarsAndTheirSubMenus) {
    const TMapaMenu mapa = TMapaMenu::Padrao();
    // These two numbers are the lengths of the bar and sub-menu tables, so a container added there
    // changes them. New items do not, because they add buttons.
    EXPECT_EQ(Contar(mapa, TTipoComponenteMenu::Barra), 17);
    EXPECT_EQ(Contar(mapa, TTipoComponenteMenu::SubMenu), 10);
    // Every bar and sub-menu has its mirror group.
    for (const TComponenteMenu& c : mapa.Componentes()) {
        // Buttons are left out because they have no group of their own. For a sub-menu the group
        // is essential: Padrao takes that group's path to find the bar it belongs in.
        if (c.Tipo != TTipoComponenteMenu::Botao) {
            EXPECT_NE(mapa.Grupo(kPrefixoGrupo + c.Nome), nullptr) << c.Nome.toStdString();
        }
    }
    // Buttons sit in the container their Tag group mirrors; sub-menus in the bar above.
    const auto itens = [&mapa](const char* nome) { return mapa.Componente(nome)->Itens; };
    EXPECT_TRUE(itens("bar_CadGeral").contains("btnCadCliente"));
    EXPECT_TRUE(itens("bar_CadGeral").contains("dxBarSubItem5"));
    EXPECT_TRUE(itens("bar_CadGeral").contains("btnCadVendaTabelas"));
    // Cidades is displayed under navg_bar_CadGeral, through navg_novoPessoasLocais, yet its button
    // must not be in that bar. Its Tag 3 places it in dxBarSubItem5, which shows that the Tag and
    // not the display group decides.
    EXPECT_FALSE(itens("bar_CadGeral").contains("btnCadCidade"));
    EXPECT_TRUE(itens("dxBarSubItem5").contains("btnCadCidade"));
    EXPECT_TRUE(itens("bar_CadProduto").contains("dxBarSubItem2"));
    EXPECT_TRUE(itens("bar_CadFiscal").contains("dxBarSubItem3"));
    EXPECT_TRUE(itens("dxBarSubItem3").contains("btnCadTipoTributacao"));
    EXPECT_TRUE(itens("barMDFe").contains("btnCIOT"));
    EXPECT_TRUE(itens("dxBarManager1Bar1").contains("rel"));
    // The direct parent of this sub-menu's group, navg_novoRelFiscalNotas, mirrors no component,
    // so this covers the walk further up to the next bar.
    EXPECT_TRUE(itens("dxBarManager1Bar1").contains("btnRelatoriosNotasFiscais"));
    // This button comes from no item row; Padrao appends it separately.
    EXPECT_TRUE(itens("btnCadVendaTabelas").contains("btnCadPDVOperador"));
}

// Goes through Tags, groups and items in turn and checks that the names they use for one another
// lead somewhere. Most checks are EXPECT, so one run lists several broken rows, with the name of
// the row printed.
TEST(MapaMenuTest, TreeIsConsistent) {
    const TMapaMenu mapa = TMapaMenu::Padrao();
    // Tags 1 to 40 must each name a group that is in the map; 0 and 41 are the values just outside
    // that range and must give an empty name.
    for (int tag = 1; tag <= 40; ++tag) {
        EXPECT_NE(mapa.Grupo(GrupoDaTag(tag)), nullptr) << tag;
    }
    EXPECT_TRUE(GrupoDaTag(0).isEmpty());
    EXPECT_TRUE(GrupoDaTag(41).isEmpty());

    QStringList vistos;
    for (const TGrupoNavegacao& g : mapa.Grupos()) {
        EXPECT_TRUE(g.Nome.startsWith(kPrefixoGrupo));
        // Parents come first, so the order is the display order.
        EXPECT_TRUE(g.Pai.isEmpty() || vistos.contains(g.Pai)) << g.Nome.toStdString();
        // Added after the check on Pai, so a group that named itself as its parent would fail too.
        vistos.append(g.Nome);
    }

    // Collects, in table order, the items that no group links. The exact list is compared after
    // the loop, so an item that loses its group by mistake is noticed there.
    QStringList semLugar;
    for (const TItemNavegacao& item : mapa.Itens()) {
        const std::string nome = item.Nome.toStdString();
        const QStringList grupos = mapa.GruposDoItem(item.Nome);
        if (grupos.isEmpty()) {
            semLugar.append(item.Nome);
            // Without a group there is no path to follow, so the place and button checks below are
            // skipped for these items.
            continue;
        }
        EXPECT_EQ(grupos.size(), 1) << nome;
        // The item's group lies inside no sub-menu's group but the item's own Tag group, so
        // a sub-menu without a right hides only its own items.
        for (const QString& acima : mapa.Caminho(grupos.first())) {
            // navi_btnCadUF passes because its path holds navg_dxBarSubItem3, the very group its
            // Tag 8 names. Bars are not compared: navi_btnCadCidade lies under navg_bar_CadGeral
            // although its Tag names another group. Groups that mirror nothing give null and are
            // passed over.
            const TComponenteMenu* espelho = mapa.ComponenteEspelhado(acima);
            if (espelho && espelho->Tipo == TTipoComponenteMenu::SubMenu) {
                EXPECT_EQ(acima, GrupoDaTag(item.Tag)) << nome;
            }
        }
        if (!item.Nome.startsWith(kPrefixoConfig)) {
            EXPECT_NE(mapa.BotaoDoItem(item.Nome), nullptr) << nome;
            // The command is looked up under the button's name, so a new item row of this kind
            // also needs a command with that name.
            EXPECT_TRUE(ComandoMenu(NomeSemPrefixo(item.Nome, kPrefixoItem)).has_value()) << nome;
        } else {
            EXPECT_EQ(mapa.BotaoDoItem(item.Nome), nullptr) << nome;
        }
    }
    EXPECT_EQ(Juntar(semLugar),
              Juntar(QStringList{"navi_configEmpresa", "navi_configContador", "navi_configNFe",
                                 "navi_configBoleto", "navi_btnConfigCorrespondenciaPisCofins",
                                 "navi_btnConfigCorrespondenciaCFOP",
                                 "navi_btnConfigCorrespondenciaCSitFiscal"}));
    // The operators' button must exist as a component while no item carries its name. Its caption
    // is checked because it is set by hand and not taken from an item row.
    EXPECT_NE(mapa.Componente("btnCadPDVOperador"), nullptr);
    EXPECT_EQ(mapa.Item("navi_btnCadPDVOperador"), nullptr);
    EXPECT_EQ(mapa.Componente("btnCadPDVOperador")->Legenda, QString("Operadores"));
}

TEST(MapaMenuTest, TopLevelGroupsInDisplayOrder) {
    const TMapaMenu mapa = TMapaMenu::Padrao();
    QStringList legendas;
    // An empty parent name asks for the groups whose Pai is empty, which are the top level.
    for (const QString& nome : mapa.GruposFilhos(QString())) {
        legendas.append(mapa.Grupo(nome)->Legenda);
    }
    EXPECT_EQ(Juntar(legendas),
              Juntar(QStringList{"Cadastros", "Movimento", "NF-e", "CT-e", "MDF-e", "NFS-e",
                                 "Financeiro", "Ordem de Serviço", "Relatórios", "Utilitários",
                                 "Restaurante", "Configurações e suporte", "Sair do Aplicativo"}));
}

// Each item's hint is its caption and "Abre a opção <caption> do sistema.", as the menu's
// items say it.
TEST(MapaMenuTest, EveryItemCarriesItsHint) {
    const TMapaMenu mapa = TMapaMenu::Padrao();
    // Three hints are written out in full, and the loop below then applies the same pattern to
    // every item. The literals matter because the pattern alone is put together much as Padrao
    // does it. Each std::pair deduces const char* for both texts, which gives the three pairs one
    // type despite their different lengths.
    for (const auto& [item, dica] :
         {std::pair{"navi_btnCTe",
                    "Emissão de Conhecimento de Transporte Eletrônico|Abre a opção Emissão de "
                    "Conhecimento de Transporte Eletrônico do sistema."},
          std::pair{"navi_btnContratos", "Contratos|Abre a opção Contratos do sistema."},
          std::pair{"navi_btnOrdemServico",
                    "Ordem de Serviço|Abre a opção Ordem de Serviço do sistema."}}) {
        // Ends the test on a missing item, since the next line reads through the pointer.
        ASSERT_NE(mapa.Item(item), nullptr) << item;
        EXPECT_EQ(mapa.Item(item)->Dica, QString::fromUtf8(dica));
    }
    for (const TItemNavegacao& i : mapa.Itens())
        EXPECT_EQ(i.Dica, i.Legenda + QString::fromUtf8("|Abre a opção ") + i.Legenda +
                              QStringLiteral(" do sistema."))
            << i.Nome.toStdString();
}

// An item, its caption as shown, its Tag and the path of its line in the search list.
struct TLinhaMapa {
    const char* Item;
    // Compared exactly, including the double space in "Comissão  sobre Vendas".
    const char* Legenda;
    int Tag;
    const char* Caminho;  // empty: linked in no group
};

// Holds no state or set-up; it exists to pass one TLinhaMapa at a time to the test below.
class MapaMenuLegendaTest : public ::testing::TestWithParam<TLinhaMapa> {};

TEST_P(MapaMenuLegendaTest, CaptionTagAndPlace) {
    const TMapaMenu mapa = TMapaMenu::Padrao();
    const TLinhaMapa& linha = GetParam();
    const TItemNavegacao* item = mapa.Item(linha.Item);
    // Has to be an ASSERT, because the lines after it read through the pointer.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Legenda, QString::fromUtf8(linha.Legenda));
    EXPECT_EQ(item->Tag, linha.Tag);
    const QStringList grupos = mapa.GruposDoItem(linha.Item);
    const QString caminho = QString::fromUtf8(linha.Caminho);
    if (caminho.isEmpty()) {
        EXPECT_TRUE(grupos.isEmpty());
    } else {
        // Stops here unless there is exactly one group, as the next line takes the first entry of
        // the list.
        ASSERT_EQ(grupos.size(), 1);
        // The text joins the captions from the top-level group down to the item. Groups without a
        // shown caption are missing from it, but equal captions in a row stay: navi_btnCTe reads
        // "CT-e > CT-e > Emissão de Conhecimento de Transporte Eletrônico", once for the tab and
        // once for the bar.
        EXPECT_EQ(TextoLinkMenu(mapa, {grupos.first(), linha.Item}), caminho);
    }
}

// A sample of the items with at least one row from each top-level group. Depth runs from one group
// (Meus Relatórios) to four (Apuração do ICMS), and the last three rows have an empty path for
// items linked in no group. The two items called "Ordem de Serviço" differ by name, so a row has
// to give the full item name.
INSTANTIATE_TEST_SUITE_P(
    Itens, MapaMenuLegendaTest,
    ::testing::Values(
        TLinhaMapa{"navi_btnCadCliente", "Clientes", 2, "Cadastros > Pessoas e locais > Clientes"},
        TLinhaMapa{"navi_btnCadPais", "Países", 3, "Cadastros > Pessoas e locais > Países"},
        TLinhaMapa{"navi_btnCadClienteGrupo", "Grupos de Clientes", 5,
                   "Cadastros > Pessoas e locais > Grupos de Clientes"},
        TLinhaMapa{"navi_btnCadPDVFinalizadora", "Formas de pagamento", 9,
                   "Cadastros > Pagamentos e vendas > Formas de pagamento"},
        TLinhaMapa{"navi_btnCadSecao", "Seções", 6,
                   "Cadastros > Produtos > Classificação de produtos > Seções"},
        TLinhaMapa{"navi_btnCadCatalogoRTC", "Classificações Tributárias (cClassTrib)", 8,
                   "Cadastros > Fiscal > Nota Fiscal > Classificações Tributárias (cClassTrib)"},
        TLinhaMapa{"navi_btnTabelaValorAproximadoImpostos", "Tabela IBPT", 5,
                   "Cadastros > Fiscal > Tabelas fiscais > Tabela IBPT"},
        TLinhaMapa{"navi_btnCadTipoMovimento", "Tipos de Movimento", 5,
                   "Cadastros > Tabelas gerais > Tipos de Movimento"},
        TLinhaMapa{"navi_btnCadTipoDocumento", "Tipo de Documento", 3,
                   "Cadastros > Tabelas gerais > Tabelas gerais > Tipo de Documento"},
        TLinhaMapa{"navi_BtnVendaPDV", "Vendas do PDV", 11, "Movimento > Vendas > Vendas do PDV"},
        TLinhaMapa{"navi_btnRotinaAcougue", "Desmembramento de Produto", 13,
                   "Movimento > Estoque e produção > Desmembramento de Produto"},
        TLinhaMapa{"navi_btnDistribuicaoDFe", "Distribuicao DF-e", 12,
                   "Movimento > Entrada e distribuição de documentos > Distribuicao DF-e"},
        TLinhaMapa{"navi_btnMovNFSaida", "Emissão de Nota Eletrônica", 15,
                   "NF-e > NF-e > Emissão de Nota Eletrônica"},
        TLinhaMapa{"navi_btnCTe", "Emissão de Conhecimento de Transporte Eletrônico", 17,
                   "CT-e > CT-e > Emissão de Conhecimento de Transporte Eletrônico"},
        TLinhaMapa{"navi_btnCIOT", "Operações de Transporte (CIOT)", 19,
                   "MDF-e > MDF-e > Operações de Transporte (CIOT)"},
        TLinhaMapa{"navi_dxBarLargeButton5", "Emissão de Nota Eletrônica de Serviço", 21,
                   "NFS-e > NFS-e > Emissão de Nota Eletrônica de Serviço"},
        TLinhaMapa{"navi_btnFinPagarBordero", "Contas a Pagar Borderô", 23,
                   "Financeiro > Lançamentos > Contas a Pagar Borderô"},
        TLinhaMapa{"navi_btnMecanico", "Mecânico", 25, "Ordem de Serviço > Oficina > Mecânico"},
        TLinhaMapa{"navi_btnOrdemServicos", "Ordem de Serviço", 26,
                   "Ordem de Serviço > Serviços e contratos > Ordem de Serviço"},
        TLinhaMapa{"navi_btnMeusRelatorios", "Meus Relatórios", 27, "Relatórios > Meus Relatórios"},
        TLinhaMapa{"navi_btnCentralAnalises", "Central de Análises", 40,
                   "Relatórios > Relatórios > Centrais > Central de Análises"},
        TLinhaMapa{"navi_btnDesempenhoProdutos", "Desempenho de produtos", 29,
                   "Relatórios > Relatórios > Gráficos > Desempenho de produtos"},
        TLinhaMapa{"navi_btnRelClienteFicha", "Fichas de Clientes", 30,
                   "Relatórios > Relatórios > Cadastros > Fichas de Clientes"},
        TLinhaMapa{"navi_dxApuracaoCupom", "Apuração de Vendas Fiscal/Nao Fiscal", 31,
                   "Relatórios > Relatórios > Vendas > Apuração de Vendas Fiscal/Nao Fiscal"},
        TLinhaMapa{"navi_btnRelProdutosComPedidoAberto", "Produtos com pedidos em ABERTO", 31,
                   "Relatórios > Relatórios > Produtos e estoque > Produtos com pedidos em ABERTO"},
        TLinhaMapa{"navi_btnRelComissao", "Comissão  sobre Vendas", 31,
                   "Relatórios > Relatórios > Comissões e rentabilidade > Comissão  sobre Vendas"},
        TLinhaMapa{"navi_btnRelApuracaoPisCofins", "Apuração PIS e COFINS", 31,
                   "Relatórios > Relatórios > Fiscal e notas > Apuração PIS e COFINS"},
        TLinhaMapa{"navi_btnRelApuracaoICMS", "Apuração do ICMS", 33,
                   "Relatórios > Relatórios > Fiscal e notas > Fiscal e notas > Apuração do ICMS"},
        TLinhaMapa{"navi_btnRelContaReceberTarifaComp", "Contas a Receber Tarifa de Compensação",
                   32,
                   "Relatórios > Relatórios > Financeiro > Contas a Receber Tarifa de Compensação"},
        TLinhaMapa{"navi_btnRelSugestaoCompra", "Sugestão de Compra", 31,
                   "Relatórios > Relatórios > Compras > Sugestão de Compra"},
        TLinhaMapa{"navi_btnUtilCargaPDV", "Carga de PDV", 35,
                   "Utilitários > Frente de Caixa > Carga de PDV"},
        TLinhaMapa{"navi_BtnMigradorCadastros", "Migração de Cadastros", 36,
                   "Utilitários > Ferramentas > Migração de Cadastros"},
        TLinhaMapa{"navi_btnCadGarcom", "Cadastro de Garcom", 38,
                   "Restaurante > Restaurante > Cadastro de Garcom"},
        TLinhaMapa{"navi_configCentral", "Central de Configurações", 39,
                   "Configurações e suporte > Central de Configurações"},
        TLinhaMapa{"navi_configUsuarios", "Usuários", 39,
                   "Configurações e suporte > Configurações > Usuários"},
        TLinhaMapa{"navi_btnHistoricoMensagens", "Histórico de mensagens", 39,
                   "Configurações e suporte > Ajuda e suporte > Histórico de mensagens"},
        TLinhaMapa{"navi_btnSairAplicativo", "Sair do Aplicativo", 39,
                   "Sair do Aplicativo > Sair do Aplicativo"},
        TLinhaMapa{"navi_configNFe", "Nota Fiscal Eletrônica", 39, ""},
        TLinhaMapa{"navi_configBoleto", "Boleto Bancário", 39, ""},
        TLinhaMapa{"navi_btnConfigCorrespondenciaCSitFiscal",
                   "Correspondência de Situações Fiscais", 5, ""}));

}  // namespace
}  // namespace framework
