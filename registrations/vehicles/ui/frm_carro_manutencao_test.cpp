/*
 * Drives the vehicle register, and the model register reached from it, through their windows on a
 * test database. Tests trigger actions and click buttons, then check the widgets, the stored rows
 * and the messages captured by a test displayer. The fixture seeds two brands with overlapping
 * model numbers and one vehicle in each. Some tests use a standalone list window; those that open
 * registers as tabs must first start a user session and a main window.
 */
#include "registrations/vehicles/ui/frm_carro_manutencao.h"

#include "framework/forms/ui/fra_seletor_cadastro.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"
#include "registrations/registries/ui/frm_identificacoes.h"
#include "registrations/registries/ui/painel_navegacao.h"
#include "registrations/vehicles/ui/frm_carro_modelo.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

namespace registrations {
namespace {

using framework::TPermissoesCadastroSimples;

// The shared fixture: SetUp seeds the database for each test, while the session and main window
// are started only by tests that call Sessao.
class CarrosJanelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        // Messages go to the test displayer, so tests can read them in Dialogos and queue the
        // answers to questions.
        framework::TMensagemControl::DefinirExibidor(exibidor);
        banco->Exec("insert into TB_CARROMARCA (ID_CARROMARCA, DESCRICAO) values (1, 'FIAT')");
        banco->Exec("insert into TB_CARROMARCA (ID_CARROMARCA, DESCRICAO) values (2, 'FORD')");
        // Model 1 exists in both brands, as UNO and as KA, so a lookup by model number alone would
        // show the wrong name.
        for (const auto& [marca, modelo, nome] :
             {std::tuple{1, 1, "UNO"}, std::tuple{1, 2, "PALIO"}, std::tuple{2, 1, "KA"}})
            banco->Exec(
                "insert into TB_CARROMODELO (ID_CARROMARCA, ID_CARROMODELO, DESCRICAO) "
                "values (:M, :N, :D)",
                {marca, modelo, QString::fromLatin1(nome)});
        banco->Exec("insert into TB_CARROCOR (ID_CARROCOR, DESCRICAO) values (1, 'PRATA')");
        banco->Exec("insert into TB_COMBUSTIVEL (ID_COMBUSTIVEL, DESCRICAO) values (1, 'FLEX')");
        // This vehicle has no chassis and the next one does, which gives the deletion question its
        // two forms.
        banco->Exec(
            "insert into TB_CARRO (PLACA, CHASSI, ID_CARROMARCA, ID_CARROMODELO, ID_CARROCOR, "
            "ID_COMBUSTIVEL, ANO_FABRICACAO, ANO_MODELO) values ('AAA1111', null, 1, 2, 1, 1, "
            "2010, 2011)");
        banco->Exec(
            "insert into TB_CARRO (PLACA, CHASSI, ID_CARROMARCA, ID_CARROMODELO, ID_CARROCOR, "
            "ID_COMBUSTIVEL, ANO_FABRICACAO, ANO_MODELO) values ('BBB2222', "
            "'9BWZZZ377VT004251', 2, 1, 1, 1, 2015, 2015)");
    }
    // The displayer is global, so it is removed before the next test. The session is ended only if
    // Sessao started one.
    void TearDown() override {
        framework::TMensagemControl::DefinirExibidor(nullptr);
        if (sessao)
            framework::EncerrarUsuarioSessao();
    }
    // A master user in session (every right) and a main window to hold the tabs.
    void Sessao() {
        const int chefe = banco->InserirUsuario("CHEFE", "00", "M");
        framework::CriarUsuarioSessao();
        // The layout file is directed to the test database's folder before the session starts.
        framework::UsuarioSessao().SetArquivoLayout(banco->Pasta() + QStringLiteral("/layout.ini"));
        framework::IniciarUsuarioSessao(chefe);
        sessao = true;
        principal = std::make_unique<framework::TfrmPrincipalAbas>();
    }
    // Opens the list with no main window and with full permissions, for tests that do not need
    // other tabs.
    std::unique_ptr<TfrmCarroManutencaoAba> Lista() {
        std::unique_ptr<TfrmCarroManutencaoAba> j(
            TfrmCarroManutencaoAba::AbrirJanela<TfrmCarroManutencaoAba>(
                nullptr, TPermissoesCadastroSimples::Todas(), false));
        // The unique_ptr owns the window. If closing it also deleted it, the pointer would delete
        // it a second time.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        return j;
    }
    // Column 0 holds the register's code: the plate for vehicles, the number for models. Taking
    // the base class lets the model tests use it too.
    static QStringList Placas(framework::TfrmBasicaManutencao& j) {
        QStringList r;
        for (int i = 0; i < j.gridDados->Modelo()->rowCount(); ++i)
            r << j.gridDados->Modelo()->Texto(i, 0);
        return r;
    }
    // Includes the empty first item, so a lookup with nothing to offer yields one empty string,
    // not an empty list.
    static QStringList Itens(QComboBox& c) {
        QStringList r;
        for (int i = 0; i < c.count(); ++i)
            r << c.itemText(i);
        return r;
    }
    // Null when no record is open, which is why callers assert on it before use.
    static TfrmCarroCadastroAba* Aba(framework::TfrmBasicaManutencao& j) {
        return dynamic_cast<TfrmCarroCadastroAba*>(j.CadastroExibido());
    }

