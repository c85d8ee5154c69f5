/*
 * Runs the menu rules against the standard menu and checks what a user would end up seeing and
 * running. Most cases describe an opening of the main window in a TAbertura, let Abrir apply the
 * rules in order and then query the resulting map. The rules that need no menu, such as the window
 * width, the backup reminder and the tab entries, are driven by tables of parameters instead.
 * Expectations distinguish ItemUtilizavel, which also depends on the item's place in the bar, from
 * ItemMenuDisponivel, which reads only the item's own flags.
 */
#include "framework/shell/core/regras_menu.h"

#include "framework/shell/core/comandos_menu.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

// Lists compare as one readable text.
std::string Juntar(const QStringList& lista) {
    return lista.join(" | ").toStdString();
}

// Builds a set of rights by menu name. The second list creates entries that exist but are never
// activated, to tell an inactive right from an absent one.
TUsuarioDireitos Direitos(const QStringList& ativos, const QStringList& inativos = {}) {
    TUsuarioDireitos direitos;
    for (const QString& nome : ativos) {
        IUsuarioDireito d = direitos.New();
        d->SetMenu(nome);
        d->SetAtivo(true);
    }
    for (const QString& nome : inativos) {
        // SetAtivo is not called, so the case relies on a new entry starting inactive.
        direitos.New()->SetMenu(nome);
    }
    return direitos;
}

// The main window's first show on a fresh menu: rights, sibling programs, service-order
// mode and the sync.
struct TAbertura {
    // The defaults describe a limited user with no rights and no centre permissions, with the five
    // checked programs present and service-order mode 1. A test changes only what it is about.
    bool Master = false;
    TUsuarioDireitos Direitos;
    TPermissoesCentrais Centrais;
    QStringList Arquivos = {"LABELPRINT.EXE", "FISCALEXPORT.EXE", "SCALELOAD.EXE", "POSLOAD.EXE",
                            "SINTEGRAGEN.EXE"};
    int ModoOS = 1;
};

// The sync comes last because it copies the state that the three earlier calls leave in buttons
// and groups. Rights come before the file check, which can only take away.
TMapaMenu Abrir(const TAbertura& a) {
    TMapaMenu mapa = TMapaMenu::Padrao();
    AplicarDireitosMenu(mapa, a.Master, a.Direitos, a.Centrais);
    VerificarProgramasIrmaos(mapa,
                             [&a](const QString& arquivo) { return a.Arquivos.contains(arquivo); });
    ConfigurarMenusOrdemServico(mapa, a.ModoOS);
    SincronizarMenuLateral(mapa, a.Master);
    return mapa;
}

// Collects the names in the order of the map's items, so a comparison with it also depends on that
// order.
QStringList Utilizaveis(const TMapaMenu& mapa) {
    QStringList nomes;
    for (const TItemNavegacao& item : mapa.Itens()) {
        if (mapa.ItemUtilizavel(item.Nome)) {
            nomes.append(item.Nome);
        }
    }
    return nomes;
}

TEST(DireitosMenuTest, MasterSeesEveryItemButTheUnrunnableOnes) {
    TAbertura a;
    a.Master = true;
    const TMapaMenu mapa = Abrir(a);
    for (const TItemNavegacao& item : mapa.Itens()) {
        const std::string nome = item.Nome.toStdString();
        const bool linkado = !mapa.GruposDoItem(item.Nome).isEmpty();
        // Matches items whose single group is the workshop bar. Mode 1, the default of TAbertura,
        // hides that bar even from a master user, so they are left out of the check below.
        const bool oficina =
            mapa.GruposDoItem(item.Nome) == QStringList{"navg_barOrdemServicoGeral"};
        if (item.Nome == QLatin1String("navi_btnMeusRelatorios")) {
            // Visible but disabled is the state set by the last step of the sync, and it holds for
            // a master user too.
            EXPECT_TRUE(item.Visivel);
            EXPECT_FALSE(item.Habilitado);
        } else if (linkado && !oficina) {
            EXPECT_TRUE(mapa.ItemUtilizavel(item.Nome)) << nome;
        }
        // Items without a place stay available to the settings centre.
        if (!linkado) {
            EXPECT_TRUE(ItemMenuDisponivel(mapa, item.Nome)) << nome;
        }
    }
    EXPECT_TRUE(mapa.GrupoVisivel("navg_tabCentrais"));
}

