// Every screen of the program, opened from its menu entry under a real X display at the two
// common screen sizes (1366x768 and 1920x1080): the window lies on the screen, its buttons
// are in view (the body scrolls, the buttons do not), and no caption, button text or filled
// field is cut. A list window is also checked with its filter panel open and with a new
// record's register tab. A picture of each screen goes to the folder BO_TELAS_CAPTURA names
// (by default telas/<size> beside the test program). The bank-slip screens are reached from the
// settings centre, the menu and the receivables window.
#include "analytics/dashboard/ui/frm_central_gerencial.h"
#include "apps/backoffice/conferencia_telas_teste.h"
#include "apps/backoffice/programa_backoffice.h"
#include "apps/backoffice/programa_backoffice_teste.h"
#include "banking/boletos/ui/frm_boleto_config.h"
#include "banking/boletos/ui/frm_boleto_emissao.h"
#include "banking/boletos/ui/frm_boleto_gerar_remessa.h"
#include "finance/receivables/ui/frm_conta_r_manutencao.h"
#include "framework/app/ui/frm_principal_new.h"
#include "framework/forms/ui/frm_basica_manutencao.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/session/store/usuario.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "framework/shell/core/comandos_menu.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/shell/ui/servicos_principal.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/report/ui/report_preview.h"
#include "serviceorders/lists/ui/frm_ordem_servico_manutencao.h"
#include "serviceorders/lists/ui/frm_os_geral_manutencao.h"
#include "testsupport/processo_filho.h"
#include "testsupport/qt/ambiente_qt.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Closes the tab as the user closes it, by its frame (the questions are off); deletes it if it
// stays.
void FecharAbaAberta(framework::TfrmPrincipal_new& p, QWidget* aba) {
    QWidget* moldura = aba;
    while (moldura && !qobject_cast<QMdiSubWindow*>(moldura)) {
        moldura = moldura->parentWidget();
    }
    QPointer<QWidget> fechar(moldura ? moldura : aba);
    fechar->close();
    QCoreApplication::processEvents();
    if (fechar && p.Abas().contains(aba)) {
        delete fechar.data();
        QCoreApplication::processEvents();
    }
}

// A menu command whose screen the program registered, or that runs an action of its own.
bool ComandoComTela(const framework::TRegistroComandos& comandos,
                    const framework::TComandoMenu& c) {
    const bool registrada =
        !c.Classe.isEmpty() && (comandos.TelaLista(c.Classe) || comandos.TelaRelatorio(c.Classe) ||
                                comandos.JanelaUnica(c.Classe));
    return registrada || comandos.PossuiAcao(c.Botao);
}

const auto* const kAmbiente = ::testing::AddGlobalTestEnvironment(
    new testsupport::AmbienteQt("backoffice_tests", [](int& argc, char** argv) {
        return std::make_unique<framework::TAplicacaoMensagens>(argc, argv);
    }));

using backoffice::teste::Conferir;
using backoffice::teste::ListasObrigatoriasVazias;
using backoffice::teste::Nome;
using backoffice::teste::PercorrerPaginas;

// The program on a fresh database with its company (with or without service orders) and a master
// user, its questions on closing turned off.
class TelasTest : public backoffice::teste::ProgramaBackofficeTest {
protected:
    explicit TelasTest(int utilizaOS = 1) : utilizaOS_(utilizaOS) {}
    void SetUp() override {
        ProgramaBackofficeTest::SetUp();
        banco_.Exec(
            "insert into TBEMPRESA (EMP_IDEMPRESA, EMP_RAZAOSOCIAL, EMP_UTILIZAOS) values "
            "(1, 'PADARIA ESTRELA LTDA', :OS)",
            {utilizaOS_});
        banco_.Exec("update TBCONTROLE set DTULTIMO_BKP = current_date");
        // The CIOT tab chooses among the channels the settings centre registered, as a tab of
        // registered rows does; one is registered so that its required list has a row.
        banco_.Exec(
            "insert into TBCIOT_CONFIG (ID_CONFIG, ID_EMPRESA, CANAL, AMBIENTE, ESCOPO_CONTA, "
            "ATIVA) values (1, 1, 'ANTT', 'H', 'Conta ANTT', 'S')");
        master_ = banco_.InserirUsuario("CHEFE", "00", "M");
    }

private:
    int utilizaOS_;
};

