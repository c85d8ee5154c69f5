/*
 * Checks the registry windows from the menu down to the database. One test opens each list through
 * its menu command for two users with opposite rights; another looks at the rights tree alone. The
 * rest open lists directly, change the state or department selector, and follow a new record from
 * its defaults through confirmation to the grid. They share a fixture with a session database and
 * a recorder for dialogs, and read the grid's first column to compare codes.
 */
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/core/comandos_menu.h"
#include "framework/shell/core/mapa_menu.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "framework/users/core/arvore_direitos.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"
#include "registrations/registries/ui/frm_classificacao.h"
#include "registrations/registries/ui/frm_identificacoes.h"
#include "registrations/registries/ui/frm_lugares.h"
#include "registrations/registries/ui/painel_navegacao.h"
#include "registrations/registries/ui/registro_telas.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace registrations {
namespace {

using framework::TAcaoCadastroSimples;
using framework::TPermissoesCadastroSimples;
using A = TAcaoCadastroSimples;

// Each test gets its own database and dialog recorder; the recorder is installed in static state
// and must be removed in TearDown.
class RegistrosJanelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }
    // The codes the list's grid shows, in order.
    static QStringList Codigos(framework::TfrmBasicaManutencao& j) {
        QStringList r;
        // Reads the displayed text of column 0, so codes come back as formatted: section 1 is
        // "0001".
        for (int i = 0; i < j.gridDados->Modelo()->rowCount(); ++i)
            r << j.gridDados->Modelo()->Texto(i, 0);
        return r;
    }

    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

