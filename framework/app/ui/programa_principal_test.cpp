/*
 * Runs the whole program without a user: hooks in TProgramaPrincipal type the passwords, record
 * the splash captions and modules, and close the main window as soon as it appears. The tests
 * cover a successful login, a login refused three times and a module that throws during creation.
 * The database is shared by the suite, while folders, settings and recorded lists are new for each
 * test. What the program leaves in the process, such as the translator and the locale, is undone
 * in TearDown.
 */
#include "framework/app/ui/programa_principal.h"

#include "framework/app/ui/frm_splash.h"
#include "framework/app/ui/localizacao_portugues.h"
#include "framework/forms/ui/campo_senha.h"
#include "framework/login/ui/frm_entrar_sistema.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/frm_principal_abas.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/servico_teste.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

namespace framework {
namespace {

using teste::kChaveTeste;

// The whole program on a fresh database: splash, login window, modules, main window, exit.
class ProgramaPrincipalTest : public ServicoMensagensTest {
protected:
    static void SetUpTestSuite() {
        // One database serves the suite, so the row of ANA carries its state from one test to the
        // next.
        banco_ = new teste::BancoSessao();
        banco_->InserirUsuario("ANA", EmbaralharSenha(kEmbaralhar, "abc123", kChaveTeste), "U");
    }
    static void TearDownTestSuite() {
        delete banco_;
        banco_ = nullptr;
    }
    void SetUp() override {
        ServicoMensagensTest::SetUp();
        qputenv("BACKOFFICE_REGISTRY_DIR", registro_.path().toUtf8());
        // The same key scrambled ANA's stored password above; with another key the login could not
        // match it.
        qputenv("BACKOFFICE_CHAVE_SENHAS", kChaveTeste.toUtf8());
        QDir(pasta_.path()).mkpath("SCRIPTS");
        programa_.Config = &banco_->Config();
        programa_.ArquivoEmpresas = pasta_.filePath("empresas.xml");
        programa_.PastaScripts = pasta_.filePath("SCRIPTS");
        programa_.PastaLog = pasta_.filePath("LOG");
        programa_.AoExibirEtapa = [this](TfrmSplash& s) { etapas_ << s.lbEtapa->text(); };
        // Each fake module only records its name, which makes the creation order and the final
        // release visible in criados_.
        programa_.CriarModulosSessao = {[this] { criados_ << "NFEletronica"; },
                                        [this] { criados_ << "Boleto"; },
                                        [this] { criados_ << "dmNFSeEmissaoFx"; }};
        programa_.LiberarModulosSessao = [this] { criados_ << "liberados"; };
        programa_.AoExibirPrincipal = [this](TfrmPrincipalAbas& p) {
            principalVisto_ = p.isVisible();
            // Read while the loop runs, because the exit steps set the flag back before the test
            // regains control.
            conectadoDurante_ = Conectado();
            // Closing the last window is what ends app.exec; without it the test would never
            // return.
            p.close();
        };
    }
    // Environment, locale and translator outlive the fixture, so they are cleared by hand for the
    // tests that follow.
    void TearDown() override {
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
        qunsetenv("BACKOFFICE_REGISTRY_DIR");
        QLocale::setDefault(QLocale::c());
        // The program made the application the translator's owner, so it would stay installed
        // until the process ended; deleting a null result does nothing.
        delete qApp->findChild<TLocalizadorPortugues*>(kNomeLocalizador);
        ServicoMensagensTest::TearDown();
    }
    // Answers the login window with the passwords in turn.
    void Entrar(QStringList senhas) {
        // The lambda is mutable because it consumes its own copy of the list, one password per
        // attempt.
        programa_.AoExibirEntrada = [senhas](TfrmEntrarSistema& j) mutable {
            // Stops when the passwords run out or when the window closes, be it by a successful
            // login or by the last refused one.
            while (!senhas.isEmpty() && j.isVisible()) {
                j.edtUsuario->setText("ANA");
                j.edtSenha->setText(senhas.takeFirst());
                j.btConfirma->click();
            }
        };
    }
    // Reads the flag straight from the table, independently of the session objects.
    static QString Conectado() {
        return banco_->Scalar("select USU_CONECTADO from TBUSUARIO where USU_APELIDO = 'ANA'")
            .toString();
    }

