/*
 * Tests the login window and the connection list window against a test database shared by the
 * whole suite. The fixture inserts the users once, and gives each test its own folders, controller
 * and session object. Abrir shows the window without blocking, Entrar fills it in and clicks
 * Confirm, and the message boxes are recorded in janelas_->Dialogos, where the tests read them.
 * What a window reads while being built, such as the remembered user or the connection file, has
 * to be prepared before Abrir.
 */
#include "framework/login/ui/frm_entrar_sistema.h"

#include "framework/forms/ui/campo_senha.h"
#include "framework/login/core/empresas_entrada.h"
#include "framework/login/store/entrada_sistema.h"
#include "framework/login/ui/frm_entrar_sistema_cadastro.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_registro.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/startup/store/atualizar_bd.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/banco_suite_teste.h"
#include "framework/testing/servico_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace framework {
namespace {

using teste::kChaveTeste;

// Sends real key events, so the conversion applied to typed keys takes part, which setText would
// bypass. The key code comes from the upper-case letter and the text stays as given: "a" is sent
// as Key_A with the text "a".
void Digitar(QWidget* w, const QString& texto) {
    for (QChar c : texto) {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
    }
}

class FrmEntrarSistemaTest : public teste::TesteComBanco<teste::BancoSessao, ServicoMensagensTest> {
protected:
    static void SetUpTestSuite() {
        // The base class goes first, since banco_ is used right below.
        TesteComBanco::SetUpTestSuite();
        const auto senha = [](const char* s) {
            // The key is the same one that SetUp hands to the controller; with different keys no
            // stored password would match.
            return EmbaralharSenha(kEmbaralhar, QString::fromUtf8(s), kChaveTeste);
        };
        banco_->InserirUsuario("ANA", senha("abc123"), "U");
        // The final "N" makes this the deactivated user that the refusal test relies on.
        banco_->InserirUsuario("INATIVO", senha("xyz"), "U", "N");
    }
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        // gtest builds a new fixture object for each test, so the folder is new each time;
        // TearDown removes the variable again.
        qputenv("BACKOFFICE_REGISTRY_DIR", registro_.path().toUtf8());
        QDir(pasta_.path()).mkpath("SCRIPTS");
        atualizador_ =
            std::make_unique<TdtmAtualizarBD>([](const QString&, const QString&) {},
                                              pasta_.filePath("SCRIPTS"), pasta_.filePath("LOG"));
        // Points the configuration at the suite's database before AtualizarDestino applies it.
        // This is repeated for each test because a login may have selected another database.
        auto& acesso = banco_->Config().AcessoBanco();
        acesso.SetServidor(banco_->Params().server);
        acesso.SetPorta(banco_->Params().port);
        acesso.SetCaminho(banco_->Params().database);
        banco_->Dtm().AtualizarDestino();
        controle_ = std::make_unique<TControleEntradaSistema>(banco_->Config(), banco_->Dtm(),
                                                              *atualizador_, preferencias_,
                                                              [] { return kChaveTeste; });
        CriarUsuarioSessao();
        // Keeps the layout file inside the temporary folder.
        UsuarioSessao().SetArquivoLayout(pasta_.filePath("layout.ini"));
    }
    // The window goes first, while the controller and the session still exist. The users outlive
    // the test, so the marks left by a successful login are wiped for the next one.
    void TearDown() override {
        janela_.reset();
        EncerrarUsuarioSessao();
        banco_->Exec(
            "update TBUSUARIO set USU_CONECTADO = 'N', USU_TERMINAL = null, "
            "USU_TERMINALIP = null");
        qunsetenv("BACKOFFICE_REGISTRY_DIR");
        ServicoMensagensTest::TearDown();
    }
    // show() returns at once, unlike exec(), so the test can go on and operate the window. It is
    // made the active window because the focus checks depend on that.
    TfrmEntrarSistema& Abrir() {
        janela_ = std::make_unique<TfrmEntrarSistema>(*controle_, banco_->Config(),
                                                      pasta_.filePath("empresas.xml"));
        janela_->show();
        QApplication::setActiveWindow(janela_.get());
        return *janela_;
    }
    // Needs a window from Abrir. setText takes the values without the key conversion, and click()
    // runs the whole login before it returns, so results can be checked on the next line.
    void Entrar(const QString& usuario, const QString& senha) {
        janela_->edtUsuario->setText(usuario);
        janela_->edtSenha->setText(senha);
        janela_->btConfirma->click();
    }
    // Every column of every user, to prove a refused login changes nothing.
    static QString Usuarios() {
        // Joins id, connected flag, terminal, active flag and password of each user. In SQL a null
        // operand makes the whole concatenation null and list() skips nulls, so without coalesce a
        // user with no terminal would vanish from the text. The ordered subquery keeps two
        // snapshots comparable.
        return banco_
            ->Scalar(
                "select list(USU_IDUSUARIO || ':' || coalesce(USU_CONECTADO, '-') || ':' || "
                "coalesce(USU_TERMINAL, '-') || ':' || USU_ATIVO || ':' || USU_SENHA, ';') "
                "from (select * from TBUSUARIO order by USU_IDUSUARIO)")
            .toString();
    }
    // With no dialog recorded this is an empty string, so a missing message fails the comparison
    // instead of reading from an empty list.
    QString UltimaMensagem() const {
        return janelas_->Dialogos.isEmpty() ? QString() : janelas_->Dialogos.last().Mensagem;
    }

