// The program's start on a new installation, end to end: the main window built as the program
// builds it (MontarServicosShell), on a fresh database, with the real company registration,
// first administrator and password dialogs driven as a user drives them.
#include "framework/app/ui/frm_principal_new.h"
#include "framework/app/ui/servicos_shell.h"
#include "framework/cnae/ui/frm_cnae_busca.h"
#include "framework/company/ui/frm_empresa_cadastro.h"
#include "framework/forms/ui/campo_senha.h"
#include "framework/session/store/usuario.h"
#include "framework/settings/ui/frm_central_configuracoes.h"
#include "framework/settings/ui/registro_editores_configuracao.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/shell/ui/servicos_principal.h"
#include "framework/startpage/ui/frm_abertura_new.h"
#include "framework/startpage/ui/frm_sobre.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/servico_teste.h"
#include "framework/users/store/usuarios.h"
#include "framework/users/ui/frm_usuario_cadastro.h"
#include "framework/users/ui/frm_usuario_manutencao.h"
#include "framework/users/ui/frm_usuario_senha.h"
#include "platform/report/testing/test_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

namespace framework {
namespace {

// Clicks the button from the event loop, so that a modal window the click opens runs its
// own loop outside the caller.
void ClicarDepois(QAbstractButton* botao) {
    QMetaObject::invokeMethod(botao, &QAbstractButton::click, Qt::QueuedConnection);
}

// Answers the modal windows of a run in turn: each new modal window must be of the class of
// the next step, whose action then runs on it. The check runs from a repeating timer of its
// own, so it also runs inside the loops of windows that the actions open. A window of another
// class, or one that the script leaves open, fails the test and is cancelled so that the run
// ends.
class TRoteiroModais : public QObject {
public:
    TRoteiroModais() {
        FVerificacao.setInterval(2);
        connect(&FVerificacao, &QTimer::timeout, this, [this] { Verificar(); });
        FVerificacao.start();
        FDesde.start();
    }

    template <class T>
    void Quando(std::function<void(T&)> acao) {
        FPassos.push_back({T::staticMetaObject.className(),
                           [acao](QWidget& janela) { acao(static_cast<T&>(janela)); }});
    }
    bool Concluido() const { return FPassos.empty(); }
    // The classes of the modal windows seen, in order.
    QStringList Vistas;

private:
    struct TPasso {
        const char* Classe;
        std::function<void(QWidget&)> Acao;
    };

    void Verificar() {
        QWidget* janela = QApplication::activeModalWidget();
        if (janela != FAtual) {
            FAtual = janela;
            FDesde.restart();
        }
        if (!janela) {
            return;
        }
        if (!Vista(janela)) {
            FVistas.append(janela);
            Vistas.append(TfrmPrincipalAbas::NomeClasse(janela));
            if (FPassos.empty() || !janela->inherits(FPassos.front().Classe)) {
                ADD_FAILURE() << "unexpected modal window " << janela->metaObject()->className();
                Cancelar(janela);
                return;
            }
            const TPasso passo = std::move(FPassos.front());
            FPassos.pop_front();
            passo.Acao(*janela);
            return;
        }
        // Only a safety net for a window the script failed to close.
        if (FDesde.elapsed() > 20000) {
            ADD_FAILURE() << "modal window left open " << janela->metaObject()->className();
            Cancelar(janela);
            FDesde.restart();
        }
    }
    bool Vista(QWidget* janela) const {
        for (const QPointer<QWidget>& v : FVistas) {
            if (v == janela) {
                return true;
            }
        }
        return false;
    }
    static void Cancelar(QWidget* janela) {
        if (auto* branco = qobject_cast<TfrmBasicaBranco*>(janela)) {
            ClicarDepois(branco->btCancela);
        } else if (auto* sobre = qobject_cast<TfrmSobre_new*>(janela)) {
            ClicarDepois(sobre->btnFechar);
        } else if (auto* dialogo = qobject_cast<QDialog*>(janela)) {
            QMetaObject::invokeMethod(dialogo, &QDialog::reject, Qt::QueuedConnection);
        }
    }