// Checks and pictures the windows a command opened on its own (dialogs, modal or not) while
// the command runs, then closes them.
class ObservadorJanelas : public QObject {
public:
    ObservadorJanelas(QStringList& falhas, QString pasta)
        : falhas_(falhas), pasta_(std::move(pasta)) {
        connect(&relogio_, &QTimer::timeout, this, [this] { Observar(); });
        relogio_.start(30);
    }
    void Preparar(const QString& comando, const QWidget* principal) {
        comando_ = comando;
        antes_.clear();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            antes_.insert(w);
        }
        antes_.insert(const_cast<QWidget*>(principal));
    }
    // The top-level windows the command left open, checked and closed.
    void Encerrar() {
        Observar();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!antes_.contains(w) && w->isVisible()) {
                Tratar(w);
            }
        }
    }

private:
    void Observar() {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && !antes_.contains(modal)) {
            Tratar(modal);
        }
    }
    void Tratar(QWidget* w) {
        antes_.insert(w);
        QCoreApplication::processEvents();
        const QRect visivel = w->screen()->availableGeometry();
        for (const QString& f : Conferir(w, visivel) + ListasObrigatoriasVazias(w)) {
            falhas_ << comando_ + QStringLiteral(" > ") + Nome(w) + QStringLiteral(": ") + f;
        }
        w->grab().save(QDir(pasta_).filePath(
            comando_ + QLatin1Char('-') + QString::number(++sequencia_) + QStringLiteral(".png")));
        if (auto* d = qobject_cast<QDialog*>(w)) {
            d->reject();
        } else {
            w->close();
        }
    }

    QStringList& falhas_;
    QString pasta_;
    QString comando_;
    QSet<QWidget*> antes_;
    QTimer relogio_;
    int sequencia_ = 0;
};

// Runs the check at one screen size under Xvfb, in a child process of this test program.
void ExecutarSobX(const char* teste) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfb.isEmpty()) {
        GTEST_SKIP() << "xvfb-run is not installed (apt-get install xvfb xauth)";
    }
    for (const char* tela : {"1366x768", "1920x1080"}) {
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("BO_TELAS_TAMANHO"), QString::fromLatin1(tela));
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        filho.setProcessEnvironment(ambiente);
        filho.setProcessChannelMode(QProcess::MergedChannels);
        testsupport::SemArquivosHerdados(filho);
        filho.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"),
                           QStringLiteral("-screen 0 %1x24").arg(QString::fromLatin1(tela)),
                           QCoreApplication::applicationFilePath(),
                           QStringLiteral("--gtest_filter=TelasTest.%1").arg(teste)});
        ASSERT_TRUE(filho.waitForStarted(-1));
        ASSERT_TRUE(filho.waitForFinished(-1));
        const QByteArray saida = filho.readAll();
        EXPECT_EQ(filho.exitCode(), 0) << tela << "\n" << saida.toStdString();
        EXPECT_TRUE(saida.contains("[  PASSED  ] 1 test")) << tela << "\n" << saida.toStdString();
    }
}