    // Members are destroyed in reverse order, so the window goes before the controller it refers
    // to.
    QTemporaryDir pasta_;
    QTemporaryDir registro_;
    TConfigRegistro preferencias_;
    std::unique_ptr<TdtmAtualizarBD> atualizador_;
    std::unique_ptr<TControleEntradaSistema> controle_;
    std::unique_ptr<TfrmEntrarSistema> janela_;
};
TEST_F(FrmEntrarSistemaTest, OpensWithTheDefaultDatabaseAndTheRememberedUser) {
    // Has to precede Abrir, because the window's constructor fills in the user name.
    preferencias_.SetUltimoUsuario("ANA");
    auto& j = Abrir();
    EXPECT_EQ(j.windowTitle(), "Morlan - Davudezoz Ovodivire");
    ASSERT_EQ(j.edtEmpresa->count(), 1);
    EXPECT_EQ(j.edtEmpresa->itemText(0), QString::fromUtf8("<< Padrão >>"));
    EXPECT_EQ(j.edtEmpresa->currentIndex(), 0);
    EXPECT_EQ(j.edtUsuario->text(), "ANA");
    EXPECT_TRUE(j.edtSenha->text().isEmpty());
    EXPECT_TRUE(j.lblVersao->text().startsWith('v'));
    // Nothing in the test wrote this file; it exists once the window has been opened.
    EXPECT_TRUE(QFile::exists(pasta_.filePath("empresas.xml")));
    // The user name is typed in upper case, the password as typed.
    j.edtUsuario->clear();
    // Typed as key events, since the upper-case conversion is what is being checked.
    Digitar(j.edtUsuario, "ana");
    Digitar(j.edtSenha, "abc123");
    EXPECT_EQ(j.edtUsuario->text(), "ANA");
    EXPECT_EQ(j.edtSenha->text(), "abc123");
    EXPECT_EQ(j.edtSenha->maxLength(), 6);
}

// A first login (no remembered user) starts on the user name, not on the database list.
TEST_F(FrmEntrarSistemaTest, AFirstLoginStartsOnTheUserName) {
    // No user is stored beforehand, which is what makes this a first login.
    auto& j = Abrir();
    ASSERT_TRUE(j.edtUsuario->text().isEmpty());
    EXPECT_EQ(j.focusWidget(), j.edtUsuario);
}