    QTimer FVerificacao;
    QElapsedTimer FDesde;
    QPointer<QWidget> FAtual;
    QList<QPointer<QWidget>> FVistas;
    std::deque<TPasso> FPassos;
};

const QString kRazaoSocial = QStringLiteral("MERCEARIA BOA VISTA LTDA");
const QString kErroEmpresa =
    QString::fromUtf8("Os dados da empresa ainda não foram cadastrados, impossível continuar.");
const QString kErroUsuario =
    QString::fromUtf8("Efetue o cadastro de seu usuário inicial de utilização.");

class InicioProgramaTest : public ServicoMensagensTest {
protected:
    void SetUp() override {
        // Closing a window here must not end the test program's application.
        qApp->setQuitOnLastWindowClosed(false);
        ServicoMensagensTest::SetUp();
        banco_ = std::make_unique<teste::BancoSessao>();
        qputenv("BACKOFFICE_CHAVE_SENHAS", teste::kChaveTeste.toUtf8());
        configAnterior_ = ConfigINI().FileName();
        UsarArquivoConfigINI(banco_->Pasta() + QStringLiteral("/config.ini"));
        ConfigINI().AcessoBanco().SetServidor(banco_->Params().server);
        ConfigINI().AcessoBanco().SetPorta(banco_->Params().port);
        ConfigINI().AcessoBanco().SetCaminho(banco_->Params().database);

        // A new database holds no company and no user; the installation's initialiser then
        // adds the built-in account, with which the first login happens.
        ASSERT_EQ(Contar("TBEMPRESA"), 0);
        ASSERT_EQ(Contar("TBUSUARIO"), 0);
        kovral_ = banco_->InserirUsuario(
            QStringLiteral("KOVRAL"),
            EmbaralharSenha(kEmbaralhar, QStringLiteral("1"), teste::kChaveTeste),
            QStringLiteral("M"));
        ASSERT_FALSE(ExisteUsuarioCadastrado());
        CriarUsuarioSessao();
        UsuarioSessao().SetArquivoLayout(banco_->Pasta() + QStringLiteral("/layout.ini"));
        IniciarUsuarioSessao(kovral_);
    }
    void TearDown() override {
        principal_.reset();
        roteiro_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EncerrarUsuarioSessao();
        TfrmPrincipal_new::DefinirConfirmarAoFechar(true);
        TfrmEmpresaCadastro::DefinirBuscaCNAE({});
        RegistroEditoresConfiguracao().Remover(TEditor::edEmpresa);
        RegistroEditoresConfiguracao().Remover(TEditor::edContador);
        UsarArquivoConfigINI(configAnterior_);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
        banco_.reset();
        ServicoMensagensTest::TearDown();
        qApp->setQuitOnLastWindowClosed(true);
    }

    // The main window as the program builds it; leaving the program is recorded.
    TfrmPrincipal_new& Criar() {
        principal_.reset();
        TServicosPrincipal servicos;
        auto comandos = std::make_shared<TRegistroComandos>();
        MontarServicosShell(servicos, *comandos);
        servicos.Terminar = [this](int codigo) { saidas_.append(codigo); };
        principal_ = std::make_unique<TfrmPrincipal_new>(std::move(servicos), std::move(comandos));
        return *principal_;
    }

    int Contar(const char* tabela) {
        return banco_->Scalar(QStringLiteral("select count(*) from %1").arg(tabela)).toInt();
    }
    QString Empresa(const char* coluna) {
        return banco_
            ->Scalar(QStringLiteral("select %1 from TBEMPRESA where EMP_IDEMPRESA = 1").arg(coluna))
            .toString()
            .trimmed();
    }
    // The texts of the error dialogs, in order.
    QStringList Erros() const {
        QStringList textos;
        for (const TPedidoDialogo& d : janelas_->Dialogos) {
            if (d.Tipo == TTipoMensagem::tmErro) {
                textos.append(d.Estruturada ? d.Estruturada->Descricao : d.Mensagem);
            }
        }
        return textos;
    }
    // Every dialog of the message service, for failure reports.
    QString Dialogos() const {
        QStringList textos;
        for (const TPedidoDialogo& d : janelas_->Dialogos) {
            textos.append(d.Titulo + QStringLiteral(": ") + d.Mensagem);
        }
        return textos.join(QLatin1Char('\n'));
    }