    // Members are destroyed in reverse order, so the main window and its tabs go before the
    // database.
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    std::unique_ptr<framework::TfrmPrincipalAbas> principal;
    bool sessao = false;
};

TEST_F(CarrosJanelaTest, TheListShowsTheVehiclesOfTheSelectedBrandOnly) {
    auto j = Lista();
    EXPECT_EQ(j->windowTitle(), QString::fromUtf8("Veículos"));
    ASSERT_TRUE(j->Marcas->Selecionar(2));
    EXPECT_EQ(Placas(*j), QStringList{"BBB2222"});
    // Column 3 is the model name. BBB2222 has brand 2 and model 1, so KA rather than UNO shows
    // that the name is matched by brand and number together.
    EXPECT_EQ(j->gridDados->Modelo()->Texto(0, 3), "KA");
    ASSERT_TRUE(j->Marcas->Selecionar(1));
    EXPECT_EQ(Placas(*j), QStringList{"AAA1111"});
    EXPECT_EQ(j->gridDados->Modelo()->Texto(0, 3), "PALIO");

    // Without a selected brand no vehicle is listed.
    j->Marcas->Tabela.Close();
    // With the brand table closed the selected code reads as 0, and running the search again
    // applies the brand rule to the rows.
    j->ReaplicarBusca();
    EXPECT_EQ(j->MarcaSelecionada(), 0);
    EXPECT_TRUE(Placas(*j).isEmpty());

    // A reload keeps the selected brand.
    j->cad_Atualizar->trigger();
    // The refresh above loads the closed brand table again, so a brand can be selected; the next
    // refresh is the one that must keep it.
    ASSERT_TRUE(j->Marcas->Selecionar(2));
    j->cad_Atualizar->trigger();
    EXPECT_EQ(j->MarcaSelecionada(), 2);
    EXPECT_EQ(Placas(*j), QStringList{"BBB2222"});
}