TEST_F(FrmEntrarSistemaTest, RefusalsShowTheirMessageAndASuccessStartsTheSession) {
    auto& j = Abrir();
    // Taken before the refusals and compared after the last of them.
    const QString antes = Usuarios();
    // The attempts add up across the test: the unknown user makes 1, the inactive one leaves it at
    // 1 and the wrong password makes 2. That is one short of the limit of three, so the correct
    // login at the end is still possible.
    Entrar("NINGUEM", "abc123");
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Usuário não cadastrado."));
    EXPECT_EQ(janelas_->Dialogos.last().Tipo, TTipoMensagem::tmErro);
    EXPECT_TRUE(j.edtSenha->text().isEmpty());
    EXPECT_TRUE(j.isVisible());
    // The name stays; the focus goes back to the password.
    EXPECT_EQ(j.edtUsuario->text(), "NINGUEM");
    EXPECT_EQ(j.focusWidget(), j.edtSenha);

    Entrar("INATIVO", "xyz");
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Usuário desativado!"));
    EXPECT_TRUE(j.edtSenha->text().isEmpty());
    EXPECT_EQ(controle_->Tentativas(), 1);  // the inactive user does not count

    // Differs from the stored password in case alone, so this also proves that case matters.
    Entrar("ANA", "ABC123");
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Senha digitada não confere."));
    EXPECT_EQ(controle_->Tentativas(), 2);
    EXPECT_TRUE(j.isVisible());
    EXPECT_EQ(Usuarios(), antes);

    Entrar("ANA", "abc123");
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j.result(), QDialog::Accepted);
    EXPECT_TRUE(SessaoIniciada());
    EXPECT_EQ(UsuarioSessao().Nome(), "ANA");
    // Three refusals gave three boxes; the successful login adds none.
    EXPECT_EQ(janelas_->Dialogos.size(), 3);
    EXPECT_EQ(
        banco_->Scalar("select USU_CONECTADO from TBUSUARIO where USU_APELIDO = 'ANA'").toString(),
        "S");
}

// Enter in the password field confirms; in the user name it moves on to the password.
TEST_F(FrmEntrarSistemaTest, EnterInThePasswordConfirms) {
    auto& j = Abrir();
    j.edtUsuario->setText("ANA");
    j.edtUsuario->setFocus();
    // In the user name field Return must not confirm, it just moves the focus.
    QTest::keyClick(j.edtUsuario, Qt::Key_Return);
    EXPECT_EQ(j.focusWidget(), j.edtSenha);
    QTest::keyClicks(j.edtSenha, "abc123");
    QTest::keyClick(j.edtSenha, Qt::Key_Return);
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j.result(), QDialog::Accepted);
    EXPECT_TRUE(SessaoIniciada());
}

TEST_F(FrmEntrarSistemaTest, ThreeWrongPasswordsCloseTheWindowWithoutTouchingTheUsers) {
    auto& j = Abrir();
    const QString antes = Usuarios();
    for (int i = 0; i < 3; ++i) {
        // Checked at the start of each round, so the window has to survive the first two failures
        // and may close after the third.
        EXPECT_TRUE(j.isVisible()) << i;
        Entrar("ANA", "errada");
    }
    // The last box says why the window closes.
    EXPECT_TRUE(UltimaMensagem().startsWith(QString::fromUtf8("Senha digitada não confere.")));
    EXPECT_TRUE(UltimaMensagem().endsWith(TControleEntradaSistema::kMensagemTentativasEsgotadas));
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j.result(), QDialog::Rejected);
    // The notice about the attempts is part of the third message, not a fourth box.
    EXPECT_EQ(janelas_->Dialogos.size(), 3);
    EXPECT_FALSE(SessaoIniciada());
    EXPECT_EQ(Usuarios(), antes);
}

TEST_F(FrmEntrarSistemaTest, AnUnreachableDatabaseNamesTheAddressNeverThePassword) {
    const QByteArray senhaAnterior = qgetenv("BACKOFFICE_DB_PASSWORD");
    // A recognisable password is put in place, so that its absence from the message and the title
    // can be checked.
    qputenv("BACKOFFICE_DB_PASSWORD", "segredo-do-banco-42");
    TdmEmpresasEntrada empresas;
    empresas.Abrir(pasta_.filePath("empresas.xml"));
    // A loopback address with port 1, where no database server is expected to answer, makes the
    // connection fail without leaving the machine.
    empresas.Adicionar({"Filial", "127.0.0.1", 1, "/dados/FILIAL.FDB"});
    // Saved before Abrir, so the window finds the entry in the file and lists it at index 1,
    // behind the default database.
    empresas.SalvarAlteracoes();
    auto& j = Abrir();
    ASSERT_EQ(j.edtEmpresa->count(), 2);
    j.edtEmpresa->setCurrentIndex(1);
    Entrar("ANA", "abc123");
    // The former value is back before the second login, which goes to the suite's own database.
    qputenv("BACKOFFICE_DB_PASSWORD", senhaAnterior);
    ASSERT_EQ(janelas_->Dialogos.size(), 1);
    const QString m = UltimaMensagem();
    EXPECT_TRUE(m.contains("127.0.0.1/1:/dados/FILIAL.FDB")) << m.toStdString();
    EXPECT_FALSE(m.contains("segredo-do-banco-42"));
    EXPECT_FALSE(janelas_->Dialogos.last().Titulo.contains("segredo-do-banco-42"));
    EXPECT_TRUE(j.isVisible());
    // A failed connection says nothing about the password, so it does not use up an attempt.
    EXPECT_EQ(controle_->Tentativas(), 0);
    // The default database is reached again.
    j.edtEmpresa->setCurrentIndex(0);
    Entrar("ANA", "abc123");
    EXPECT_EQ(j.result(), QDialog::Accepted);
}

