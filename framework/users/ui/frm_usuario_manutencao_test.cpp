/*
 * Drives the user list window through its commands and checks the outcome in three places: the
 * list on screen, the rows of TBUSUARIO and the dialogs raised. A test creates its users, logs one
 * in with Entrar and opens the window by the menu path; a row is picked before the command that
 * acts on it. Raised dialogs pile up in janelas_->Dialogos until cleared, so the indexes used in
 * the checks depend on the order of the steps.
 */
#include "framework/users/ui/frm_usuario_manutencao.h"

#include "framework/forms/ui/campo_senha.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/shell/ui/servicos_principal.h"
#include "framework/users/ui/frm_usuario_cadastro.h"
#include "framework/users/ui/frm_usuario_senha.h"
#include "framework/users/ui/registro_usuarios.h"
#include "framework/testing/usuarios_teste.h"
#include "platform/ui/grade_dados.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace framework {
namespace {

class FrmUsuarioManutencaoTest : public teste::UsuariosJanelaTest {
protected:
    // The window holds a database connection of its own, so it is destroyed before the base
    // fixture takes its environment down.
    void TearDown() override {
        janela_.reset();
        teste::UsuariosJanelaTest::TearDown();
    }
    // Returns null when the menu path refuses to open the window. The fixture keeps the ownership,
    // and a second call destroys the window of the first.
    TfrmUsuarioManutencao* Abrir() {
        janela_.reset(TfrmUsuarioManutencao::AbrirPeloMenu(nullptr));
        if (janela_) {
            // With delete-on-close left on, closing the window would free it while janela_ still
            // pointed to it, and the later reset would delete it twice.
            janela_->setAttribute(Qt::WA_DeleteOnClose, false);
            janela_->DefinirMapaMenu(&mapa_);
        }
        return janela_.get();
    }
    // Moves the table to the user, then refreshes the grid and recomputes the command states by
    // hand. A failed ASSERT here leaves only this helper, not the calling test.
    void Selecionar(int codigo) {
        ASSERT_TRUE(janela_->Lista.Locate({"USU_IDUSUARIO"}, {codigo}));
        janela_->gridDados->Recarregar();
        janela_->dsDadoGridDataChange();
        ASSERT_EQ(janela_->CodigoSelecionado(), codigo);
    }
    // Asks the database rather than the list, so a row that merely vanished from the screen does
    // not pass as deleted.
    static bool Existe(int codigo) {
        return banco_->Scalar("select count(*) from TBUSUARIO where USU_IDUSUARIO = :ID", {codigo})
                   .toInt() == 1;
    }

    std::unique_ptr<TfrmUsuarioManutencao> janela_;
};

TEST_F(FrmUsuarioManutencaoTest, AMasterCreatesEditsAndDeletes) {
    // The arguments are login, password and type letter; the full name is derived from the login,
    // as "NOME ALVO" below shows.
    const int admin = Usuario("ADMIN", "1", "M");
    const int alvo = Usuario("ALVO", "2", "V");
    Entrar(admin);
    TfrmUsuarioManutencao* j = Abrir();
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->windowTitle(), QString::fromUtf8("Manutenção de usuarios"));
    EXPECT_EQ(j->edBusca->placeholderText(), QString::fromUtf8("Buscar por código ou nome"));
    EXPECT_EQ(j->Lista.RecordCount(), 2);
    Selecionar(admin);
    EXPECT_EQ(j->Lista.Value("USU_TIPO").toString(), "Administrador");
    EXPECT_EQ(j->Lista.Value("USU_CONECTADO").toString(), "S");
    EXPECT_TRUE(j->cad_Novo->isEnabled());
    EXPECT_TRUE(j->cad_Editar->isEnabled());
    EXPECT_TRUE(j->cad_Excluir->isEnabled());
    EXPECT_TRUE(j->cad_AlterarSenha->isEnabled());