TEST_F(TelasTest, EveryScreenFitsCommonScreensUnderX) {
    const QByteArray tamanho = qgetenv("BO_TELAS_TAMANHO");
    if (tamanho.isEmpty()) {
        ExecutarSobX("EveryScreenFitsCommonScreensUnderX");
        return;
    }
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    QString pasta = qEnvironmentVariable("BO_TELAS_CAPTURA");
    if (pasta.isEmpty()) {
        pasta = QCoreApplication::applicationDirPath() + QStringLiteral("/telas");
    }
    pasta += QLatin1Char('/') + QString::fromLatin1(tamanho);
    QDir(pasta).removeRecursively();
    QDir().mkpath(pasta);

    framework::TfrmPrincipal_new& p = MostrarPrincipalNaTela();
    framework::TServicosPrincipal& servicos = servicos_;
    const std::shared_ptr<framework::TRegistroComandos>& comandos = comandos_;
    p.move(p.screen()->availableGeometry().topLeft());
    QCoreApplication::processEvents();

    QStringList falhas;
    // The main window with its start page, as the user first sees it.
    for (const QString& f : Conferir(&p, p.screen()->availableGeometry())) {
        falhas << QStringLiteral("principal: ") + f;
    }
    p.grab().save(QDir(pasta).filePath(QStringLiteral("principal.png")));
    ObservadorJanelas observador(falhas, pasta);
    int abertas = 0;
    const QRect visivel(p.mdiAbas->viewport()->mapToGlobal(QPoint(0, 0)),
                        p.mdiAbas->viewport()->size());
    // Checks and pictures a tab; then each page of its tab widgets in turn.
    const auto conferirAba = [&](QWidget* aba, const QString& nome) {
        const auto conferir = [&, aba, nome](const QString& etapa) {
            QCoreApplication::processEvents();
            for (const QString& f : Conferir(aba, visivel) + ListasObrigatoriasVazias(aba)) {
                falhas << nome + etapa + QStringLiteral(": ") + f;
            }
            aba->grab().save(QDir(pasta).filePath(nome + etapa + QStringLiteral(".png")));
        };
        conferir(QString());
        PercorrerPaginas(aba, conferir);
        return conferir;
    };
    // Runs an opening under the observer and checks every tab it added, then closes them
    // without the closing questions (the check changes nothing).
    const auto executar = [&](const QString& nome, const std::function<void()>& abrir) {
        const QList<QWidget*> antes = p.Abas();
        observador.Preparar(nome, &p);
        try {
            if (abrir) {
                abrir();
            }
        } catch (const std::exception& e) {
            falhas << nome + QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
        QCoreApplication::processEvents();
        observador.Encerrar();
        for (QWidget* aba : p.Abas()) {
            if (antes.contains(aba)) {
                continue;
            }
            ++abertas;
            const auto conferir = conferirAba(aba, nome);
            if (auto* central = qobject_cast<framework::TfrmCentralConfiguracoes*>(aba)) {
                for (int pagina = framework::TfrmCentralConfiguracoes::pgEmpresa;
                     pagina <= framework::TfrmCentralConfiguracoes::pgCIOT; ++pagina) {
                    central->SelecionarSecao(pagina);
                    conferir(QStringLiteral("-secao%1").arg(pagina + 1));
                }
            }
            if (auto* lista = qobject_cast<framework::TfrmBasicaManutencao*>(aba)) {
                if (lista->btFiltros && lista->btFiltros->isVisible() &&
                    lista->btFiltros->isEnabled()) {
                    lista->btFiltros->click();
                    conferir(QStringLiteral("-filtros"));
                    if (lista->btCancelarFiltros && lista->btCancelarFiltros->isVisible()) {
                        lista->btCancelarFiltros->click();
                    }
                }
                if (lista->cad_Novo && lista->cad_Novo->isEnabled()) {
                    observador.Preparar(nome + QStringLiteral("-novo"), &p);
                    lista->cad_Novo->trigger();
                    QCoreApplication::processEvents();
                    observador.Encerrar();
                    conferirAba(aba, nome + QStringLiteral("-novo"));
                }
            }
            FecharAbaAberta(p, aba);
        }
    };

    for (const framework::TComandoMenu& c : framework::ComandosMenu()) {
        if (ComandoComTela(*comandos, c)) {
            executar(c.Botao, [&] { p.ExecutarItemMenu(QStringLiteral("navi_") + c.Botao); });
        }
    }
    // The outgoing-note list with its NF-e commands, shown once the NF-e settings are saved.
    banco_.Exec(
        "insert into TB_NFELETRONICA_CFG (ID_NFELETRONICACFG, WS_TIPO_AMBIENTE) values "
        "(1, 'H')");
    executar(QStringLiteral("btnMovNFSaida-nfe"),
             [&] { p.ExecutarItemMenu(QStringLiteral("navi_btnMovNFSaida")); });
    banco_.Exec("delete from TB_NFELETRONICA_CFG");
    // The framework's own windows outside the command table.
    executar(QStringLiteral("centralConfiguracoes"), [&] { p.AbrirCentralConfiguracoes(); });
    // Each is present in the program's services (an empty one fails the check).
    const auto servico = [&](auto& funcao, auto chamar) -> std::function<void()> {
        EXPECT_TRUE(static_cast<bool>(funcao));
        if (!funcao) {
            return {};
        }
        return chamar;
    };
    executar(QStringLiteral("primeiroAdministrador"),
             servico(servicos.CadastrarPrimeiroAdministrador,
                     [&] { servicos.CadastrarPrimeiroAdministrador(); }));
    executar(QStringLiteral("empresa"), servico(servicos.AbrirCadastroEmpresaEmAba, [&] {
                 servicos.AbrirCadastroEmpresaEmAba(&p, [] {});
             }));
    // The accountant's window is a single window of the company area, opened from the menu.
    const auto contador = comandos->JanelaUnica(QStringLiteral("TfrmContadorCadastro"));
    executar(QStringLiteral("contador"),
             servico(contador, [&] { p.ExecutarItemMenu(QStringLiteral("navi_configContador")); }));
    executar(QStringLiteral("sobre"),
             servico(servicos.AbrirSobre, [&] { servicos.AbrirSobre(&p); }));
    // The menu search shows each result whole.
    for (const char* busca : {"a", "e", "cad", "nota", "rel", "fiscal", "config"}) {
        p.edtBuscaMenu->setText(QString::fromLatin1(busca));
        QCoreApplication::processEvents();
        const QRect caixa(p.pnResultadosBusca->mapToGlobal(QPoint(0, 0)),
                          p.pnResultadosBusca->size());
        if (!QRect(p.mapToGlobal(QPoint(0, 0)), p.size()).contains(caixa)) {
            falhas << QStringLiteral("busca \"%1\": os resultados saem da janela").arg(busca);
        }
        const int largura = p.lstBuscaMenu->viewport()->width();
        for (int i = 0; i < p.lstBuscaMenu->count(); ++i) {
            const QString texto = p.lstBuscaMenu->item(i)->text();
            const int precisa = p.lstBuscaMenu->fontMetrics().horizontalAdvance(texto);
            if (precisa > largura) {
                falhas << QStringLiteral("busca \"%1\": resultado cortado \"%2\" (%3 de %4 px)")
                              .arg(QString::fromLatin1(busca), texto)
                              .arg(largura)
                              .arg(precisa);
            }
        }
        p.grab().save(QDir(pasta).filePath(QStringLiteral("busca-%1.png").arg(busca)));
    }
    p.edtBuscaMenu->clear();

    // The start page again, once every tab was closed.
    for (const QString& f : Conferir(&p, p.screen()->availableGeometry())) {
        falhas << QStringLiteral("principal ao final: ") + f;
    }
    p.grab().save(QDir(pasta).filePath(QStringLiteral("principal-final.png")));

    // The message windows over the main window: a two-line notice, a long error and a
    // question, each whole on the screen with its buttons in view.
    framework::TMensagemControl::DefinirExibidor(std::make_shared<framework::TExibidorQt>());
    p.activateWindow();
    executar(QStringLiteral("mensagem-aviso"), [] {
        framework::TMensagemControl::ShowAviso(
            QStringLiteral("Clientes"),
            QStringLiteral("O CPF informado não é válido.\nConfira os dígitos e tente de novo."));
    });
    executar(QStringLiteral("mensagem-erro"), [] {
        QString longa;
        for (int i = 0; i < 40; ++i) {
            longa += QStringLiteral("Linha %1 do detalhe do erro ao gravar o registro.\n").arg(i);
        }
        framework::TMensagemControl::ShowErro(longa);
    });
    executar(QStringLiteral("mensagem-confirmacao"), [] {
        framework::TMensagemControl::ShowConfirmacao(
            QStringLiteral("Deseja excluir o registro selecionado?"));
    });
    framework::TMensagemControl::DefinirExibidor(janelas_);

    // The first start's company registration, on a database without the company.
    banco_.Exec("delete from TBEMPRESA");
    executar(QStringLiteral("empresaInicial"), servico(servicos.CadastrarEmpresaInicial, [&] {
                 servicos.CadastrarEmpresaInicial();
             }));
    EXPECT_GT(abertas, 10) << "the menu opened too few screens to check";
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " falhas em " << tamanho.constData() << ":\n"
                                  << falhas.join(QLatin1Char('\n')).toStdString();
}

// "Boleto Bancário" of the settings centre and the menu's "configBoleto" open the bank-slip
// configuration, and the receivables window opens the emission and remittance tabs, none of
// them said to be unavailable any more (a company without service orders).
class BoletosBackoffice : public TelasTest {
protected:
    BoletosBackoffice() : TelasTest(0) {}
    QString Mensagens() const {
        QStringList m;
        for (const auto& d : janelas_->Dialogos) {
            m << d.Mensagem;
        }
        return m.join(QLatin1Char('\n'));
    }
};

TEST_F(BoletosBackoffice, TheNavigationAndTheReceivablesOpenTheBankSlipScreens) {
    if (!QApplication::instance()) {
        GTEST_SKIP() << "needs the QApplication of the window tests";
    }
    CriarPrincipal();
    const std::shared_ptr<framework::TRegistroComandos>& comandos = comandos_;
    principal_->resize(1366, 768);
    principal_->show();
    QCoreApplication::processEvents();

    // "Boleto Bancário" of the settings centre: the configuration as its bank-slip page.
    principal_->AbrirCentralConfiguracoes();
    QCoreApplication::processEvents();
    const QList<framework::TfrmCentralConfiguracoes*> centrais =
        principal_->findChildren<framework::TfrmCentralConfiguracoes*>();
    ASSERT_EQ(centrais.size(), 1) << Mensagens().toStdString();
    centrais.first()->SelecionarSecao(framework::TfrmCentralConfiguracoes::pgBoleto);
    QCoreApplication::processEvents();
    EXPECT_NE(dynamic_cast<banking::TfrmBoletoConfig*>(
                  centrais.first()->Editor(framework::TEditor::edBoleto)),
              nullptr)
        << Mensagens().toStdString();

    // The menu's "configBoleto": the modal dialog, closed as soon as it shows.
    QString dialogo;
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
    emissao->btCancela->click();
    QCoreApplication::processEvents();
    lista->cad_GerarRemessa->trigger();
    QCoreApplication::processEvents();
    auto* remessa = dynamic_cast<banking::TfrmBoletoGerarRemessa*>(lista->OperacaoExibida());
    ASSERT_NE(remessa, nullptr) << Mensagens().toStdString();
    remessa->btCancela->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Mensagens().contains(QString::fromUtf8("ainda não está disponível")))
        << Mensagens().toStdString();
}