    static teste::BancoSessao* banco_;
    QTemporaryDir pasta_;
    QTemporaryDir registro_;
    TProgramaPrincipal programa_;
    QStringList etapas_;
    QStringList criados_;
    bool principalVisto_ = false;
    QString conectadoDurante_;
};
teste::BancoSessao* ProgramaPrincipalTest::banco_ = nullptr;

TEST_F(ProgramaPrincipalTest, ASuccessfulLoginReachesTheMainWindowAndTheExitDisconnects) {
    // The wrong password first shows that one refusal keeps the window open for another attempt.
    Entrar({"errada", "abc123"});
    EXPECT_TRUE(ExecutarProgramaPrincipal(*qApp, programa_));
    EXPECT_EQ(etapas_, QStringList({QString::fromUtf8("Carregando configurações…"),
                                    QString::fromUtf8("Preparando conexão…"),
                                    QString::fromUtf8("Preparando o banco de dados…"),
                                    QString::fromUtf8("Carregando a interface…"),
                                    QString::fromUtf8("Iniciando a sessão…"),
                                    QStringLiteral("Sistema pronto")}));
    // The release comes once and last, after the three modules in the order they were listed.
    EXPECT_EQ(criados_, QStringList({"NFEletronica", "Boleto", "dmNFSeEmissaoFx", "liberados"}));
    EXPECT_TRUE(principalVisto_);
    EXPECT_EQ(conectadoDurante_, "S");
    EXPECT_EQ(Conectado(), "N");
    EXPECT_FALSE(SessaoIniciada());
    EXPECT_EQ(QLocale().name(), "pt_BR");
    // The message service knew the operator while the program ran; the exit cleared it.
    EXPECT_TRUE(TMensagemControl::Operador().isEmpty());
    EXPECT_EQ(JanelaPrincipal(), nullptr);
}

TEST_F(ProgramaPrincipalTest, ThreeWrongPasswordsEndTheProgramWithoutModulesOrChanges) {
    // Joins id, connected flag and terminal of the users into one value to compare before and
    // after; coalesce is needed because joining a null would make the whole piece null.
    const QVariant antes = banco_->Scalar(
        "select list(USU_IDUSUARIO || coalesce(USU_CONECTADO, '-') || coalesce(USU_TERMINAL, "
        "'-')) from TBUSUARIO");
    Entrar({"a", "b", "c"});
    EXPECT_FALSE(ExecutarProgramaPrincipal(*qApp, programa_));
    // The splash finishes before the login window opens, so its steps are complete even when the
    // login fails.
    EXPECT_EQ(etapas_.size(), kQuantidadeEtapas);
    // No module was created, yet the release callback still runs with the exit steps.
    EXPECT_EQ(criados_, QStringList({"liberados"}));
    EXPECT_FALSE(principalVisto_);
    EXPECT_EQ(banco_->Scalar("select list(USU_IDUSUARIO || coalesce(USU_CONECTADO, '-') || "
                             "coalesce(USU_TERMINAL, '-')) from TBUSUARIO"),
              antes);
}

TEST_F(ProgramaPrincipalTest, AFailingModuleStillRunsTheExitSteps) {
    Entrar({"abc123"});
    // Placed at index 1, between NFEletronica and Boleto, so one module exists and the later ones
    // are never reached.
    programa_.CriarModulosSessao.insert(programa_.CriarModulosSessao.begin() + 1,
                                        [] { throw std::runtime_error("sem boleto"); });
    EXPECT_THROW(ExecutarProgramaPrincipal(*qApp, programa_), std::runtime_error);
    EXPECT_EQ(criados_, QStringList({"NFEletronica", "liberados"}));
    EXPECT_FALSE(principalVisto_);
    // ANA had logged in before the module failed, so this shows that the exit steps ended the
    // session despite the exception.
    EXPECT_EQ(Conectado(), "N");
    EXPECT_FALSE(SessaoIniciada());
}

}  // namespace
}  // namespace framework