TEST(DireitosMenuTest, MissingSiblingProgramsHideTheirEntries) {
    TAbertura a;
    a.Master = true;
    // Only one of the five files is present, so exactly the other four entries have to disappear.
    a.Arquivos = {"SCALELOAD.EXE"};
    const TMapaMenu mapa = Abrir(a);
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnUtilCargaBalanca"));
    for (const char* item : {"navi_btnUtilCargaPDV", "navi_btnMovSintegra",
                             "navi_btnUtilImpressaoCodigoBarra", "navi_btnUtilExportacaoFiscal"}) {
        EXPECT_FALSE(mapa.ItemUtilizavel(item)) << item;
    }
    // The other sibling programs are not checked.
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnSpedPisCofins"));
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnExportaXML"));

    // A button disabled by rights is not enabled again by an existing file.
    TMapaMenu limitado = TMapaMenu::Padrao();
    // With no rights at all the button is disabled first; the predicate then answers true for each
    // file.
    AplicarDireitosMenu(limitado, false, TUsuarioDireitos());
    VerificarProgramasIrmaos(limitado, [](const QString&) { return true; });
    EXPECT_FALSE(limitado.Componente("btnUtilCargaBalanca")->Habilitado);
}

TEST(DireitosMenuTest, LimitedUserSeesOnlyWhatActiveRightsAllow) {
    TAbertura a;
    // The two dxBarSubItem rights open sub-menus, whose inner buttons then show without rights of
    // their own. The second list holds rights that exist but are inactive.
    a.Direitos = Direitos({"btnCadCliente", "dxBarSubItem1", "dxBarSubItem5", "btnRelCliente"},
                          {"btnCadFornecedor", "btnRelatoriosCadastros"});
    const TMapaMenu mapa = Abrir(a);
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnCadCliente"));
    // An inactive right counts as none.
    EXPECT_FALSE(mapa.ItemUtilizavel("navi_btnCadFornecedor"));
    EXPECT_FALSE(mapa.ItemUtilizavel("navi_btnCadTransportadora"));
    // Buttons only inside a sub-menu keep their state...
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnCadCidade"));
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnCadClienteGrupo"));
    // ...but not the tax type, and not when their sub-menu is refused.
    EXPECT_FALSE(mapa.ItemUtilizavel("navi_btnCadTipoTributacao"));
    // No right opens btnCadVendaTabelas, so the group that mirrors it is hidden.
    EXPECT_FALSE(mapa.ItemUtilizavel("navi_btnCadParcelamento"));
    EXPECT_FALSE(mapa.GrupoVisivel("navg_btnCadVendaTabelas"));
    // Its own right is active, but btnRelatoriosCadastros was given as inactive, and the item does
    // not show.
    EXPECT_FALSE(mapa.ItemUtilizavel("navi_btnRelCliente"));
    // Bars without any right: their items are gone, the bar's own group keeps visible.
    EXPECT_FALSE(mapa.ItemUtilizavel("navi_btnMovOrcamento"));
    EXPECT_TRUE(mapa.GrupoVisivel("navg_bar_MovProduto"));
    // Settings and support entries do not depend on rights.
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_configCentral"));
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnSairAplicativo"));
    EXPECT_TRUE(mapa.GrupoVisivel("navg_novoSair"));
    // Without the management centres' permissions their group is hidden.
    EXPECT_FALSE(mapa.GrupoVisivel("navg_tabCentrais"));
}