    static void Digitar(QWidget& janela, const QString& nome, const QString& texto) {
        auto* campo = janela.findChild<QLineEdit*>(nome);
        ASSERT_NE(campo, nullptr) << qPrintable(nome);
        campo->selectAll();
        QTest::keyClick(campo, Qt::Key_Delete);
        campo->setCursorPosition(0);
        QTest::keyClicks(campo, texto);
    }
    static void Escolher(QWidget& janela, const QString& nome, const QString& valor) {
        auto* lista = janela.findChild<QComboBox*>(nome);
        ASSERT_NE(lista, nullptr) << qPrintable(nome);
        const int linha = lista->findData(valor);
        ASSERT_GE(linha, 0) << qPrintable(nome + QStringLiteral(" = ") + valor);
        lista->setCurrentIndex(linha);
    }
    // A retail shop in São Paulo: real check digits, a state registration valid for SP, a
    // postal code inside the state's range and a city of the state.
    static void PreencherEmpresa(TfrmEmpresaCadastro& f) {
        Digitar(f, "EMP_RAZAOSOCIAL", kRazaoSocial);
        Digitar(f, "EMP_NOMEFANTASIA", "MERCEARIA BOA VISTA");
        Digitar(f, "EMP_CNPJCPF", "11444777000161");
        Digitar(f, "EMP_INSCESTRG", "110042490114");
        Digitar(f, "EMP_FONE", "1132104000");
        Digitar(f, "EMP_ENDERECO", "AVENIDA PAULISTA");
        Digitar(f, "EMP_NUMERO", "1578");
        Digitar(f, "EMP_BAIRRO", "BELA VISTA");
        Escolher(f, "EMP_UF", "SP");
        Escolher(f, "EMP_CIDADE", QString::fromUtf8("São Paulo"));
        Digitar(f, "EMP_CEP", "01310200");
        Digitar(f, "EMP_RESPONSAVEL", "MARIA OLIVEIRA");
        auto* serie = f.findChild<QSpinBox*>(QStringLiteral("EMP_MDFE_SERIE"));
        ASSERT_NE(serie, nullptr);
        serie->setValue(1);
    }
    static void PreencherAdministrador(TfrmUsuarioCadastro& j) {
        j.edApelido->setText("ADMIN");
        j.edNome->setText("ADMINISTRADOR DA LOJA");
    }
    static void EscolherSenha(TfrmUsuarioSenha& d) {
        d.edSenhaNova->setText("4321");
        d.edRepete->setText("4321");
    }
    // The steps of a first start that confirms both registrations.
    static void ConfirmarInstalacao(TRoteiroModais& roteiro,
                                    std::function<void(QWidget&, const char*)> fotografar = {}) {
        roteiro.Quando<TfrmEmpresaCadastro>([fotografar](TfrmEmpresaCadastro& f) {
            EXPECT_EQ(f.windowTitle(), "Cadastro de Empresa");
            PreencherEmpresa(f);
            if (fotografar) {
                fotografar(f, "cadastro-empresa.png");
            }
            ClicarDepois(f.btConfirma);
        });
        roteiro.Quando<TfrmUsuarioCadastro>([fotografar](TfrmUsuarioCadastro& j) {
            EXPECT_TRUE(j.PrimeiroAdministrador());
            PreencherAdministrador(j);
            if (fotografar) {
                fotografar(j, "primeiro-administrador.png");
            }
            ClicarDepois(j.btConfirma);
        });
        roteiro.Quando<TfrmUsuarioSenha>([fotografar](TfrmUsuarioSenha& d) {
            EXPECT_FALSE(d.NovaSenha());
            EscolherSenha(d);
            if (fotografar) {
                fotografar(d, "senha-inicial.png");
            }
            ClicarDepois(d.btConfirma);
        });
    }

    // The script of the modal windows from now on (it replaces the previous one).
    TRoteiroModais& Roteiro() {
        roteiro_.reset();
        roteiro_ = std::make_unique<TRoteiroModais>();
        return *roteiro_;
    }