    // New: saved with its password, the list refreshed on the new user.
    j->cad_Novo->trigger();
    TfrmUsuarioCadastro* ficha = j->Ficha();
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(j->CadastroExibido(), ficha);
    // While an edit tab is open, no second new user can be started.
    EXPECT_FALSE(j->cad_Novo->isEnabled());
    ficha->edApelido->setText("NOVO");
    ficha->edNome->setText("USUARIO NOVO");
    // The answer is set up before the click, because saving a new user opens the password dialog
    // and the click returns only once that dialog is closed.
    QuandoModal<TfrmUsuarioSenha>([](TfrmUsuarioSenha& d) {
        d.edSenhaNova->setText("77");
        d.edRepete->setText("77");
        d.btConfirma->click();
    });
    ficha->btConfirma->click();
    EXPECT_EQ(j->CadastroExibido(), nullptr);
    EXPECT_EQ(j->Lista.RecordCount(), 3);
    // The reload lands on the user just saved, so the current row gives the code that the database
    // assigned; it is needed again at the end of the test.
    const int novo = j->CodigoSelecionado();
    EXPECT_EQ(j->Lista.Value("USU_NOME").toString(), "USUARIO NOVO");
    // The type was not touched in the edit tab, and the user is listed as "Usuario".
    EXPECT_EQ(j->Lista.Value("USU_TIPO").toString(), "Usuario");

    // Edit: cancelling closes the tab and writes nothing.
    Selecionar(alvo);
    j->cad_Editar->trigger();
    ASSERT_NE(j->Ficha(), nullptr);
    EXPECT_EQ(j->Ficha()->Codigo(), alvo);
    j->Ficha()->edNome->setText("NAO GRAVAR");
    j->Ficha()->btCancela->click();
    EXPECT_EQ(j->CadastroExibido(), nullptr);
    EXPECT_EQ(banco_->Scalar("select USU_NOME from TBUSUARIO where USU_IDUSUARIO = :ID", {alvo})
                  .toString(),
              "NOME ALVO");

    // The logged-in user cannot delete himself.
    Selecionar(admin);
    // The command is enabled on the user's own row, so the refusal comes from its execution. The
    // single dialog shows that no confirmation was asked first.
    j->cad_Excluir->trigger();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem, kExcluirUsuarioConectado);
    EXPECT_TRUE(Existe(admin));
    // Restarts the count, so the next confirmation is again at index 0.
    janelas_->Dialogos.clear();

    // Delete: "No" keeps the user; "Yes" deletes it.
    Selecionar(alvo);
    janelas_->ResponderDialogo(mrNo);
    j->cad_Excluir->trigger();
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, "Excluir");
    EXPECT_EQ(janelas_->Dialogos[0].Mensagem,
              QString::fromUtf8("Deseja realmente excluir o usuário selecionado?"));
    // The second button, "No", is the default, so a hasty Enter does not delete.
    EXPECT_EQ(janelas_->Dialogos[0].BotaoDefault, MB_DEFBUTTON2);
    EXPECT_TRUE(Existe(alvo));
    janelas_->ResponderDialogo(mrYes);
    j->cad_Excluir->trigger();
    EXPECT_FALSE(Existe(alvo));
    // One question for each attempt: a successful delete adds no message.
    EXPECT_EQ(janelas_->Dialogos.size(), 2);
    EXPECT_EQ(j->Lista.RecordCount(), 2);

    // A user deleted meanwhile: the list is refreshed and the warning given.
    Selecionar(novo);
    // Deletes behind the window's back; its list still holds the row, so the command goes ahead
    // and finds the user gone.
    banco_->Exec("delete from TBUSUARIO where USU_IDUSUARIO = :ID", {novo});
    janelas_->ResponderDialogo(mrYes);
    j->cad_Excluir->trigger();
    // Two dialogs from before plus two now: the question at index 2 and the warning at index 3.
    ASSERT_EQ(janelas_->Dialogos.size(), 4);
    EXPECT_EQ(janelas_->Dialogos[3].Tipo, TTipoMensagem::tmAviso);
    EXPECT_EQ(janelas_->Dialogos[3].Mensagem,
              QString::fromUtf8("O usuário selecionado já não consta na lista."));
    EXPECT_EQ(j->Lista.RecordCount(), 1);
}