TEST(DireitosMenuTest, ACommandRightAloneShowsItsBarItem) {
    // A bar's command needs no sub-menu right: a hidden sub-menu hides only its own items.
    TAbertura a;
    // The same kind of user as above but without the dxBarSubItem rights, so the two bar commands
    // show while btnCadCidade and btnCadMarca do not.
    a.Direitos = Direitos({"btnCadCliente", "btnCadProduto"});
    const TMapaMenu mapa = Abrir(a);
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnCadCliente"));
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnCadProduto"));
    EXPECT_FALSE(mapa.ItemUtilizavel("navi_btnCadCidade"));
    EXPECT_FALSE(mapa.ItemUtilizavel("navi_btnCadMarca"));
}

TEST(DireitosMenuTest, TaxTypeFollowsItsOwnRight) {
    TAbertura a;
    // Besides the right on the button itself, the sub-menus are opened as well: the item needs
    // both its enabled button and a visible group.
    a.Direitos =
        Direitos({"btnCadTipoTributacao", "dxBarSubItem1", "dxBarSubItem5", "dxBarSubItem3"});
    const TMapaMenu mapa = Abrir(a);
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnCadTipoTributacao"));
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnCadUF"));
}

TEST(DireitosMenuTest, RightOnMDFeShowsManifestAndCIOT) {
    TAbertura a;
    a.Direitos = Direitos({"btnMDFe"});
    // The comparison covers the whole list, so an extra item fails it as well as a missing one.
    // Besides the two transport items, only settings, support, history and exit entries remain,
    // which show without any right.
    EXPECT_EQ(Juntar(Utilizaveis(Abrir(a))),
              Juntar(QStringList{"navi_btnMDFe", "navi_btnCIOT", "navi_configCentral",
                                 "navi_configUsuarios", "navi_configSite", "navi_configEmail",
                                 "navi_configChat", "navi_btnSuporteRemoto", "navi_configSobre",
                                 "navi_btnHistoricoMensagens", "navi_btnSairAplicativo"}));

    // The transport operations have no right of their own.
    TAbertura soCiot;
    // A right stored under btnCIOT has no effect, because the rule looks up "btnMDFe" for that
    // button.
    soCiot.Direitos = Direitos({"btnCIOT"});
    EXPECT_FALSE(Abrir(soCiot).ItemUtilizavel("navi_btnCIOT"));
}

TEST(DireitosMenuTest, ManagementCentresThroughTheirPermissions) {
    TAbertura a;
    // One permission is granted and the other refused, to show that each button follows its own
    // function and that one ready button is enough for the group.
    a.Centrais.CentralGerencial = [] { return true; };
    a.Centrais.CentralAnalises = [] { return false; };
    const TMapaMenu mapa = Abrir(a);
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnCentralGerencial"));
    EXPECT_FALSE(mapa.ItemUtilizavel("navi_btnCentralAnalises"));
    // The centres' group sits under the reports bar, which keeps its visibility.
    EXPECT_TRUE(mapa.GrupoVisivel("navg_tabCentrais"));
}

TEST(DireitosMenuTest, CompanyAndNFeSettingsOnlyForMaster) {
    for (bool master : {false, true}) {
        TAbertura a;
        a.Master = master;
        const TMapaMenu mapa = Abrir(a);
        // The expected value is the loop variable itself: available for the master pass, refused
        // for the other.
        EXPECT_EQ(ItemMenuDisponivel(mapa, "navi_configEmpresa"), master);
        EXPECT_EQ(ItemMenuDisponivel(mapa, "navi_configNFe"), master);
        for (const char* item :
             {"navi_configContador", "navi_configBoleto", "navi_configUsuarios", "navi_configSite",
              "navi_configEmail", "navi_configChat", "navi_configSobre", "navi_configCentral"}) {
            EXPECT_TRUE(ItemMenuDisponivel(mapa, item)) << item << master;
        }
        EXPECT_FALSE(ItemMenuDisponivel(mapa, "navi_naoExiste"));
        // Known to the settings centre, but never run from the bar.
        EXPECT_FALSE(mapa.ItemUtilizavel("navi_configContador"));
    }
}

// The parameter is the Tag given to a test item.
class TagForaDaFaixaTest : public ::testing::TestWithParam<int> {};