// A company with workshop orders (EMP_UTILIZAOS 2): "Ordem de Serviço" of "Oficina" opens the
// workshop order list.
class OficinaBackoffice : public TelasTest {
protected:
    OficinaBackoffice() : TelasTest(2) {}
};

TEST_F(OficinaBackoffice, TheWorkshopMenuOpensTheOrderList) {
    if (!QApplication::instance()) {
        GTEST_SKIP() << "needs the QApplication of the window tests";
    }
    CriarPrincipal();
    principal_->resize(1366, 768);
    principal_->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(principal_->ItemMenuDisponivel(QStringLiteral("navi_btnOrdemServico")));
    principal_->ExecutarItemMenu(QStringLiteral("navi_btnOrdemServico"));
    QCoreApplication::processEvents();
    const QList<serviceorders::TfrmOrdemServicoManutencao*> listas =
        principal_->findChildren<serviceorders::TfrmOrdemServicoManutencao*>();
    ASSERT_EQ(listas.size(), 1);
    EXPECT_TRUE(
        listas.first()->windowTitle().startsWith(QString::fromUtf8("Ordens de Serviço Mecânica")));
    EXPECT_EQ(listas.first()->Lista.RecordCount(), 0);
    EXPECT_TRUE(listas.first()->cad_Novo->isEnabled());
}