// Every registry's menu command opens its list with the user's rights.
TEST_F(RegistrosJanelaTest, EachMenuCommandOpensItsListWithTheUsersRights) {
    // Pairs each menu button with the window class its command must lead to. A registry missing
    // from this table is not covered by the loops below.
    const struct {
        const char* botao;
        const char* classe;
    } menus[] = {{"btnCadMarca", "TfrmMarcaManutencaoAba"},
                 {"btnCadUnidade", "TfrmUnidadeManutencaoAba"},
                 {"btnCadDepartamento", "TfrmDepartamentoManutencaoAba"},
                 {"btnCadPais", "TfrmPaisManutencaoAba"},
                 {"btnCadTipoDocumento", "TfrmTipoDocumentoManutencaoAba"},
                 {"btnCarroCor", "TfrmCarroCorManutencaoAba"},
                 {"btnCarroMarca", "TfrmCarroMarcaManutencaoAba"},
                 {"btnCarroCombustivel", "TfrmCombustivelManutencaoAba"},
                 {"btnMecanico", "TfrmMecanicoManutencaoAba"},
                 {"btnCadProfissao", "TfrmProfissaoManutencaoAba"},
                 {"btnCadUF", "TfrmUFManutencaoAba"},
                 {"btnCadCidade", "TfrmCidadeManutencaoAba"},
                 {"btnCadNaturezaLanc", "TfrmNatLancamentoManutencaoAba"},
                 {"btnCadTipoMovimento", "TfrmTipoMovimentoManutencaoAba"},
                 {"btnCadSecao", "TfrmSecaoManutencaoAba"},
                 {"btnCadPDVFinalizadora", "TfrmFinalizadoraManutencaoAba"},
                 {"btnCadParcelamento", "TfrmParcelamentoManutencaoAba"},
                 {"btnCadPDVOperador", "TfrmOperadorManutencaoAba"},
                 {"btnCadGarcom", "TfrmGarcomManutencaoAba"},
                 {"btnContaContabil", "TfrmContaContabilManutencaoAba"}};
    // Two users with opposite gaps: "ana" may open and insert, while "bia" has the other rights
    // but may not open.
    const int usuario = banco->InserirUsuario("ana", "00", "U");
    const int semDireito = banco->InserirUsuario("bia", "00", "U");
    for (const auto& m : menus) {
        // Open and insert, nothing else.
        banco->Direito(usuario, m.botao, "S", "S", "N", "N", "N");
        // The first flag is the right to open. Turning it off with the others on shows that they
        // do not open a list by themselves.
        banco->Direito(semDireito, m.botao, "N", "S", "S", "S", "S");
    }
    framework::TRegistroComandos comandos;
    // Fills the table of factories, keyed by window class, that the loop below looks up.
    RegistrarTelasRegistros(comandos);

    // The session is global, so it is created for one user, used for the whole menu and ended
    // before the next user begins.
    for (int quem : {usuario, semDireito}) {
        framework::CriarUsuarioSessao();
        // Keeps the layout file in the test's own folder; set before the session starts.
        framework::UsuarioSessao().SetArquivoLayout(banco->Pasta() + "/layout.ini");
        framework::IniciarUsuarioSessao(quem);
        framework::TfrmPrincipalAbas principal;
        for (const auto& m : menus) {
            // Follows the menu's own path: button name to command, command to class, class to
            // factory. A break in any link stops the test and names the entry.
            const auto comando = framework::ComandoMenu(m.botao);
            ASSERT_TRUE(comando.has_value()) << m.botao;
            ASSERT_EQ(comando->Classe, m.classe);
            const auto fabrica = comandos.TelaLista(comando->Classe);
            ASSERT_TRUE(bool(fabrica)) << m.classe;
            // Counted before each call, so the checks compare with the tabs open at that moment
            // and not with a fixed number.
            const int antes = principal.QuantidadeAbasTrabalho();
            fabrica(&principal, comando->ChaveDireito);
            if (quem == semDireito) {
                // Without the right to open, the factory must add no tab, and there is no list to
                // inspect.
                EXPECT_EQ(principal.QuantidadeAbasTrabalho(), antes) << m.botao;
                continue;
            }
            ASSERT_EQ(principal.QuantidadeAbasTrabalho(), antes + 1) << m.botao;
            // The newly opened tab is the last one.
            auto* lista = dynamic_cast<framework::TfrmBasicaManutencao*>(principal.Abas().last());
            ASSERT_NE(lista, nullptr);
            EXPECT_EQ(framework::TfrmPrincipalAbas::NomeClasse(lista), m.classe);
            const bool uf = QString::fromLatin1(m.botao) == "btnCadUF";
            // States are edited only: the insert right gives nothing there.
            EXPECT_EQ(lista->PermissoesCadastro(),
                      uf ? TPermissoesCadastroSimples{} : TPermissoesCadastroSimples{A::csIncluir})
                << m.botao;
            // "ana" has the insert right, so New is enabled except for states, where that right
            // has no effect.
            EXPECT_EQ(lista->cad_Novo->isEnabled(), !uf) << m.botao;
            // Neither user who could reach this line has the edit right, so the button stays off.
            EXPECT_FALSE(lista->cad_Editar->isEnabled()) << m.botao;
            EXPECT_TRUE(lista->lbStatusMensagem->text().isEmpty())
                << m.botao << ": " << lista->lbStatusMensagem->text().toStdString();
            lista->close();
            // Closing only posts the deletion, and no event loop is running here. Handling the
            // posted deletions now removes the tab before the next entry is counted.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        framework::EncerrarUsuarioSessao();
    }
}

// Needs neither database nor window, only the standard menu map, so it does not use the fixture.
TEST(RegistrosMenuTest, TheFuelsEntryFollowsVehicleColoursAndIsInTheRightsTree) {
    const framework::TMapaMenu mapa = framework::TMapaMenu::Padrao();
    // If the entry were missing, the loops would finish without a single check; this flag turns
    // that into a failure.
    bool achou = false;
    for (const auto& grupo : framework::MontarArvoreDireitos(mapa, {})) {
        for (int i = 0; i < grupo.Itens.size(); ++i) {
            if (grupo.Itens[i].No.Menu != QLatin1String("btnCarroCombustivel"))
                continue;
            achou = true;
            EXPECT_EQ(grupo.Itens[i].Legenda, QString::fromUtf8("Combustíveis"));
            // The entry needs a predecessor in its group, since the next line reads index i - 1.
            ASSERT_GT(i, 0);
            EXPECT_EQ(grupo.Itens[i - 1].No.Menu, QStringLiteral("btnCarroCor"));
            EXPECT_TRUE(grupo.Itens[i].No.Detalhado) << "insert, edit, delete and export rights";
        }
    }
    EXPECT_TRUE(achou);
}

TEST_F(RegistrosJanelaTest, TheCityListFollowsTheSelectedState) {
    // The new city below needs a country to choose, so one is put in before the window loads.
    banco->Exec("insert into TB_PAIS (COD_BACEN, DESCRICAO) values (1058, 'BRASIL')");
    using Janela = TfrmCidadeManutencaoAba;
    std::unique_ptr<Janela> j(
        Janela::AbrirJanela<Janela>(nullptr, TPermissoesCadastroSimples::Todas(), false));
    // The unique_ptr frees the window, so Qt must not delete it on close as well.
    j->setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_TRUE(j->UFs->Selecionar("AC"));
    const QStringList acre = Codigos(*j);
    // An empty list would let the loop below pass without checking a row.
    ASSERT_FALSE(acre.isEmpty());
    // Column 2 holds the state; every row must belong to the one selected.
    for (int i = 0; i < j->gridDados->Modelo()->rowCount(); ++i)
        EXPECT_EQ(j->gridDados->Modelo()->Texto(i, 2), "AC");
    ASSERT_TRUE(j->UFs->Selecionar("RR"));
    EXPECT_NE(Codigos(*j), acre);
    EXPECT_EQ(j->UFSelecionada(), "RR");
    // Baseline for the later checks: the same number after a reload, one more after the new city
    // is saved.
    const int roraima = int(Codigos(*j).size());

    // A reload keeps the state and its cities.
    j->cad_Atualizar->trigger();
    EXPECT_EQ(j->UFSelecionada(), "RR");
    EXPECT_EQ(Codigos(*j).size(), roraima);

    // A new city starts in the selected state.
    j->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmCidadeCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->cbUF->Codigo().toString(), "RR");
    // 0 means that no country is chosen; unlike the state, it is not filled in for a new city.
    EXPECT_EQ(aba->cbPais->CodigoInteiro(), 0);
    aba->edCodigo->setText("1499999");
    aba->edDescricao->setText("NOVA CIDADE");
    aba->cbPais->Selecionar(1058);
    aba->btConfirma->click();
    // value(0) gives an empty dialog when none was recorded, so building the failure message works
    // in either case.
    ASSERT_EQ(j->CadastroExibido(), nullptr) << exibidor->Dialogos.value(0).Mensagem.toStdString();
    EXPECT_EQ(j->UFSelecionada(), "RR");
    EXPECT_EQ(Codigos(*j).size(), roraima + 1);
    // The current row after the save is the new city, with the name of the country looked up from
    // code 1058.
    EXPECT_EQ(j->Lista.Value("PAIS_NOME").toString(), "BRASIL");
    EXPECT_EQ(banco->Scalar("select CID_UF from TBCIDADE where CID_CODIBGE = 1499999").toString(),
              "RR");
}