TEST_F(CarrosJanelaTest, TheBrandChoosesTheModelsOnTheTab) {
    auto j = Lista();
    ASSERT_TRUE(j->Marcas->Selecionar(1));
    // Brand 1 lists a single vehicle, so the edit action opens AAA1111.
    j->cad_Editar->trigger();
    auto* aba = Aba(*j);
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->edPlaca->text(), "AAA1111");
    EXPECT_EQ(aba->cbModelo->currentText(), "PALIO");
    EXPECT_EQ(Itens(*aba->cbModelo), (QStringList{"", "UNO", "PALIO"}));
    EXPECT_TRUE(aba->cbModelo->isEnabled());

    // Another brand empties the model and offers only its own models.
    aba->cbMarca->Selecionar(2);
    // PALIO was model 2 of the former brand; the choice must be dropped, not carried over by
    // number.
    EXPECT_EQ(aba->cbModelo->CodigoInteiro(), 0);
    EXPECT_EQ(Itens(*aba->cbModelo), (QStringList{"", "KA"}));
    EXPECT_TRUE(aba->AcoesModelo->btBuscar->isEnabled());

    // No brand: the model list is off, and so are the model buttons.
    aba->cbMarca->Selecionar(QVariant());
    EXPECT_FALSE(aba->cbModelo->isEnabled());
    EXPECT_EQ(Itens(*aba->cbModelo), QStringList{""});
    EXPECT_FALSE(aba->AcoesModelo->btBuscar->isEnabled());
    EXPECT_FALSE(aba->AcoesModelo->btAdicionar->isEnabled());

    // Saved with FORD KA, the vehicle moves to that brand's list.
    aba->cbMarca->Selecionar(2);
    // Number 1 now means KA, because the lookup holds only the models of brand 2.
    aba->cbModelo->Selecionar(1);
    aba->btConfirma->click();
    // A tab still open means the save was refused; the first captured message is then printed as
    // the reason.
    ASSERT_EQ(j->CadastroExibido(), nullptr) << exibidor->Dialogos.value(0).Mensagem.toStdString();
    EXPECT_EQ(banco
                  ->Scalar("select ID_CARROMARCA || '/' || ID_CARROMODELO from TB_CARRO where "
                           "PLACA = 'AAA1111'")
                  .toString(),
              "2/1");
    // The list is still on brand 1, whose only vehicle has just moved to brand 2.
    EXPECT_TRUE(Placas(*j).isEmpty());

    // A new vehicle starts on the selected brand; the rule's message names what is missing.
    j->Marcas->Selecionar(2);
    j->cad_Novo->trigger();
    aba = Aba(*j);
    ASSERT_NE(aba, nullptr);
    // The new record has no brand of its own and takes the list's selection.
    EXPECT_EQ(aba->cbMarca->CodigoInteiro(), 2);
    EXPECT_EQ(Itens(*aba->cbModelo), (QStringList{"", "KA"}));
    EXPECT_EQ(aba->edPlaca->maxLength(), 8);
    EXPECT_EQ(aba->edChassi->maxLength(), 17);
    // Only the plate is filled in, and the brand is already set, so the refusal must name the
    // model and then the colour.
    aba->edPlaca->setText("CCC3333");
    aba->btConfirma->click();
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_TRUE(exibidor->Dialogos.last().Mensagem.contains(QString::fromUtf8("• Modelo\r\n• Cor")))
        << exibidor->Dialogos.last().Mensagem.toStdString();
    aba->cbModelo->Selecionar(1);
    aba->cbCor->Selecionar(1);
    aba->cbCombustivel->Selecionar(1);
    aba->edAnoFabricacao->setValue(2020);
    aba->edAnoModelo->setValue(2021);
    aba->btConfirma->click();
    ASSERT_EQ(j->CadastroExibido(), nullptr) << exibidor->Dialogos.last().Mensagem.toStdString();
    // All three now belong to brand 2: AAA1111 was moved above, BBB2222 was seeded there and
    // CCC3333 is new. The saved vehicle is also the current row.
    EXPECT_EQ(Placas(*j), (QStringList{"AAA1111", "BBB2222", "CCC3333"}));
    EXPECT_EQ(j->Lista.Value("CODIGO").toString(), "CCC3333");
}

TEST_F(CarrosJanelaTest, TheDeletionQuestionNamesThePlateAndTheChassisWhenThereIsOne) {
    auto j = Lista();
    const struct {
        int marca;
        const char* pergunta;
    } casos[] = {{1, "Confirma a exclusão de AAA1111?"},
                 {2, "Confirma a exclusão de BBB2222 - 9BWZZZ377VT004251?"}};
    for (const auto& c : casos) {
        ASSERT_TRUE(j->Marcas->Selecionar(c.marca));
        // Earlier dialogs are cleared so that index 0 is the question of this pass.
        exibidor->Dialogos.clear();
        exibidor->ResponderDialogo(framework::mrNo);
        j->cad_Excluir->trigger();
        ASSERT_FALSE(exibidor->Dialogos.isEmpty());
        EXPECT_EQ(exibidor->Dialogos[0].Mensagem, QString::fromUtf8(c.pergunta));
    }
    // Both questions were answered with no, so both vehicles remain.
    EXPECT_EQ(banco->Scalar("select count(*) from TB_CARRO").toInt(), 2);
    exibidor->ResponderDialogo(framework::mrYes);
    // The loop ended on brand 2, so answering yes deletes BBB2222. The list becomes empty although
    // AAA1111 is still stored under brand 1.
    j->cad_Excluir->trigger();
    EXPECT_EQ(banco->Scalar("select count(*) from TB_CARRO").toInt(), 1);
    EXPECT_TRUE(Placas(*j).isEmpty());
}

