// backoffice on a fresh database: "Boleto Bancário" of the settings centre and the menu's
// "configBoleto" open the bank-slip configuration, and the receivables window opens the
// emission and remittance tabs, none of them said to be unavailable any more.
#include "apps/backoffice/programa_backoffice.h"
#include "banking/boletos/ui/frm_boleto_config.h"
#include "banking/boletos/ui/frm_boleto_emissao.h"
#include "banking/boletos/ui/frm_boleto_gerar_remessa.h"
#include "finance/receivables/ui/frm_conta_r_manutencao.h"
#include "framework/app/ui/frm_principal_new.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/session/store/usuario.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/shell/ui/servicos_principal.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/servico_teste.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

// Runs the real back-office main window against a database made for the test. The message recorder
// of the base class stands in for the dialogs, and the process-wide switches changed in SetUp()
// are put back in TearDown().
class BoletosBackoffice : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        // Closing the last window would otherwise ask the application to quit, and the
        // QApplication outlives this test.
        qApp->setQuitOnLastWindowClosed(false);
        ServicoMensagensTest::SetUp();
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        // The configuration file is moved to the database's folder before ConfigINI() is first
        // used here, so the server, port and path set next belong to the test's file.
        framework::UsarArquivoConfigINI(banco_.Pasta() + QStringLiteral("/config.ini"));
        framework::ConfigINI().AcessoBanco().SetServidor(banco_.Params().server);
        framework::ConfigINI().AcessoBanco().SetPorta(banco_.Params().port);
        framework::ConfigINI().AcessoBanco().SetCaminho(banco_.Params().database);
        banco_.Exec(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL) values (1, 'PADARIA "
            "ESTRELA LTDA')");
        banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
        master_ = banco_.InserirUsuario("CHEFE", "00", "M");
        // Both switches are static and outlast the fixture. They are turned off so that no
        // question holds up a tab or the closing of the window.
        framework::DefinirPerguntaAbaAberta(false);
        framework::TfrmPrincipal_new::DefinirConfirmarAoFechar(false);
    }
    void TearDown() override {
        // The window goes first, while its session still exists and closing needs no confirmation;
        // only then are the session ended and the switches restored.
        principal_.reset();
        framework::EncerrarUsuarioSessao();
        framework::TfrmPrincipal_new::DefinirConfirmarAoFechar(true);
        framework::DefinirPerguntaAbaAberta(true);
        ServicoMensagensTest::TearDown();
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
        qApp->setQuitOnLastWindowClosed(true);
    }
    // Joins all messages recorded so far, one per line. It explains a failed check, and the last
    // check searches it.
    QString Mensagens() const {
        QStringList m;
        for (const auto& d : janelas_->Dialogos) {
            m << d.Mensagem;
        }
        return m.join(QLatin1Char('\n'));
    }

    framework::teste::BancoSessao banco_;
    int master_ = 0;
    // Declared after banco_, so it is also destroyed before the database if it is still set.
    std::unique_ptr<framework::TfrmPrincipal_new> principal_;
};

TEST_F(BoletosBackoffice, TheNavigationAndTheReceivablesOpenTheBankSlipScreens) {
    if (!QApplication::instance()) {
        GTEST_SKIP() << "needs the QApplication of the window tests";
    }
    framework::CriarUsuarioSessao();
    framework::UsuarioSessao().SetArquivoLayout(banco_.Pasta() + QStringLiteral("/layout.ini"));
    framework::IniciarUsuarioSessao(master_);
    framework::TServicosPrincipal servicos;
    auto comandos = std::make_shared<framework::TRegistroComandos>();
    backoffice::MontarTelas(servicos, *comandos);
    // These two services are replaced after MontarTelas() has filled the structure and before the
    // window receives it, so that neither one acts during the test.
    servicos.Terminar = [](int) {};
    servicos.VerificarAtualizacaoIBPT = [] {};
    principal_ = std::make_unique<framework::TfrmPrincipal_new>(servicos, comandos);
    principal_->resize(1366, 768);
    principal_->show();
    QCoreApplication::processEvents();

    // "Boleto Bancário" of the settings centre: the configuration as its bank-slip page.
    principal_->AbrirCentralConfiguracoes();
    QCoreApplication::processEvents();
    const QList<framework::TfrmCentralConfiguracoes*> centrais =
        principal_->findChildren<framework::TfrmCentralConfiguracoes*>();
    // Exactly one settings centre must exist, which also makes the calls to first() below valid.
    ASSERT_EQ(centrais.size(), 1) << Mensagens().toStdString();
    centrais.first()->SelecionarSecao(framework::TfrmCentralConfiguracoes::pgBoleto);
    QCoreApplication::processEvents();
    // The cast gives null both for a missing editor and for one of another class, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<banking::TfrmBoletoConfig*>(
                  centrais.first()->Editor(framework::TEditor::edBoleto)),
              nullptr)
        << Mensagens().toStdString();

    // The menu's "configBoleto": the modal dialog, closed as soon as it shows.
    QString dialogo;
    // The call that opens the dialog returns only once it is closed, so the closing has to come
    // from a timer that fires inside the dialog's own event loop. Every 20 ms it looks through the
    // top-level windows, notes the title and rejects the dialog. The settings page has the same
    // class but sits inside another window, so it is not matched.
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<banking::TfrmBoletoConfig*>(w);
            if (d && d->isVisible()) {
                dialogo = d->windowTitle();
                d->reject();
            }
        }
    });
    relogio.start(20);
    const auto configBoleto = comandos->JanelaUnica(QStringLiteral("TfrmBoletoConfig"));
    ASSERT_TRUE(static_cast<bool>(configBoleto));
    configBoleto(principal_.get(), QStringLiteral("configBoleto"));
    relogio.stop();
    // The title stays empty if no such dialog was ever seen, so this also proves that it opened.
    EXPECT_EQ(dialogo, QString::fromUtf8("Configuração do Boleto")) << Mensagens().toStdString();

    principal_->ExecutarItemMenu(QStringLiteral("navi_btnFinReceber"));
    QCoreApplication::processEvents();
    const QList<finance::TfrmContaRManutencao*> listas =
        principal_->findChildren<finance::TfrmContaRManutencao*>();
    ASSERT_EQ(listas.size(), 1) << Mensagens().toStdString();
    finance::TfrmContaRManutencao* lista = listas.first();
    lista->cad_EmitirBoletoSelecao->trigger();
    QCoreApplication::processEvents();
    auto* emissao = dynamic_cast<banking::TfrmBoletoEmissao*>(lista->OperacaoExibida());
    ASSERT_NE(emissao, nullptr) << Mensagens().toStdString();
    // The emission is cancelled and its events processed before the remittance is asked for, so
    // that OperacaoExibida() next returns the new operation and not this one.
    emissao->btCancela->click();
    QCoreApplication::processEvents();
    lista->cad_GerarRemessa->trigger();
    QCoreApplication::processEvents();
    auto* remessa = dynamic_cast<banking::TfrmBoletoGerarRemessa*>(lista->OperacaoExibida());
    ASSERT_NE(remessa, nullptr) << Mensagens().toStdString();
    remessa->btCancela->click();
    QCoreApplication::processEvents();
    // Looks through every message since the start of the test, so a notice from any of the screens
    // opened above fails it.
    EXPECT_FALSE(Mensagens().contains(QString::fromUtf8("ainda não está disponível")))
        << Mensagens().toStdString();
}

}  // namespace
