#include "framework/users/core/arvore_direitos.h"

#include "framework/session/core/usuario_direitos.h"
#include "framework/shell/core/mapa_menu.h"
#include "framework/shell/core/regras_menu.h"
#include "framework/testing/mapa_direitos_teste.h"

#include <gtest/gtest.h>

#include <QHash>

namespace framework {
namespace {

QStringList Legendas(const QList<TGrupoArvoreDireitos>& arvore) {
    QStringList r;
    for (const auto& g : arvore) {
        r << g.Legenda;
        for (const auto& i : g.Itens)
            r << QStringLiteral("  ") + i.No.Menu + (i.No.Detalhado ? "+" : "");
    }
    return r;
}

TEST(ArvoreDireitosTest, ListsEachCommandButtonOnceUnderItsFirstGroup) {
    const auto arvore = MontarArvoreDireitos(teste::MapaDireitosTeste(), {});
    // Sub-menus, buttons without a handler, unknown buttons, names without the item prefix
    // and the settings items are left out; a group listing nothing has no node; report
    // groups are single checks except "Centrais".
    const QStringList esperado = {
        QString::fromUtf8("Cadastros › Pessoas e locais"),
        "  btnCadCliente+",
        "  btnCadFornecedor+",
        QString::fromUtf8("Relatórios › Centrais"),
        "  btnCentralGerencial+",
        QString::fromUtf8("Relatórios › Cadastros"),
        "  btnRelCliente",
    };
    EXPECT_EQ(Legendas(arvore), esperado);
    EXPECT_EQ(arvore.value(0).Itens.value(0).Legenda, "Clientes");
}

TEST(ArvoreDireitosTest, ChecksComeFromTheRightsByButtonName) {
    QList<TDireitoPerfilUsuario> direitos = {
        {"btnCadFornecedor", true, true, false, true, false},
        // A report command keeps only its own check, whatever the stored flags say.
        {"btnRelCliente", true, true, true, true, true},
        {"btncadcliente", true, true, true, true, true},  // names compare exactly
    };
    const auto arvore = MontarArvoreDireitos(teste::MapaDireitosTeste(), direitos);
    const TNoDireitoArvore cliente = arvore[0].Itens[0].No;
    EXPECT_FALSE(cliente.Ativo);
    EXPECT_FALSE(cliente.Inserir);
    const TNoDireitoArvore fornecedor = arvore[0].Itens[1].No;
    EXPECT_TRUE(fornecedor.Ativo);
    EXPECT_TRUE(fornecedor.Inserir);
    EXPECT_FALSE(fornecedor.Alterar);
    EXPECT_TRUE(fornecedor.Excluir);
    EXPECT_FALSE(fornecedor.GerarArquivo);
    const TNoDireitoArvore relatorio = arvore[2].Itens[0].No;
    EXPECT_TRUE(relatorio.Ativo);
    EXPECT_FALSE(relatorio.Detalhado);
    EXPECT_FALSE(relatorio.Inserir);
}

// The standard menu of backoffice: every command once; report commands as single checks,
// except those of "Centrais".
TEST(ArvoreDireitosTest, TheStandardMenuListsEveryCommandOnce) {
    const auto arvore = MontarArvoreDireitos(TMapaMenu::Padrao(), {});
    QHash<QString, TNoDireitoArvore> nos;
    QHash<QString, QString> grupos;
    for (const auto& g : arvore) {
        EXPECT_FALSE(g.Itens.isEmpty()) << g.Legenda.toStdString();
        for (const auto& i : g.Itens) {
            EXPECT_FALSE(nos.contains(i.No.Menu)) << i.No.Menu.toStdString();
            nos.insert(i.No.Menu, i.No);
            grupos.insert(i.No.Menu, g.Legenda);
        }
    }
    ASSERT_TRUE(nos.contains("btnCadCliente"));
    EXPECT_TRUE(nos["btnCadCliente"].Detalhado);
    ASSERT_TRUE(nos.contains("btnCentralGerencial"));
    EXPECT_TRUE(nos["btnCentralGerencial"].Detalhado);
    ASSERT_TRUE(nos.contains("btnRelCliente"));
    EXPECT_FALSE(nos["btnRelCliente"].Detalhado);
    EXPECT_TRUE(grupos["btnRelCliente"].startsWith(QString::fromUtf8("Relatórios › ")));
    for (auto it = nos.cbegin(); it != nos.cend(); ++it)
        EXPECT_FALSE(it.key().startsWith("config")) << it.key().toStdString();
}

TEST(ArvoreDireitosTest, ListaDireitosCopiesTheSessionRights) {
    TUsuarioDireitos direitos;
    auto d = direitos.New();
    d->SetMenu("btnCadCliente");
    d->SetAtivo(true);
    d->SetGerarArquivo(true);
    const auto lista = ListaDireitos(direitos);
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0], (TDireitoPerfilUsuario{"btnCadCliente", true, false, false, false, true}));
}

TEST(ArvoreDireitosTest, SubMenuRightsFollowTheCommandsInside) {
    const TMapaMenu padrao = TMapaMenu::Padrao();
    QList<TDireitoPerfilUsuario> direitos;
    const auto direito = [](const char* menu, bool ativo) {
        TDireitoPerfilUsuario d;
        d.Menu = menu;
        d.Ativo = ativo;
        return d;
    };
    direitos << direito("btnCadCidade", true) << direito("btnCadMarca", false)
             << direito("dxBarSubItem2", false) << direito("btnCadUF", true);
    DerivarDireitosSubMenus(padrao, direitos);

    QHash<QString, bool> ativos;
    for (const auto& d : direitos)
        ativos.insert(d.Menu, d.Ativo);
    EXPECT_TRUE(ativos.value("dxBarSubItem5"));    // holds Cidades
    EXPECT_FALSE(ativos.value("dxBarSubItem2"));   // stored entries are kept as they are
    EXPECT_TRUE(ativos.value("dxBarSubItem3"));    // holds UF
    EXPECT_FALSE(ativos.contains("btnGraficos"));  // nothing inside: no entry created

    // With the derived entries the limited user's menu shows the commands he was given.
    TUsuarioDireitos sessao;
    for (const auto& d : direitos) {
        IUsuarioDireito s = sessao.New();
        s->SetMenu(d.Menu);
        s->SetAtivo(d.Ativo);
    }
    TMapaMenu mapa = TMapaMenu::Padrao();
    AplicarDireitosMenu(mapa, false, sessao);
    ConfigurarMenusOrdemServico(mapa, 1);
    SincronizarMenuLateral(mapa, false);
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnCadCidade"));
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnCadUF"));
    // Commands inside an enabled sub-menu keep their own state, as the menu rules say.
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnCadPais"));
    EXPECT_FALSE(mapa.ItemUtilizavel("navi_btnCadMarca"));
}

}  // namespace
}  // namespace framework