TEST_F(CarrosJanelaTest, FromAServiceOrderThePlateOpensWithItsBrandSelected) {
    Sessao();
    auto* j = TfrmCarroManutencaoAba::AbrirPeloSeletor(principal.get(), "BBB2222");
    ASSERT_NE(j, nullptr);
    // No brand was chosen by hand; it comes from the vehicle's stored row.
    EXPECT_EQ(j->MarcaSelecionada(), 2);
    ASSERT_NE(Aba(*j), nullptr);
    EXPECT_EQ(Aba(*j)->edPlaca->text(), "BBB2222");
    EXPECT_EQ(Aba(*j)->cbModelo->currentText(), "KA");
    Aba(*j)->btCancela->click();
    // After cancelling, the vehicle is visible in the list because its brand is the selected one.
    EXPECT_EQ(Placas(*j), QStringList{"BBB2222"});

    // An empty plate: a new vehicle.
    EXPECT_EQ(TfrmCarroManutencaoAba::AbrirPeloSeletor(principal.get(), ""), j);
    // The second call returned the same window, now with a blank tab open.
    ASSERT_NE(Aba(*j), nullptr);
    EXPECT_TRUE(Aba(*j)->edPlaca->text().isEmpty());
}

TEST_F(CarrosJanelaTest, ABrandAddedFromTheTabAppearsWhenItIsActiveAgainWithTheChoicesKept) {
    Sessao();
    auto* j = TfrmCarroManutencaoAba::AbrirPeloSeletor(principal.get(), "AAA1111");
    ASSERT_NE(j, nullptr);
    auto* aba = Aba(*j);
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->AcoesMarca->btAdicionar->toolTip(), "Adicionar marca");
    EXPECT_EQ(aba->AcoesMarca->btAdicionar->statusTip(),
              "Abre um novo cadastro de marca para este campo.");
    EXPECT_EQ(aba->AcoesCor->btEditar->toolTip(), "Editar cor");
    EXPECT_EQ(aba->AcoesModelo->btBuscar->statusTip(),
              "Abre a pesquisa de modelo para preencher este campo.");
    // Unsaved edits, to be checked after the reload: refreshing the catalogues must not reset the
    // fields that were typed.
    aba->edChassi->setText("CHASSI");
    aba->edAnoModelo->setValue(2012);

    ASSERT_TRUE(aba->AcoesMarca->btAdicionar->isEnabled());
    aba->AcoesMarca->btAdicionar->click();
    TfrmCarroMarcaManutencaoAba* marcas = nullptr;
    // The click returns nothing, so the brand register is found among the main window's tabs by
    // its type.
    for (QWidget* w : principal->Abas())
        if (auto* m = qobject_cast<TfrmCarroMarcaManutencaoAba*>(w))
            marcas = m;
    ASSERT_NE(marcas, nullptr);
    auto* novaMarca =
        dynamic_cast<framework::TfrmIdentificacaoCadastroAba*>(marcas->CadastroExibido());
    ASSERT_NE(novaMarca, nullptr);
    novaMarca->edDescricao->setText("VOLKSWAGEN");
    novaMarca->btConfirma->click();
    ASSERT_EQ(marcas->CadastroExibido(), nullptr)
        << exibidor->Dialogos.value(0).Mensagem.toStdString();

    // Calls the activation hook directly, in place of switching tabs in the main window.
    aba->AtualizarAoAtivarAba();
    EXPECT_GE(aba->cbMarca->findText("VOLKSWAGEN"), 0);
    EXPECT_EQ(aba->cbMarca->CodigoInteiro(), 1);
    EXPECT_EQ(aba->cbModelo->currentText(), "PALIO");
    EXPECT_EQ(aba->cbCor->CodigoInteiro(), 1);
    EXPECT_EQ(aba->cbCombustivel->CodigoInteiro(), 1);
    EXPECT_EQ(aba->edChassi->text(), "CHASSI");
    EXPECT_EQ(aba->edAnoModelo->value(), 2012);
    // FIAT, FORD and VOLKSWAGEN: the tab's callback refilled the list's own brand table, not just
    // the lookup on the tab.
    EXPECT_EQ(j->Marcas->Tabela.RecordCount(), 3);
}

