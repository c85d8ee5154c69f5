#pragma once
// The program's windows on a fresh database for its window tests: config.ini pointing at the
// database, the installation's password key, the closing questions off, and the master's
// session with the main window holding every screen of the program (test support).

#include "apps/backoffice/programa_backoffice.h"
#include "framework/app/ui/frm_principal_new.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/shell/ui/servicos_principal.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/servico_teste.h"

#include "testsupport/processo_filho.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <memory>

namespace backoffice::teste {

class ProgramaBackofficeTest : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        qApp->setQuitOnLastWindowClosed(false);
        ServicoMensagensTest::SetUp();
        // The installation's key, so the windows that keep secrets (the NF-e settings) open.
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        framework::UsarArquivoConfigINI(banco_.Pasta() + QStringLiteral("/config.ini"));
        framework::ConfigINI().AcessoBanco().SetServidor(banco_.Params().server);
        framework::ConfigINI().AcessoBanco().SetPorta(banco_.Params().port);
        framework::ConfigINI().AcessoBanco().SetCaminho(banco_.Params().database);
        framework::DefinirPerguntaAbaAberta(false);
        framework::TfrmPrincipal_new::DefinirConfirmarAoFechar(false);
    }
    void TearDown() override {
        principal_.reset();
        comandos_.reset();
        servicos_ = {};
        framework::EncerrarUsuarioSessao();
        framework::TfrmPrincipal_new::DefinirConfirmarAoFechar(true);
        framework::DefinirPerguntaAbaAberta(true);
        ServicoMensagensTest::TearDown();
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
        qApp->setQuitOnLastWindowClosed(true);
    }

    // The master's session and the main window with every screen of the program registered
    // (not shown yet); leaving and the price-table check do nothing.
    void CriarPrincipal() {
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(banco_.Pasta() + QStringLiteral("/layout.ini"));
        framework::IniciarUsuarioSessao(master_);
        comandos_ = std::make_shared<framework::TRegistroComandos>();
        backoffice::MontarTelas(servicos_, *comandos_);
        servicos_.Terminar = [](int) {};
        servicos_.VerificarAtualizacaoIBPT = [] {};
        principal_ = std::make_unique<framework::TfrmPrincipal_new>(servicos_, comandos_);
    }

    // The main window made as above and shown over the whole screen.
    framework::TfrmPrincipal_new& MostrarPrincipalNaTela() {
        CriarPrincipal();
        framework::TfrmPrincipal_new& p = *principal_;
        p.setGeometry(p.screen()->availableGeometry());
        p.show();
        QCoreApplication::processEvents();
        return p;
    }

    framework::teste::BancoSessao banco_;
    int master_ = 0;
    framework::TServicosPrincipal servicos_;
    std::shared_ptr<framework::TRegistroComandos> comandos_;
    std::unique_ptr<framework::TfrmPrincipal_new> principal_;
};

// The offscreen platform's screen is 800x600 unless configured: the test runs again in a child
// whose offscreen screen measures 1366x768.
inline void ExecutarEmTela1366() {
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString config = pasta.filePath(QStringLiteral("tela.json"));
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"screens": [{"name": "tela", "x": 0, "y": 0, "width": 1366, "height": 768,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"),
                    QStringLiteral("offscreen:configfile=") + config);
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    testsupport::SemArquivosHerdados(filho);
    filho.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=%1.%2")
             .arg(QString::fromLatin1(
                      ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()),
                  QString::fromLatin1(
                      ::testing::UnitTest::GetInstance()->current_test_info()->name()))});
    ASSERT_TRUE(filho.waitForStarted(-1));
    ASSERT_TRUE(filho.waitForFinished(240000));
    const QByteArray saida = filho.readAll();
    EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains("[  PASSED  ] 1 test")) << saida.toStdString();
}

}  // namespace backoffice::teste