TEST_F(RegistrosJanelaTest, WithoutStatesOnlyCitiesWithoutAStateAreListed) {
    banco->Exec("delete from TBUF");
    banco->Exec("insert into TBCIDADE (CID_CODIBGE, CID_DESCRICAO) values (9999998, 'SEM UF')");
    std::unique_ptr<TfrmCidadeManutencaoAba> j(
        TfrmCidadeManutencaoAba::AbrirJanela<TfrmCidadeManutencaoAba>(
            nullptr, TPermissoesCadastroSimples::Todas(), false));
    j->setAttribute(Qt::WA_DeleteOnClose, false);
    // With no states to select, the selection is an empty string and the list falls back to cities
    // that have no state.
    EXPECT_EQ(j->UFSelecionada(), "");
    EXPECT_EQ(Codigos(*j), (QStringList{"9999998"}));
}

TEST_F(RegistrosJanelaTest, TheSectionListFollowsTheSelectedDepartment) {
    // "update or insert" gives the same rows whether or not the database already holds these keys.
    banco->Exec(
        "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (1, 'A')");
    banco->Exec(
        "update or insert into TBDEPARTAMENTO (DEP_IDDEPARTAMENTO, DEP_DESCRICAO) values (2, 'B')");
    banco->Exec(
        "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) "
        "values (1, 1, 'FRIOS')");
    banco->Exec(
        "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) "
        "values (2, 1, 'FRIOS')");
    banco->Exec(
        "update or insert into TBSECAO (SEC_IDDEPARTAMENTO, SEC_IDSECAO, SEC_DESCRICAO) "
        "values (2, 2, 'LATICINIOS')");
    using Janela = TfrmSecaoManutencaoAba;
    std::unique_ptr<Janela> j(
        Janela::AbrirJanela<Janela>(nullptr, TPermissoesCadastroSimples::Todas(), false));
    j->setAttribute(Qt::WA_DeleteOnClose, false);
    // Section numbers repeat between departments: (1, 1) and (2, 1) both exist, so the list must
    // filter by department to show the right "0001".
    ASSERT_TRUE(j->Departamentos->Selecionar(2));
    EXPECT_EQ(Codigos(*j), (QStringList{"0001", "0002"}));
    ASSERT_TRUE(j->Departamentos->Selecionar(1));
    EXPECT_EQ(Codigos(*j), (QStringList{"0001"}));
    // A reload must not move the selector back to another department.
    j->cad_Atualizar->trigger();
    EXPECT_EQ(j->DepartamentoSelecionado(), 1);
    EXPECT_EQ(Codigos(*j), (QStringList{"0001"}));

    // A new section starts in the department, with the lookup enabled.
    j->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmSecaoCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->cbDepartamento->CodigoInteiro(), 1);
    EXPECT_TRUE(aba->cbDepartamento->isEnabled());
    // Repeats the name of section 1 in the same department, which the save accepts.
    aba->edDescricao->setText("FRIOS");
    aba->edMensagem->setPlainText("Produto refrigerado");
    aba->btConfirma->click();
    ASSERT_EQ(j->CadastroExibido(), nullptr) << exibidor->Dialogos.value(0).Mensagem.toStdString();
    // The new section is 3 although 2 is free in department 1: the number follows the highest one
    // inserted above, which is 2 in department 2.
    EXPECT_EQ(Codigos(*j), (QStringList{"0001", "0003"}));
    EXPECT_EQ(j->Lista.Value("CODIGO").toInt(), 3);

    // Opened again, the department is fixed.
    j->cad_Editar->trigger();
    aba = dynamic_cast<TfrmSecaoCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    // The edit field shows the plain number, while the grid pads the same code to "0003".
    EXPECT_EQ(aba->edCodigo->text(), "3");
    EXPECT_FALSE(aba->cbDepartamento->isEnabled());
    // The text typed before the save comes back from the database, so the field makes the full
    // round trip.
    EXPECT_EQ(aba->edMensagem->toPlainText(), "Produto refrigerado");
    aba->btCancela->click();

    // Without a department, a new section lists it among the missing fields.
    ASSERT_TRUE(j->Departamentos->Selecionar(2));
    // Closes the selector's table, so that the new section is opened without department rows
    // behind it.
    j->Departamentos->Tabela.Close();
    j->cad_Novo->trigger();
    aba = dynamic_cast<TfrmSecaoCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    // A null variant leaves no department chosen, whatever the tab started with.
    aba->cbDepartamento->Selecionar(QVariant());
    aba->edDescricao->setText("X");
    aba->btConfirma->click();
    // last() needs at least one entry, so the test stops here if the confirmation raised no
    // dialog.
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains(QString::fromUtf8("• Departamento")))
        << exibidor->Dialogos.last().Mensagem.toStdString();
}