TEST_F(TelasTest, TheServiceOrdersMenuOpensTheGeneralOrderList) {
    if (!QApplication::instance()) {
        GTEST_SKIP() << "needs the QApplication of the window tests";
    }
    CriarPrincipal();
    principal_->resize(1366, 768);
    principal_->show();
    QCoreApplication::processEvents();
    principal_->ExecutarItemMenu(QStringLiteral("navi_btnOrdemServicos"));
    QCoreApplication::processEvents();
    const QList<serviceorders::TfrmOSGeralManutencao*> listas =
        principal_->findChildren<serviceorders::TfrmOSGeralManutencao*>();
    ASSERT_EQ(listas.size(), 1);
    EXPECT_TRUE(listas.first()->windowTitle().startsWith(QString::fromUtf8("Ordens de Serviço")));
}

// A user with the sales-summary right opens the management centre from its menu item, with
// the overview and sales tabs, and its first read ends.
TEST_F(TelasTest, TheManagementCentreOpensFromItsMenuItemWithTheSalesSummaryRight) {
    if (!QApplication::instance()) {
        GTEST_SKIP() << "needs the QApplication of the window tests";
    }
    master_ = banco_.InserirUsuario("VENDAS", "00", "U");
    banco_.Direito(master_, "btnRelResumoVenda", "S", "N", "N", "N", "N");
    CriarPrincipal();
    principal_->resize(1366, 768);
    principal_->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(principal_->ItemMenuDisponivel(QStringLiteral("navi_btnCentralGerencial")));
    principal_->ExecutarItemMenu(QStringLiteral("navi_btnCentralGerencial"));
    const QList<analytics::TfrmCentralGerencial*> centrais =
        principal_->findChildren<analytics::TfrmCentralGerencial*>();
    ASSERT_EQ(centrais.size(), 1);
    analytics::TfrmCentralGerencial* central = centrais.first();
    EXPECT_EQ(central->SecoesAbas->count(), 2);
    EXPECT_TRUE(QTest::qWaitFor([central] { return !central->EmLeitura(); }, 30000));
    EXPECT_TRUE(central->TemDados());
}