    std::unique_ptr<teste::BancoSessao> banco_;
    std::unique_ptr<TRoteiroModais> roteiro_;
    QString configAnterior_;
    int kovral_ = 0;
    QList<int> saidas_;
    std::unique_ptr<TfrmPrincipal_new> principal_;
};

TEST_F(InicioProgramaTest, CancellingTheCompanyEndsTheProgramWithoutWritingIt) {
    TRoteiroModais& roteiro = Roteiro();
    roteiro.Quando<TfrmEmpresaCadastro>([](TfrmEmpresaCadastro& f) {
        // Typed data do not count once the registration is cancelled.
        Digitar(f, "EMP_RAZAOSOCIAL", kRazaoSocial);
        ClicarDepois(f.btCancela);
    });
    TfrmPrincipal_new& p = Criar();

    EXPECT_TRUE(roteiro.Concluido());
    EXPECT_EQ(roteiro.Vistas, QStringList({"TfrmEmpresaCadastro"}));
    EXPECT_FALSE(p.CriacaoConcluida());
    EXPECT_EQ(saidas_, QList<int>({0}));
    EXPECT_EQ(Erros(), QStringList({kErroEmpresa})) << qPrintable(Dialogos());
    EXPECT_EQ(Contar("TBEMPRESA"), 0);
    EXPECT_EQ(Contar("TBUSUARIO"), 1);
    // A window whose creation failed never fills its header or opens its start page.
    p.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.PaginaAbertura(), nullptr);
}

TEST_F(InicioProgramaTest, CancellingTheFirstAdministratorEndsTheProgramKeepingTheCompany) {
    TRoteiroModais& roteiro = Roteiro();
    roteiro.Quando<TfrmEmpresaCadastro>([](TfrmEmpresaCadastro& f) {
        PreencherEmpresa(f);
        ClicarDepois(f.btConfirma);
    });
    roteiro.Quando<TfrmUsuarioCadastro>([](TfrmUsuarioCadastro& j) {
        EXPECT_TRUE(j.PrimeiroAdministrador());
        EXPECT_FALSE(j.gbxDireitos->isEnabled());
        PreencherAdministrador(j);
        ClicarDepois(j.btCancela);
    });
    TfrmPrincipal_new& p = Criar();

    EXPECT_TRUE(roteiro.Concluido());
    EXPECT_EQ(roteiro.Vistas, QStringList({"TfrmEmpresaCadastro", "TfrmUsuarioCadastro"}));
    EXPECT_FALSE(p.CriacaoConcluida());
    EXPECT_EQ(saidas_, QList<int>({0}));
    EXPECT_EQ(Erros(), QStringList({kErroUsuario})) << qPrintable(Dialogos());
    ASSERT_EQ(Contar("TBEMPRESA"), 1);
    EXPECT_EQ(Empresa("EMP_RAZAOSOCIAL"), kRazaoSocial);
    EXPECT_EQ(Empresa("EMP_CNPJCPF"), "11444777000161");
    EXPECT_EQ(Empresa("EMP_UF"), "SP");
    EXPECT_EQ(Empresa("EMP_CIDADE"), QString::fromUtf8("São Paulo"));
    EXPECT_EQ(Empresa("EMP_CEP"), "01310200");
    EXPECT_FALSE(ExisteUsuarioCadastrado());

    // The next start asks only for the administrator.
    saidas_.clear();
    janelas_->Dialogos.clear();
    TRoteiroModais& segunda = Roteiro();
    segunda.Quando<TfrmUsuarioCadastro>([](TfrmUsuarioCadastro& j) { ClicarDepois(j.btCancela); });
    EXPECT_FALSE(Criar().CriacaoConcluida());
    EXPECT_EQ(segunda.Vistas, QStringList({"TfrmUsuarioCadastro"}));
    EXPECT_EQ(Erros(), QStringList({kErroUsuario}));
    EXPECT_EQ(saidas_, QList<int>({0}));
}

TEST_F(InicioProgramaTest, ConfirmingBothOpensTheMainWindowAndTheNextStartGoesStraightOn) {
    TRoteiroModais& roteiro = Roteiro();
    ConfirmarInstalacao(roteiro);
    TfrmPrincipal_new& p = Criar();

    ASSERT_TRUE(roteiro.Concluido()) << qPrintable(Dialogos());
    EXPECT_EQ(roteiro.Vistas,
              QStringList({"TfrmEmpresaCadastro", "TfrmUsuarioCadastro", "TfrmUsuarioSenha"}));
    ASSERT_TRUE(p.CriacaoConcluida()) << qPrintable(Dialogos());
    EXPECT_TRUE(saidas_.isEmpty());
    EXPECT_TRUE(Erros().isEmpty()) << qPrintable(Dialogos());
    EXPECT_EQ(Empresa("EMP_RAZAOSOCIAL"), kRazaoSocial);
    EXPECT_TRUE(ExisteUsuarioCadastrado());
    const QVariant admin =
        banco_->Scalar("select USU_IDUSUARIO from TBUSUARIO where USU_APELIDO = 'ADMIN'");
    ASSERT_FALSE(admin.isNull());
    EXPECT_EQ(banco_->Scalar("select USU_TIPO from TBUSUARIO where USU_IDUSUARIO = :ID", {admin})
                  .toString()
                  .trimmed(),
              "M");
    const QString senha =
        banco_->Scalar("select USU_SENHA from TBUSUARIO where USU_IDUSUARIO = :ID", {admin})
            .toString()
            .trimmed();
    EXPECT_NE(senha, "4321");  // stored scrambled, never in the clear
    EXPECT_EQ(EmbaralharSenha(kDesembaralhar, senha, teste::kChaveTeste), "4321");

    // First show: the company in the header, the start page as the first tab.
    p.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(p.lblEmpresaCabecalho->text(), kRazaoSocial);
    EXPECT_EQ(p.lblUsuarioCabecalho->text(), "KOVRAL");
    ASSERT_NE(p.PaginaAbertura(), nullptr);
    EXPECT_EQ(p.ClassesAbas(), QStringList({"TFrmAbertura_new"}));

    // "Usuários" opens the users' list, which lists the new administrator.
    p.ExecutarItemMenu("navi_configUsuarios");
    ASSERT_EQ(p.ClassesAbas(), QStringList({"TFrmAbertura_new", "TfrmUsuarioManutencao"}))
        << qPrintable(Dialogos());
    auto* lista = qobject_cast<TfrmUsuarioManutencao*>(p.Abas().last());
    ASSERT_NE(lista, nullptr);
    QStringList nomes;
    const int nome = lista->Lista.FieldIndex("USU_NOME");
    for (int i = 0; i < lista->Lista.RecordCount(); ++i) {
        nomes.append(lista->Lista.ValueAt(i, nome).toString().trimmed());
    }
    EXPECT_TRUE(nomes.contains("ADMINISTRADOR DA LOJA")) << qPrintable(nomes.join(','));

    // "Sobre" shows the company the window runs for.
    TRoteiroModais& sobre = Roteiro();
    QString razaoSobre;
    sobre.Quando<TfrmSobre_new>([&razaoSobre](TfrmSobre_new& s) {
        razaoSobre = s.valorRazao->text();
        ClicarDepois(s.btnFechar);
    });
    p.ExecutarItemMenu("navi_configSobre");
    EXPECT_TRUE(sobre.Concluido());
    EXPECT_EQ(razaoSobre, kRazaoSocial);

    // The settings centre stays open with the company's editor in it: the window that goes
    // at the end of the test takes them along (as the program's exit does).
    p.ExecutarItemMenu("navi_configCentral");
    EXPECT_NE(LocalizarJanelaAberta<TfrmCentralConfiguracoes>(), nullptr);

    // The next start on the same database asks nothing.
    janelas_->Dialogos.clear();
    TRoteiroModais& segunda = Roteiro();
    TfrmPrincipal_new& outra = Criar();
    EXPECT_TRUE(outra.CriacaoConcluida());
    EXPECT_TRUE(segunda.Vistas.isEmpty());
    EXPECT_TRUE(saidas_.isEmpty());
    EXPECT_TRUE(Erros().isEmpty()) << qPrintable(Dialogos());
}

// Pictures of the first start and of the main screens for a visual review; run on demand
// with --gtest_also_run_disabled_tests (folder: BO_TESTE_CAPTURA, else /tmp/shots).
TEST_F(InicioProgramaTest, DISABLED_PicturesOfTheFirstStartAndTheMainScreens) {
    QString pasta = qEnvironmentVariable("BO_TESTE_CAPTURA");
    if (pasta.isEmpty()) {
        pasta = QStringLiteral("/tmp/shots");
    }
    QDir().mkpath(pasta);
    const auto fotografar = [pasta](QWidget& janela, const char* arquivo) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(janela.grab().save(QDir(pasta).filePath(QString::fromLatin1(arquivo))))
            << arquivo;
    };
    TRoteiroModais& roteiro = Roteiro();
    ConfirmarInstalacao(roteiro, fotografar);
    TfrmPrincipal_new& p = Criar();
    ASSERT_TRUE(p.CriacaoConcluida()) << qPrintable(Dialogos());
    p.show();
    QCoreApplication::processEvents();
    // The offscreen screen is 800 px wide: the first show collapsed the bar, as it would on
    // a narrow screen; the pictures show the window at desktop sizes with the bar open.
    const auto tamanho = [&p](int largura, int altura) {
        p.setWindowState(Qt::WindowNoState);
        p.resize(largura, altura);
        p.SetMenuRecolhido(false);
        QCoreApplication::processEvents();
    };
    tamanho(1366, 768);
    fotografar(p, "principal-1366x768.png");
    tamanho(1920, 1080);
    fotografar(p, "principal-1920x1080.png");
    tamanho(1366, 768);
    p.edtBuscaMenu->setText(QStringLiteral("clientes"));
    fotografar(p, "principal-busca-menu.png");
    p.edtBuscaMenu->clear();

