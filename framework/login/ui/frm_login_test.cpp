#include "framework/login/ui/frm_login.h"

#include "framework/forms/ui/campo_senha.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_registro.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/servico_teste.h"
#include "testsupport/janela_modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace framework {
namespace {

using teste::kChaveTeste;

class FrmLoginTest : public teste::TesteComBanco<teste::BancoSessao, ServicoMensagensTest> {
protected:
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        qputenv("BACKOFFICE_REGISTRY_DIR", registro_.path().toUtf8());
        qputenv("BACKOFFICE_CHAVE_SENHAS", kChaveTeste.toUtf8());
        banco_->Exec("delete from TBUSUARIO");
        banco_->Exec("delete from TBEMPRESA");
    }
    void TearDown() override {
        EncerrarUsuarioSessao();
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
        qunsetenv("BACKOFFICE_REGISTRY_DIR");
        ServicoMensagensTest::TearDown();
    }
    static int Usuario(const QString& apelido, const QString& senha, const QString& tipo) {
        return banco_->InserirUsuario(apelido, EmbaralharSenha(kEmbaralhar, senha, kChaveTeste),
                                      tipo);
    }
    static void Confirmar(TfrmLogin& d, const QString& usuario, const QString& senha) {
        d.edUsuario->setText(usuario);
        d.edSenha->setText(senha);
        d.btConfirma->click();
    }

    QTemporaryDir registro_;
};
TEST_F(FrmLoginTest, ConfirmNeedsBothFieldsAndASupervisor) {
    Usuario("COMUM", "111", "U");
    const int chefe = Usuario("CHEFE", "222", "S ");
    ConfigRegistro().SetUltimoUsuario("COMUM");
    TfrmLogin d(nullptr, false, true, kTituloConfirmacaoSupervisor, false);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Morlan Davudezoz Ovodivire");
    EXPECT_EQ(d.lbDescTela->text(), QString::fromUtf8("Confirmação do Supervisor"));
    EXPECT_EQ(d.edUsuario->text(), "COMUM");
    EXPECT_FALSE(d.btConfirma->isEnabled());
    EXPECT_TRUE(d.imgFecha->isVisibleTo(&d));
    EXPECT_FALSE(d.imgAberto->isVisibleTo(&d));
    d.edSenha->setText("1");
    EXPECT_TRUE(d.btConfirma->isEnabled());
    EXPECT_TRUE(d.imgAberto->isVisibleTo(&d));

    // An ordinary user is refused without counting an attempt.
    Confirmar(d, "COMUM", "111");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.Falhas(), 0);
    EXPECT_TRUE(d.edSenha->text().isEmpty());
    EXPECT_TRUE(janelas_->Dialogos.last().Mensagem.startsWith(
        QString::fromUtf8("Usuário não autorizado a continuar.")));
    Confirmar(d, "CHEFE", "999");
    EXPECT_EQ(d.Falhas(), 1);
    EXPECT_EQ(janelas_->Dialogos.last().Mensagem, QString::fromUtf8("Senha digitada não confere."));
    Confirmar(d, "CHEFE", "222");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.UsuarioConfirmado(), chefe);
}

// Enter in the password, the last field, confirms at once (as F12), not only moves on.
TEST_F(FrmLoginTest, EnterInThePasswordConfirms) {
    const int chefe = Usuario("CHEFE", "222", "S ");
    TfrmLogin d(nullptr, false, true, kTituloConfirmacaoSupervisor, false);
    d.show();
    QApplication::setActiveWindow(&d);
    d.edUsuario->setText("CHEFE");
    d.edSenha->setFocus();
    QTest::keyClicks(d.edSenha, "222");
    QTest::keyClick(d.edSenha, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.UsuarioConfirmado(), chefe);
}

TEST_F(FrmLoginTest, ThreeFailuresCloseTheDialog) {
    Usuario("CHEFE", "222", "M");
    TfrmLogin d(nullptr, false, true, "Teste", false);
    d.show();
    Confirmar(d, "NINGUEM", "1");
    Confirmar(d, "CHEFE", "1");
    EXPECT_TRUE(d.isVisible());
    Confirmar(d, "CHEFE", "2");
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_EQ(janelas_->Dialogos.size(), 3);
    // A new dialog starts again with no failures.
    TfrmLogin outro(nullptr, false, true, "Teste", false);
    EXPECT_EQ(outro.Falhas(), 0);
}

TEST_F(FrmLoginTest, ConfirmarSupervisorAsksOnlyWhenNeeded) {
    banco_->Exec("insert into TBEMPRESA (EMP_IDEMPRESA, EMP_CONFIRMASUPERVISOR) values (1, 'N')");
    EXPECT_TRUE(SolicitarConfirmacaoSupervisor());
    EXPECT_TRUE(janelas_->Dialogos.isEmpty());
    // Asked anyway, but nobody can confirm.
    EXPECT_FALSE(TfrmLogin::ConfirmarSupervisor(false));
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    EXPECT_EQ(janelas_->Dialogos[0].Titulo, "Supervisor");
    EXPECT_EQ(janelas_->Dialogos[0].Tipo, TTipoMensagem::tmInformacao);

    Usuario("CHEFE", "222", "S");
    banco_->Exec("update TBEMPRESA set EMP_CONFIRMASUPERVISOR = 'S'");
    // The modal dialog is answered once its loop runs.
    testsupport::QuandoModal<TfrmLogin>([](TfrmLogin& d) { Confirmar(d, "CHEFE", "222"); });
    EXPECT_TRUE(SolicitarConfirmacaoSupervisor());
    testsupport::QuandoModal<TfrmLogin>([](TfrmLogin& d) { d.btCancela->click(); });
    EXPECT_FALSE(SolicitarConfirmacaoSupervisor());
}

}  // namespace
}  // namespace framework