// Every tab the menu opens, in the main window on a screen of 1366x768: no filter panel, form
// or parameter panel (a scroll area holding widgets) shows a side scroll bar while its content
// is narrower than the tab, so that nothing is read by scrolling sideways. The report preview's
// pages and the grids (item views) may scroll sideways and are not checked. Each page of a tab
// widget and a list's filter panel are checked too.
// Opens every screen of the menu in turn and hands each tab it added to `tab`, and to `depois`
// once the report tabs of a list tab's report buttons were walked the same way; each tab is then
// closed. The dialogs a command opens are left to the observer.
void PercorrerAbasDoMenu(framework::TfrmPrincipal_new& p,
                         const framework::TRegistroComandos& comandos,
                         ObservadorJanelas& observador,
                         const std::function<void(QWidget*, const QString&)>& tab,
                         const std::function<void(QWidget*, const QString&)>& depois = {}) {
    std::function<void(const QString&, const std::function<void()>&)> executar;
    executar = [&](const QString& nome, const std::function<void()>& abrir) {
        const QList<QWidget*> antes = p.Abas();
        observador.Preparar(nome, &p);
        try {
            abrir();
        } catch (const std::exception&) {
            // An opening that fails is the screens' own test's concern.
        }
        QCoreApplication::processEvents();
        observador.Encerrar();
        for (QWidget* aba : p.Abas()) {
            if (antes.contains(aba)) {
                continue;
            }
            tab(aba, nome);
            if (auto* lista = qobject_cast<framework::TfrmBasicaManutencao*>(aba)) {
                const auto deRelatorio = [](const QString& n) {
                    return n.startsWith(QLatin1String("btnRel")) ||
                           n.startsWith(QLatin1String("btRel"));
                };
                for (QAbstractButton* b : lista->findChildren<QAbstractButton*>()) {
                    if (b->isVisible() && b->isEnabled() && deRelatorio(b->objectName())) {
                        executar(nome + QLatin1Char('-') + b->objectName(), [b] { b->click(); });
                    }
                }
                for (QAction* a : lista->findChildren<QAction*>()) {
                    if (a->isVisible() && a->isEnabled() && deRelatorio(a->objectName())) {
                        executar(nome + QLatin1Char('-') + a->objectName(), [a] { a->trigger(); });
                    }
                }
            }
            if (depois) {
                depois(aba, nome);
            }
            FecharAbaAberta(p, aba);
        }
    };
    for (const framework::TComandoMenu& c : framework::ComandosMenu()) {
        if (ComandoComTela(comandos, c)) {
            executar(c.Botao, [&] { p.ExecutarItemMenu(QStringLiteral("navi_") + c.Botao); });
        }
    }
}