TEST_P(TagForaDaFaixaTest, ItemIsNeverShown) {
    TMapaMenu mapa = TMapaMenu::Padrao();
    TComponenteMenu botao;
    // Apart from its name the button keeps the defaults of its type. Visible results for Tags 1,
    // 15 and 40 depend on those defaults counting as ready.
    botao.Nome = "btnTeste";
    mapa.AdicionarComponente(botao);
    TItemNavegacao item;
    item.Nome = "navi_btnTeste";
    item.Legenda = "Teste";
    item.Tag = GetParam();
    mapa.AdicionarItem(item);
    // The link is the same for each Tag, so a difference in the result comes from the Tag gate and
    // not from the item's place in the bar.
    mapa.Vincular("navg_barNFe", "navi_btnTeste");
    // Applied as master, this leaves the buttons alone and keeps rights out of the result.
    AplicarDireitosMenu(mapa, true, TUsuarioDireitos());
    SincronizarMenuLateral(mapa, true);
    // Tags 1 to 40 map to a group; outside that range the sync disables and hides the item
    // although its button is ready.
    const bool dentro = GetParam() >= 1 && GetParam() <= 40;
    EXPECT_EQ(mapa.Item("navi_btnTeste")->Visivel, dentro);
    EXPECT_EQ(mapa.Item("navi_btnTeste")->Habilitado, dentro);
    EXPECT_EQ(mapa.ItemUtilizavel("navi_btnTeste"), dentro);
}

// Covers both edges of the range with their outer neighbours 0 and 41, a negative value and one
// from the middle.
INSTANTIATE_TEST_SUITE_P(Tags, TagForaDaFaixaTest, ::testing::Values(0, 41, -1, 1, 15, 40));

// One row: the mode applied, then the expected visibility of the outer group, the workshop group
// and the services group.
struct TModoOS {
    int Modo;
    bool Aba;
    bool Oficina;
    bool Servicos;
};

class OrdemServicoTest : public ::testing::TestWithParam<TModoOS> {};

TEST_P(OrdemServicoTest, ModeChoosesTheGroups) {
    TAbertura a;
    // Master, so that rights hide nothing and the mode alone decides the outcome.
    a.Master = true;
    a.ModoOS = GetParam().Modo;
    const TMapaMenu mapa = Abrir(a);
    EXPECT_EQ(mapa.GrupoVisivel("navg_tabOrdemServico"), GetParam().Aba);
    EXPECT_EQ(mapa.GrupoVisivel("navg_barOrdemServicoGeral"), GetParam().Oficina);
    EXPECT_EQ(mapa.GrupoVisivel("navg_barOrdemServico"), GetParam().Servicos);
    // One item from each inner group is checked along with the groups, since the items get their
    // state only through the sync.
    EXPECT_EQ(mapa.ItemUtilizavel("navi_btnMecanico"), GetParam().Oficina);
    EXPECT_EQ(mapa.ItemUtilizavel("navi_btnContratos"), GetParam().Servicos);
    // The Tag group counts only with its ancestors: mode 0 also disables the items.
    EXPECT_EQ(ItemMenuDisponivel(mapa, "navi_btnMecanico"), GetParam().Oficina);
    EXPECT_EQ(ItemMenuDisponivel(mapa, "navi_btnObjetos"), GetParam().Servicos);
}

INSTANTIATE_TEST_SUITE_P(Modos, OrdemServicoTest,
                         ::testing::Values(TModoOS{0, false, false, false},
                                           TModoOS{1, true, false, true},
                                           TModoOS{2, true, true, false},
                                           // Unknown modes change nothing: all shown.
                                           TModoOS{3, true, true, true}));