TEST_F(FrmUsuarioManutencaoTest, ANonMasterSeesTheListAndChangesOnlyHisOwnPassword) {
    const int comum = Usuario("COMUM", "1", "U");
    const int outro = Usuario("OUTRO", "2", "U");
    // Without a right on the command the list does not open.
    Entrar(comum);
    EXPECT_EQ(Abrir(), nullptr);
    // Ends the session so that the next opening runs in one begun after the right was granted.
    EncerrarUsuarioSessao();

    // Every flag is "S", so the commands found disabled below are held back by the user's type and
    // not by a missing right.
    banco_->Direito(comum, kMenuCadastroUsuarios, "S", "S", "S", "S", "S");
    Entrar(comum);
    TfrmUsuarioManutencao* j = Abrir();
    ASSERT_NE(j, nullptr);
    Selecionar(outro);
    EXPECT_FALSE(j->cad_Novo->isEnabled());
    EXPECT_FALSE(j->cad_Editar->isEnabled());
    EXPECT_FALSE(j->cad_Excluir->isEnabled());
    // This command stays enabled on another user's row; the refusal comes when it is triggered.
    EXPECT_TRUE(j->cad_AlterarSenha->isEnabled());

    // The store refuses the delete even when the command is reached.
    janelas_->ResponderDialogo(mrYes);
    // Called directly because trigger() does nothing on a disabled QAction. The exception leaves
    // the method instead of turning into a dialog.
    EXPECT_THROW(j->cad_ExcluirExecute(), EInvalidOpException);
    EXPECT_TRUE(Existe(outro));

    // The refused delete may have recorded its question already, so only the increase is checked.
    const int antes = janelas_->Dialogos.size();
    j->cad_AlterarSenha->trigger();
    ASSERT_EQ(janelas_->Dialogos.size(), antes + 1);
    EXPECT_EQ(janelas_->Dialogos.last().Tipo, TTipoMensagem::tmErro);
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem,
              QString::fromUtf8("Somente o usuário master possui direitos de acesso a este "
                                "usuário."));

    // His own row opens the change of password for him.
    Selecionar(comum);
    bool aberto = false;
    QuandoModal<TfrmUsuarioSenha>([&aberto, comum](TfrmUsuarioSenha& d) {
        // Stays false if the dialog never opens, or opens in first-password mode or for another
        // user.
        aberto = d.NovaSenha() && d.Codigo() == comum && d.edSenhaAtual->isEnabled();
        d.btCancela->click();
    });
    j->cad_AlterarSenha->trigger();
    EXPECT_TRUE(aberto);
}

TEST_F(FrmUsuarioManutencaoTest, RefreshKeepsTheSelectedUser) {
    const int admin = Usuario("ADMIN", "1", "M");
    const int segundo = Usuario("SEGUNDO", "2", "T");
    Entrar(admin);
    TfrmUsuarioManutencao* j = Abrir();
    ASSERT_NE(j, nullptr);
    Selecionar(segundo);
    EXPECT_EQ(j->Lista.Value("USU_TIPO").toString(), "Tecnico");
    // Written straight to the database, so the open window learns of it only through the refresh.
    Usuario("TERCEIRO", "3", "O");
    j->cad_Atualizar->trigger();
    EXPECT_EQ(j->Lista.RecordCount(), 3);
    EXPECT_EQ(j->CodigoSelecionado(), segundo);
    ASSERT_TRUE(j->Lista.Locate({"USU_NOME"}, {"NOME TERCEIRO"}));
    // Type "O" has no description in the list and gives an empty text.
    EXPECT_EQ(j->Lista.Value("USU_TIPO").toString(), "");
}

TEST_F(FrmUsuarioManutencaoTest, TheMenuOpensTheListThroughTheRegistration) {
    TRegistroComandos comandos;
    TServicosPrincipal servicos;
    RegistrarUsuarios(comandos, servicos);
    // Checks only that the service was filled in; calling it would open a dialog.
    EXPECT_TRUE(bool(servicos.CadastrarPrimeiroAdministrador));
    const auto fabrica = comandos.TelaLista("TfrmUsuarioManutencao");
    ASSERT_TRUE(bool(fabrica));
    Entrar(Usuario("ADMIN", "1", "M"));
    fabrica(nullptr, kMenuCadastroUsuarios);
    TfrmUsuarioManutencao* aberta = nullptr;
    // The factory returns nothing, so the window is looked up among the top-level widgets, where
    // it stands because it was given no owner.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* j = qobject_cast<TfrmUsuarioManutencao*>(w); j && j->isVisible())
            aberta = j;
    ASSERT_NE(aberta, nullptr);
    EXPECT_EQ(aberta->Lista.RecordCount(), 1);
    // Neither an owner nor janela_ holds this window, so the test frees it itself.
    delete aberta;
}

}  // namespace
}  // namespace framework