class JornadaPaineisSemRolagemLateral : public TelasTest {};

TEST_F(JornadaPaineisSemRolagemLateral, NoPanelOfATabScrollsSidewaysWhereItsContentFits) {
    if (!QApplication::instance()) {
        GTEST_SKIP() << "needs the QApplication of the window tests";
    }
    framework::TfrmPrincipal_new& p = MostrarPrincipalNaTela();
    ASSERT_EQ(p.screen()->geometry().width(), 1366);

    // The dialogs a command opens are closed (the screens' own test checks them).
    QTemporaryDir capturas;
    QStringList dosDialogos;
    ObservadorJanelas observador(dosDialogos, capturas.path());
    QStringList falhas;
    int relatorios = 0;
    const auto conferir = [&](QWidget* aba, const QString& nome) {
        QCoreApplication::processEvents();
        for (QScrollArea* area : aba->findChildren<QScrollArea*>()) {
            bool naPrevia = false;
            for (QWidget* w = area; w && w != aba; w = w->parentWidget()) {
                naPrevia = naPrevia || qobject_cast<platform::report::ReportPreview*>(w);
            }
            if (naPrevia || !area->isVisible() || !area->widget() ||
                !area->horizontalScrollBar()->isVisible()) {
                continue;
            }
            const int precisa = area->widget()->minimumSizeHint().width();
            if (precisa <= aba->width()) {
                falhas << QStringLiteral("%1: %2 rola para o lado (%3 px visíveis de %4)")
                              .arg(nome, Nome(area))
                              .arg(area->viewport()->width())
                              .arg(precisa);
            }
        }
    };
    // Every tab the menu opens is checked, and a list tab also with its filter panel open.
    PercorrerAbasDoMenu(
        p, *comandos_, observador,
        [&](QWidget* aba, const QString& nome) {
            relatorios += qobject_cast<framework::TfrmBasicaRelatorioAba*>(aba) != nullptr;
            conferir(aba, nome);
            PercorrerPaginas(aba, [&](const QString& pagina) { conferir(aba, nome + pagina); });
        },
        [&](QWidget* aba, const QString& nome) {
            auto* lista = qobject_cast<framework::TfrmBasicaManutencao*>(aba);
            if (lista && lista->btFiltros && lista->btFiltros->isVisible() &&
                lista->btFiltros->isEnabled()) {
                lista->btFiltros->click();
                conferir(aba, nome + QStringLiteral("-filtros"));
            }
        });
    EXPECT_GT(relatorios, 10) << "the menu opened too few report tabs to check";
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " painéis rolam para o lado:\n"
                                  << falhas.join(QLatin1Char('\n')).toStdString();
}