// Changes the mode on a map already synced with mode 0. The items disabled the first time must
// come back, which works because the sync computes their flags from the buttons afresh instead of
// narrowing the old ones.
TEST(OrdemServicoTest, ReappliedModeSwitchesGroups) {
    TAbertura a;
    a.Master = true;
    a.ModoOS = 0;
    TMapaMenu mapa = Abrir(a);
    ConfigurarMenusOrdemServico(mapa, 2);
    // Without this second sync the items would keep the flags from mode 0.
    SincronizarMenuLateral(mapa, true);
    EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnOrdemServico"));
    EXPECT_FALSE(mapa.ItemUtilizavel("navi_btnOrdemServicos"));
}

TEST(ExecutarItemMenuTest, MeusRelatoriosNeverRuns) {
    TAbertura a;
    a.Master = true;
    const TMapaMenu mapa = Abrir(a);
    // The item is visible but disabled, so the decision stops at its first test and stays at
    // Nenhum.
    EXPECT_EQ(DecidirExecucaoItemMenu(mapa, "navi_btnMeusRelatorios", false, true).Despacho,
              TDespachoItemMenu::Nenhum);
}

// One row: the item, whether tabs are being restored, whether there is a session user, and then
// the expected dispatch, command and counting.
struct TContagem {
    const char* Item;
    bool Restaurando;
    bool Usuario;
    TDespachoItemMenu Despacho;
    const char* Comando;
    bool Conta;
};

class DecisaoItemMenuTest : public ::testing::TestWithParam<TContagem> {};

TEST_P(DecisaoItemMenuTest, DispatchAndCounting) {
    TAbertura a;
    a.Master = true;
    const TMapaMenu mapa = Abrir(a);
    const TContagem& c = GetParam();
    const TDecisaoItemMenu d = DecidirExecucaoItemMenu(mapa, c.Item, c.Restaurando, c.Usuario);
    EXPECT_EQ(d.Despacho, c.Despacho);
    EXPECT_EQ(d.Comando, QString(c.Comando));
    EXPECT_EQ(d.ContarUso, c.Conta);
}

using D = TDespachoItemMenu;
// The first three rows use the same item and differ only in the two flags: restoring tabs or
// having no session user stops the counting but not the run. The exit row has both flags in favour
// and still is not counted.
INSTANTIATE_TEST_SUITE_P(
    Itens, DecisaoItemMenuTest,
    ::testing::Values(
        TContagem{"navi_btnCadCliente", false, true, D::Botao, "btnCadCliente", true},
        TContagem{"navi_btnCadCliente", true, true, D::Botao, "btnCadCliente", false},
        TContagem{"navi_btnCadCliente", false, false, D::Botao, "btnCadCliente", false},
        TContagem{"navi_btnSairAplicativo", false, true, D::Botao, "btnSairAplicativo", false},
        TContagem{"navi_configCentral", false, true, D::CentralConfiguracoes, "configCentral",
                  true},
        TContagem{"navi_configUsuarios", false, true, D::ComandoConfiguracao, "configUsuarios",
                  true},
        // Linked in no group: not run from the bar.
        TContagem{"navi_configEmpresa", false, true, D::Nenhum, "", false},
        TContagem{"navi_naoExiste", false, true, D::Nenhum, "", false}));

TEST(ExecutarItemMenuTest, ButtonMustBeReady) {
    TAbertura a;
    a.Master = true;
    for (int caso = 0; caso < 3; ++caso) {
        // The map is opened anew for each case, so just one of the three button conditions fails
        // at a time.
        TMapaMenu mapa = Abrir(a);
        TComponenteMenu* botao = mapa.Componente("btnCadCliente");
        // Changed after the sync, as a button may change while the bar still shows it.
        if (caso == 0) {
            botao->Habilitado = false;
        } else if (caso == 1) {
            botao->VisivelSempre = false;
        } else {
            botao->TemManipulador = false;
        }
        // The item still looks usable because its flags date from the sync; only the decision
        // notices that the button has changed.
        EXPECT_TRUE(mapa.ItemUtilizavel("navi_btnCadCliente"));
        EXPECT_EQ(DecidirExecucaoItemMenu(mapa, "navi_btnCadCliente", false, true).Despacho,
                  TDespachoItemMenu::Nenhum)
            << caso;
    }
}