TEST_F(FrmEntrarSistemaTest, EscCancelsAndEmptyFieldsAreRefused) {
    auto& j = Abrir();
    // A name made of blanks counts as empty.
    Entrar("  ", "abc123");
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Informe o usuário!"));
    EXPECT_EQ(QApplication::focusWidget(), j.edtUsuario);
    Entrar("ANA", "");
    EXPECT_EQ(UltimaMensagem(), QString::fromUtf8("Informe a senha!"));
    EXPECT_EQ(QApplication::focusWidget(), j.edtSenha);
    // The key is sent to the user name field although the focus is in the password, so Esc does
    // not depend on the focused field.
    QTest::keyClick(j.edtUsuario, Qt::Key_Escape);
    EXPECT_FALSE(j.isVisible());
    EXPECT_EQ(j.result(), QDialog::Rejected);
}

TEST_F(FrmEntrarSistemaTest, TheConnectionListAddsRemovesAndSavesOnClose) {
    const QString arquivo = pasta_.filePath("empresas.xml");
    {
        TfrmEntrarSistemaCadastro c(arquivo);
        EXPECT_EQ(c.windowTitle(), QString::fromUtf8("Adicionar Conexões"));
        // isHidden() tells whether the button itself was hidden. The window is not shown yet, so
        // isVisible() would be false for every button and prove nothing.
        EXPECT_TRUE(c.btConfirma->isHidden());
        EXPECT_EQ(c.edtServidor->text(), "Localhost");
        EXPECT_EQ(c.edtPorta->value(), 3050);
        c.edtServidor->setText("  ");
        c.btnAdicionar->click();
        EXPECT_EQ(UltimaMensagem(), "Informe o nome ou ip do servidor!");
        EXPECT_EQ(c.DBGrid1->rowCount(), 0);
        c.edtServidor->setText("srv");
        // The server is valid now, so the check moves on to the path, which is still empty.
        c.btnAdicionar->click();
        EXPECT_EQ(UltimaMensagem(), "Informe o caminho ou alias do banco de dados!");
        c.edtDescricao->setText("Matriz");
        c.edtCaminho->setText("/dados/Matriz.fdb");
        c.btnAdicionar->click();
        c.edtDescricao->setText("Loja");
        // Only the description differs from the first connection; the same server, port and path
        // are accepted a second time.
        c.btnAdicionar->click();
        ASSERT_EQ(c.DBGrid1->rowCount(), 2);
        EXPECT_EQ(c.edtCaminho->text(), "/dados/Matriz.fdb");  // the fields keep their values
        // Removing asks first; No (the default) keeps the row.
        c.DBGrid1->setCurrentCell(0, 0);
        c.btnRemover->click();
        EXPECT_EQ(UltimaMensagem(),
                  QString::fromUtf8("Deseja EXCLUIR a configuração selecionada: \"Loja\"?"));
        EXPECT_EQ(c.DBGrid1->rowCount(), 2);
        // Prepares the answer for the next box; the one before had none and fell back to No.
        janelas_->ResponderDialogo(mrYes);
        c.btnRemover->click();
        ASSERT_EQ(c.DBGrid1->rowCount(), 1);
        // Shown just before closing, so that the isVisible() check afterwards can tell whether the
        // window really closed.
        c.show();
        c.btCancela->click();
        EXPECT_FALSE(c.isVisible());
    }
    // A new object reads the file again, which proves that the list reached the disk and was not
    // merely held in the window.
    TdmEmpresasEntrada salvo;
    salvo.Abrir(arquivo);
    ASSERT_EQ(salvo.Linhas().size(), 1);
    EXPECT_EQ(salvo.Linhas()[0].DESCRICAO, "Matriz");
    EXPECT_EQ(salvo.Linhas()[0].CAMINHO, "/dados/Matriz.fdb");
}

}  // namespace
}  // namespace framework