// Every date of every report filter the menu reaches takes a date typed over the one shown
// (Home, then the digits, as a user types it), and the report generated then is of that date.
class JornadaDatasDosFiltros : public TelasTest {};

TEST_F(JornadaDatasDosFiltros, EveryReportFilterTakesATypedDateAndTheReportUsesIt) {
    if (!QApplication::instance()) {
        GTEST_SKIP() << "needs the QApplication of the window tests";
    }
    framework::TfrmPrincipal_new& p = MostrarPrincipalNaTela();

    QTemporaryDir capturas;
    QStringList dosDialogos;
    ObservadorJanelas observador(dosDialogos, capturas.path());
    QStringList falhas;
    QSet<QString> vistos;
    int datas = 0;
    const auto conferir = [&](framework::TfrmBasicaRelatorioAba* aba, const QString& nome) {
        // One date a few days apart per editor, in the order of the panel, so that a period
        // stays a period.
        QStringList digitadas;
        int n = 0;
        for (QDateEdit* e : aba->CamposFiltros->findChildren<QDateEdit*>()) {
            if (!e->isVisible() || !e->isEnabled() ||
                !e->displayFormat().startsWith(QLatin1String("dd/MM/yyyy"))) {
                continue;
            }
            const QDate data = QDate(2026, 2, 3).addDays(5 * n++);
            e->setFocus(Qt::TabFocusReason);
            QTest::keyClick(e, Qt::Key_Home);
            QTest::keyClicks(e, data.toString(QStringLiteral("ddMMyyyy")));
            QTest::keyClick(e, Qt::Key_Tab);
            ++datas;
            if (e->date() != data) {
                falhas << QStringLiteral("%1: %2 ficou com %3 ao digitar %4")
                              .arg(nome, Nome(e), e->date().toString(QStringLiteral("dd/MM/yyyy")),
                                   data.toString(QStringLiteral("dd/MM/yyyy")));
            }
            digitadas << data.toString(QStringLiteral("dd/MM/yyyy"));
        }
        if (digitadas.isEmpty()) {
            return;
        }
        // On the fresh database most reports find nothing in the period and say so; one that
        // prints must show the dates typed or have been given them.
        try {
            aba->GerarPrevia();
        } catch (const std::exception&) {
            return;
        }
        // The report shows the dates or was given them.
        QString textos;
        if (const auto& modelo = aba->Modelo()) {
            for (const QString& v : modelo->Dados.variables) {
                textos += v + QLatin1Char('\n');
            }
            if (modelo->Preparado) {
                for (int i = 0; i < modelo->Preparado->PageCount(); ++i) {
                    textos += modelo->Preparado->PageText(i);
                }
            }
        }
        for (const QString& d : digitadas) {
            if (!textos.contains(d)) {
                falhas
                    << QStringLiteral("%1: o relatório não mostra a data digitada %2").arg(nome, d);
            }
        }
    };
    PercorrerAbasDoMenu(p, *comandos_, observador, [&](QWidget* aba, const QString& nome) {
        auto* relatorio = qobject_cast<framework::TfrmBasicaRelatorioAba*>(aba);
        if (relatorio && !vistos.contains(aba->metaObject()->className())) {
            vistos.insert(aba->metaObject()->className());
            conferir(relatorio, nome + QLatin1Char(' ') + aba->windowTitle());
        }
    });
    EXPECT_TRUE(vistos.contains(QStringLiteral("transport::TfrmRelacaoEmitidosCTe")) ||
                vistos.contains(QStringLiteral("transport::cte::TfrmRelacaoEmitidosCTe")))
        << QStringList(vistos.begin(), vistos.end()).join(QLatin1Char(' ')).toStdString();
    EXPECT_GT(datas, 20) << "the menu reached too few report dates to check";
    EXPECT_TRUE(falhas.isEmpty()) << falhas.size() << " datas de filtros:\n"
                                  << falhas.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