// One row: window width, whether it is minimised, and whether the bar must collapse.
struct TJanela {
    int Largura;
    bool Minimizada;
    bool Recolher;
};

class JanelaEstreitaTest : public ::testing::TestWithParam<TJanela> {};

TEST_P(JanelaEstreitaTest, CollapsesOnlyWhenNarrow) {
    EXPECT_EQ(RecolherMenuJanelaEstreita(GetParam().Largura, GetParam().Minimizada),
              GetParam().Recolher);
}

// 1024 still collapses and 1025 does not. The last row repeats 1024 for a minimised window, which
// must be left alone.
INSTANTIATE_TEST_SUITE_P(Larguras, JanelaEstreitaTest,
                         ::testing::Values(TJanela{1024, false, true}, TJanela{800, false, true},
                                           TJanela{1025, false, false}, TJanela{1920, false, false},
                                           TJanela{1024, true, false}));

// Caso names the row in the failure message. An empty Ultimo stands for a null date, and Linha
// tells whether the control row exists at all.
struct TBackup {
    const char* Caso;
    bool Linha;
    std::optional<QDateTime> Ultimo;
    bool Lembrar;
};

class UltimoBackupTest : public ::testing::TestWithParam<TBackup> {};

// A fixed present moment, so the results do not depend on the day the tests run.
const QDateTime kAgora(QDate(2026, 3, 20), QTime(9, 30));

TEST_P(UltimoBackupTest, OnlyAfterFourteenWholeDays) {
    EXPECT_EQ(LembrarBackup(GetParam().Linha, GetParam().Ultimo, kAgora), GetParam().Lembrar)
        << GetParam().Caso;
}

// Exactly 14 days does not exceed the limit, and 15 days less a minute still counts as 14. The
// date without time is 15 days and 9.5 hours before kAgora, so 15 whole days, and it reminds. A
// missing row and a null date differ: the first never reminds, while the second counts as very old
// and does.
INSTANTIATE_TEST_SUITE_P(
    Datas, UltimoBackupTest,
    ::testing::Values(TBackup{"14 dias", true, kAgora.addDays(-14), false},
                      TBackup{"15 dias", true, kAgora.addDays(-15), true},
                      TBackup{"15 dias menos 1 min", true, kAgora.addDays(-15).addSecs(60), false},
                      TBackup{"data sem hora", true, QDateTime(QDate(2026, 3, 5), QTime(0, 0)),
                              true},
                      TBackup{"sem linha", false, std::nullopt, false},
                      TBackup{"data nula", true, std::nullopt, true},
                      TBackup{"data futura", true, kAgora.addDays(30), false}));

// One row: the number of work tabs, whether the start tab is under the pointer, and the expected
// state of close all, close others and close current.
struct TAbasContexto {
    int AbasTrabalho;
    bool Inicial;
    bool Todas;
    bool Outras;
    bool Atual;
};

class MenuAbasTest : public ::testing::TestWithParam<TAbasContexto> {};

TEST_P(MenuAbasTest, EntriesEnabledForTheTabUnderThePointer) {
    const TAbasContexto& c = GetParam();
    const THabilitacaoMenuAbas h = HabilitarMenuAbas(c.AbasTrabalho, c.Inicial);
    EXPECT_EQ(h.FecharTodasAbas, c.Todas);
    EXPECT_EQ(h.FecharOutrasAbas, c.Outras);
    EXPECT_EQ(h.FecharAbaAtual, c.Atual);
}

// The two rows with one work tab show the difference: from the start tab that tab is another one
// and can be closed, while from the work tab itself nothing else is left to close. The start tab
// can never be closed as the current one.
INSTANTIATE_TEST_SUITE_P(Abas, MenuAbasTest,
                         ::testing::Values(TAbasContexto{0, true, false, false, false},
                                           TAbasContexto{1, true, true, true, false},
                                           TAbasContexto{1, false, true, false, true},
                                           TAbasContexto{2, false, true, true, true}));

}  // namespace
}  // namespace framework