TEST_F(RegistrosJanelaTest, NatureAndMovementTypeTabsOpenWithTheirDefaults) {
    std::unique_ptr<TfrmNatLancamentoManutencaoAba> n(
        TfrmNatLancamentoManutencaoAba::AbrirJanela<TfrmNatLancamentoManutencaoAba>(
            nullptr, TPermissoesCadastroSimples::Todas(), false));
    n->setAttribute(Qt::WA_DeleteOnClose, false);
    n->cad_Novo->trigger();
    auto* nat = dynamic_cast<TfrmNatLancamentoCadastroAba*>(n->CadastroExibido());
    ASSERT_NE(nat, nullptr);
    // The initial kind is "D" and the classification below "F"; the button check further down
    // confirms that the group shows what Valor returns.
    EXPECT_EQ(nat->rgTipo->Valor(), "D");
    EXPECT_EQ(nat->rgClassificacao->Valor(), "F");
    EXPECT_TRUE(nat->rgTipo->Botao("D")->isChecked());

    std::unique_ptr<TfrmTipoMovimentoManutencaoAba> t(
        TfrmTipoMovimentoManutencaoAba::AbrirJanela<TfrmTipoMovimentoManutencaoAba>(
            nullptr, TPermissoesCadastroSimples::Todas(), false));
    t->setAttribute(Qt::WA_DeleteOnClose, false);
    // The seeded types: entry, exit, the reversal of a cancelled note's stock, the shop's own
    // entry, exit and adjustment, and the four internal ones of production and the butcher
    // routine.
    EXPECT_EQ(Codigos(*t), (QStringList{"0001", "0002", "0005", "0006", "0007", "0008", "0090",
                                        "0091", "0092", "0093"}));
    // Opening a new record does not touch the seeded rows checked above; the tab only has to start
    // on kind "E".
    t->cad_Novo->trigger();
    auto* tipo = dynamic_cast<TfrmTipoMovimentoCadastroAba*>(t->CadastroExibido());
    ASSERT_NE(tipo, nullptr);
    EXPECT_EQ(tipo->rgTipo->Valor(), "E");
}

}  // namespace
}  // namespace registrations