    // A user with some rights, edited from the users' list.
    const int maria = banco_->InserirUsuario("MARIA", "00", "U");
    banco_->Direito(maria, "btnCadCliente", "S", "S", "S", "N", "N");
    banco_->Direito(maria, "btnCadProduto", "S", "N", "N", "N", "S");
    p.ExecutarItemMenu("navi_configUsuarios");
    auto* lista = qobject_cast<TfrmUsuarioManutencao*>(p.Abas().last());
    ASSERT_NE(lista, nullptr) << qPrintable(Dialogos());
    fotografar(p, "usuarios-lista.png");
    lista->Atualizar(maria);
    lista->cad_EditarExecute();
    ASSERT_NE(lista->Ficha(), nullptr) << qPrintable(Dialogos());
    fotografar(p, "usuario-edicao-direitos.png");

    p.ExecutarItemMenu("navi_configCentral");
    fotografar(p, "central-configuracoes.png");

    // Menus used a few times become shortcuts of the start page.
    for (const char* item :
         {"navi_configUsuarios", "navi_configCentral", "navi_btnCadCliente", "navi_btnCadProduto",
          "navi_btnCadFornecedor", "navi_configEmpresa", "navi_btnCadCliente"}) {
        p.ExecutarItemMenu(item);
    }
    p.AtualizarAtalhosAbertura();
    p.AtivarAba(p.PaginaAbertura());
    fotografar(p, "pagina-inicial-atalhos.png");

    TRoteiroModais& janelas = Roteiro();
    janelas.Quando<TfrmSobre_new>([fotografar](TfrmSobre_new& s) {
        fotografar(s, "sobre.png");
        ClicarDepois(s.btnFechar);
    });
    janelas.Quando<TfrmCNAEBusca>([fotografar](TfrmCNAEBusca& b) {
        QTest::keyClicks(b.edtDescricao, QStringLiteral("mercearias"));
        fotografar(b, "busca-cnae.png");
        ClicarDepois(b.btCancela);
    });
    p.ExecutarItemMenu("navi_configSobre");
    PesquisarCNAE(&p);
    EXPECT_TRUE(janelas.Concluido());

    // The settings centre tab is closed as a tab before the main window goes away.
    for (QWidget* aba : p.Abas()) {
        if (qobject_cast<TfrmCentralConfiguracoes*>(aba)) {
            aba->parentWidget()->close();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace framework
