// The main window and the users' area together: the initial-user check and the menu the
// users' rights tree lists.
#include "framework/app/ui/frm_principal_new.h"
#include "framework/forms/ui/campo_senha.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/shell/ui/servicos_principal.h"
#include "framework/testing/usuarios_teste.h"
#include "framework/users/store/usuarios.h"
#include "framework/users/ui/frm_usuario_cadastro.h"
#include "framework/users/ui/frm_usuario_senha.h"
#include "framework/users/ui/registro_usuarios.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace framework {
namespace {

class PrimeiroAdministradorTest : public teste::UsuariosJanelaTest {
protected:
    // Answers the first-password dialog that the save opens.
    static void EscolherSenha(const QString& senha) {
        QuandoModal<TfrmUsuarioSenha>([senha](TfrmUsuarioSenha& d) {
            d.edSenhaNova->setText(senha);
            d.edRepete->setText(senha);
            d.btConfirma->click();
        });
    }
};

// The main window's initial-user check runs the first administrator's dialog; afterwards the
// rights tree lists the main window's own menu.
TEST_F(PrimeiroAdministradorTest, TheMainWindowAsksForTheFirstAdministrator) {
    qApp->setQuitOnLastWindowClosed(false);
    banco_->Exec("delete from TBEMPRESA");
    banco_->Exec("insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, 'LOJA')");
    banco_->InserirUsuario("KOVRAL", "");
    auto comandos = std::make_shared<TRegistroComandos>();
    TServicosPrincipal servicos;
    RegistrarUsuarios(*comandos, servicos);
    int terminou = -1;
    servicos.Terminar = [&terminou](int codigo) { terminou = codigo; };
    QuandoModal<TfrmUsuarioCadastro>([](TfrmUsuarioCadastro& j) {
        j.edApelido->setText("GERENTE");
        j.edNome->setText("GERENTE DA LOJA");
        EscolherSenha("9");
        j.btConfirma->click();
    });
    TfrmPrincipal_new principal(servicos, comandos);
    EXPECT_TRUE(principal.CriacaoConcluida());
    EXPECT_EQ(terminou, -1);
    EXPECT_TRUE(ExisteUsuarioCadastrado());

    // The main window hands its menu to the registry; the users' tabs build the tree from it.
    ASSERT_EQ(comandos->MapaMenu(), &principal.Mapa());
    TfrmUsuarioCadastro j;
    j.DefinirMapaMenu(comandos->MapaMenu());
    j.Abrir(0, false);
    QTreeWidgetItem* cliente = j.NoDoMenu("btnCadCliente");
    ASSERT_NE(cliente, nullptr);
    EXPECT_EQ(cliente->childCount(), 4);
    banco_->Exec("delete from TBEMPRESA");
}

}  // namespace
}  // namespace framework