TEST_F(CarrosJanelaTest, ModelsFollowTheirBrandAndOpenFromTheVehicleTabOnlyWithABrand) {
    Sessao();
    // Without a brand nothing opens.
    EXPECT_EQ(TfrmCarroModeloManutencaoAba::AbrirPeloSeletor(principal.get(), 0, 0), nullptr);
    // The refused call must not leave an empty tab behind either.
    EXPECT_EQ(principal->QuantidadeAbasTrabalho(), 0);

    // With a brand: its models, the given one open.
    auto* m = TfrmCarroModeloManutencaoAba::AbrirPeloSeletor(principal.get(), 2, 1);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->windowTitle().startsWith(QString::fromUtf8("Modelos de Veículo")))
        << m->windowTitle().toStdString();
    EXPECT_EQ(m->MarcaSelecionada(), 2);
    auto* aba = dynamic_cast<TfrmCarroModeloCadastroAba*>(m->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->edDescricao->text(), "KA");
    EXPECT_FALSE(aba->cbMarca->isEnabled()) << "an existing model keeps its brand";
    EXPECT_FALSE(aba->AcoesMarca->btAdicionar->isEnabled());
    aba->btCancela->click();
    // The model list shows the number padded to four digits, so KA, number 1 of brand 2, reads
    // 0001.
    EXPECT_EQ(Placas(*m), QStringList{"0001"});

    // A new model of the brand takes the brand's next number.
    m->cad_Novo->trigger();
    aba = dynamic_cast<TfrmCarroModeloCadastroAba*>(m->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->cbMarca->CodigoInteiro(), 2);
    EXPECT_TRUE(aba->cbMarca->isEnabled());
    aba->edDescricao->setText("FIESTA");
    aba->btConfirma->click();
    ASSERT_EQ(m->CadastroExibido(), nullptr) << exibidor->Dialogos.value(0).Mensagem.toStdString();
    // FIESTA takes 2 although brand 1 already has a model 2, PALIO: numbering runs separately
    // within each brand.
    EXPECT_EQ(Placas(*m), (QStringList{"0001", "0002"}));

    // The vehicle tab's "Adicionar modelo" opens a new model of the chosen brand.
    auto* j = TfrmCarroManutencaoAba::AbrirPeloSeletor(principal.get(), "AAA1111");
    ASSERT_NE(j, nullptr);
    ASSERT_NE(Aba(*j), nullptr);
    m->close();
    // A window deleted on close is only scheduled for deletion, and no event loop runs here.
    // Delivering the deferred deletes removes the old model register, so the search below cannot
    // find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Aba(*j)->AcoesModelo->btAdicionar->click();
    TfrmCarroModeloManutencaoAba* modelos = nullptr;
    for (QWidget* w : principal->Abas())
        if (auto* x = qobject_cast<TfrmCarroModeloManutencaoAba*>(w))
            modelos = x;
    ASSERT_NE(modelos, nullptr);
    // The brand comes from the tab of AAA1111, not from the closed register, which was on brand 2.
    EXPECT_EQ(modelos->MarcaSelecionada(), 1);
    aba = dynamic_cast<TfrmCarroModeloCadastroAba*>(modelos->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    // An empty code marks a new model; its brand is already filled in.
    EXPECT_TRUE(aba->edCodigo->text().isEmpty());
    EXPECT_EQ(aba->cbMarca->CodigoInteiro(), 1);
}

}  // namespace
}  // namespace registrations
