// A shop's first day through backoffice's own windows, offscreen at 1366x768, on a database as
// dbinit makes it and nothing else: the company of the first start, a customer, a product and
// the stock of its first entry, each typed into the windows the main menu opens, and what the
// user then sees in the lists.
#include "apps/backoffice/programa_backoffice.h"
#include "framework/app/ui/frm_principal_new.h"
#include "framework/company/ui/frm_empresa_cadastro.h"
#include "framework/forms/ui/frm_identificacao_cadastro.h"
#include "framework/messages/ui/exibidor_qt.h"
#include "framework/session/store/usuario.h"
#include "framework/shell/ui/registro_comandos.h"
#include "framework/shell/ui/servicos_principal.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/servico_teste.h"
#include "platform/base/currency.h"
#include "platform/ui/grade_dados.h"
#include "products/product/ui/frm_produto_cadastro_aba.h"
#include "products/product/ui/frm_produto_manutencao.h"
#include "registrations/customers/ui/frm_cliente_cadastro.h"
#include "registrations/customers/ui/frm_cliente_manutencao.h"
#include "registrations/registries/ui/frm_identificacoes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

template <class T = QLineEdit>
T* Campo(QWidget& janela, const QString& nome) {
    T* c = janela.findChild<T*>(nome);
    EXPECT_NE(c, nullptr) << qPrintable(nome);
    return c;
}

// Types the text into the box as the user does: the old content selected and replaced.
void Digitar(QLineEdit* e, const QString& texto) {
    ASSERT_NE(e, nullptr);
    e->setFocus();
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, texto);
    // Leaving the field, as Tab does.
    emit e->editingFinished();
}

void Escolher(QComboBox* c, const QVariant& valor) {
    ASSERT_NE(c, nullptr);
    const int i = c->findData(valor);
    ASSERT_GE(i, 0) << qPrintable(valor.toString());
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Acts on the modal window of class T once it shows (looked for every 50 ms for 10 s); a modal
// window of another class, or this one still open after the action, is rejected so that the
// test goes on and reports instead of waiting for ever.
template <class T>
void NaJanelaModal(std::function<void(T&)> acao) {
    auto* relogio = new QTimer;
    auto tentativas = std::make_shared<int>(0);
    QObject::connect(relogio, &QTimer::timeout, [relogio, tentativas, acao] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (++*tentativas > 200)
                relogio->deleteLater();
            return;
        }
        relogio->stop();
        relogio->deleteLater();
        if (auto* janela = qobject_cast<T*>(modal)) {
            acao(*janela);
            QApplication::processEvents();
        } else {
            ADD_FAILURE() << "modal window of another class: " << modal->metaObject()->className()
                          << " " << qPrintable(modal->windowTitle());
        }
        if (QWidget* aberta = QApplication::activeModalWidget(); aberta == modal) {
            ADD_FAILURE() << "the modal window stayed open: " << qPrintable(modal->windowTitle());
            if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            else
                modal->close();
        }
    });
    relogio->start(50);
}

void EscolherTexto(QComboBox* c, const QString& texto) {
    ASSERT_NE(c, nullptr);
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << qPrintable(texto) << " among " << c->count();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

class JornadaBackoffice : public framework::ServicoMensagensTest {
protected:
    void SetUp() override {
        qputenv("TZ", "America/Sao_Paulo");
        qApp->setQuitOnLastWindowClosed(false);
        ServicoMensagensTest::SetUp();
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
    // The program's screens and services, the master's session and the main window at
    // 1366x768.
    void Entrar() {
        master_ = banco_.InserirUsuario("CHEFE", "00", "M");
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(banco_.Pasta() + QStringLiteral("/layout.ini"));
        framework::IniciarUsuarioSessao(master_);
        comandos_ = std::make_shared<framework::TRegistroComandos>();
        backoffice::MontarTelas(servicos_, *comandos_);
        servicos_.Terminar = [](int) {};
        servicos_.VerificarAtualizacaoIBPT = [] {};
        principal_ = std::make_unique<framework::TfrmPrincipal_new>(servicos_, comandos_);
        principal_->resize(1366, 768);
        principal_->show();
        QApplication::processEvents();
    }
    // The tab of class T the menu item opened (the only one).
    template <class T>
    T* AbrirMenu(const QString& botao) {
        principal_->ExecutarItemMenu(QStringLiteral("navi_") + botao);
        QApplication::processEvents();
        const QList<T*> abas = principal_->findChildren<T*>();
        EXPECT_EQ(abas.size(), 1) << qPrintable(botao) << " " << qPrintable(Mensagens());
        return abas.isEmpty() ? nullptr : abas.first();
    }
    QString Mensagens() const {
        QStringList m;
        for (const auto& d : janelas_->Dialogos)
            m << d.Titulo + QStringLiteral(": ") +
                     (d.Estruturada ? d.Estruturada->Descricao : d.Mensagem);
        return m.join(QStringLiteral(" | "));
    }
    QVariant Valor(const QString& sql, const QVariantList& valores = {}) {
        return banco_.Scalar(sql, valores);
    }

    framework::teste::BancoSessao banco_;
    int master_ = 0;
    framework::TServicosPrincipal servicos_;
    std::shared_ptr<framework::TRegistroComandos> comandos_;
    std::unique_ptr<framework::TfrmPrincipal_new> principal_;
};

TEST_F(JornadaBackoffice, TheFirstDayFromTheProgramsWindows) {
    ASSERT_EQ(Valor("select count(*) from TBEMPRESA").toInt(), 0) << "a database as dbinit makes";

    // The main window's first start asks for the company: typed into its window.
    NaJanelaModal<framework::TfrmEmpresaCadastro>([](framework::TfrmEmpresaCadastro& f) {
        Digitar(Campo(f, "EMP_RAZAOSOCIAL"), "PADARIA ESTRELA LTDA");
        Digitar(Campo(f, "EMP_NOMEFANTASIA"), "PADARIA ESTRELA");
        Digitar(Campo(f, "EMP_CNPJCPF"), "11222333000181");
        Digitar(Campo(f, "EMP_INSCESTRG"), "110042490114");
        Digitar(Campo(f, "EMP_FONE"), "1133334444");
        Digitar(Campo(f, "EMP_ENDERECO"), "RUA AUGUSTA");
        Digitar(Campo(f, "EMP_NUMERO"), "100");
        Digitar(Campo(f, "EMP_BAIRRO"), "CONSOLACAO");
        Escolher(Campo<QComboBox>(f, "EMP_UF"), "SP");
        Escolher(Campo<QComboBox>(f, "EMP_CIDADE"), QString::fromUtf8("São Paulo"));
        Digitar(Campo(f, "EMP_CEP"), "01305000");
        Digitar(Campo(f, "EMP_RESPONSAVEL"), "ANA SOUZA");
        Campo<QSpinBox>(f, "EMP_MDFE_SERIE")->setValue(1);
        // Simples Nacional.
        Campo<QRadioButton>(f, "EMP_REGIMETRIBUTARIO_S")->click();
        f.btConfirma->click();
    });
    Entrar();
    ASSERT_EQ(Valor("select count(*) from TBEMPRESA").toInt(), 1) << qPrintable(Mensagens());
    EXPECT_EQ(Valor("select EMP_RAZAOSOCIAL from TBEMPRESA where EMP_IDEMPRESA = 1").toString(),
              "PADARIA ESTRELA LTDA");
    EXPECT_EQ(Valor("select EMP_UF from TBEMPRESA").toString(), "SP");
    janelas_->Dialogos.clear();

    // A customer from "Clientes": a person of São Paulo.
    auto* clientes =
        AbrirMenu<registrations::TfrmClienteManutencao>(QStringLiteral("btnCadCliente"));
    ASSERT_NE(clientes, nullptr);
    clientes->cad_Novo->trigger();
    QApplication::processEvents();
    registrations::TfrmClienteCadastro* c = clientes->Editor();
    ASSERT_NE(c, nullptr) << qPrintable(Mensagens());
    Escolher(c->cbUF, "SP");
    Digitar(c->edRazaoSocial, "maria da silva");
    EXPECT_EQ(c->edRazaoSocial->text(), "MARIA DA SILVA");
    Digitar(c->edCNPJCPF, "52998224725");
    EscolherTexto(c->cbCidade, QString::fromUtf8("São Paulo"));
    c->btConfirma->click();
    QApplication::processEvents();
    ASSERT_EQ(clientes->Editor(), nullptr) << qPrintable(Mensagens());
    const int cliente = clientes->CodigoSelecionado();
    EXPECT_GT(cliente, 0);
    EXPECT_EQ(clientes->Lista.Value("CLI_RAZAOSOCIAL").toString(), "MARIA DA SILVA");
    janelas_->Dialogos.clear();

    // A product needs a brand, which a new database has none of: one from "Marcas".
    auto* marcas = AbrirMenu<registrations::TfrmMarcaManutencaoAba>(QStringLiteral("btnCadMarca"));
    ASSERT_NE(marcas, nullptr);
    marcas->cad_Novo->trigger();
    QApplication::processEvents();
    auto* marca = dynamic_cast<framework::TfrmIdentificacaoCadastroAba*>(marcas->CadastroExibido());
    ASSERT_NE(marca, nullptr) << qPrintable(Mensagens());
    Digitar(marca->edDescricao, "CASA");
    marca->btConfirma->click();
    QApplication::processEvents();
    ASSERT_EQ(marcas->CadastroExibido(), nullptr) << qPrintable(Mensagens());
    const int codigoMarca =
        Valor("select MAR_IDMARCA from TBMARCA where MAR_DESCRICAO = 'CASA'").toInt();
    ASSERT_GT(codigoMarca, 0);
    janelas_->Dialogos.clear();

    // A product from "Produtos": a Simples Nacional sale, CFOP 5102 and CSOSN 102.
    auto* produtos = AbrirMenu<products::TfrmProdutoManutencao>(QStringLiteral("btnCadProduto"));
    ASSERT_NE(produtos, nullptr);
    produtos->cad_Novo->trigger();
    QApplication::processEvents();
    products::TfrmProdutoCadastroAba* p = produtos->Editor();
    ASSERT_NE(p, nullptr) << qPrintable(Mensagens());
    EXPECT_EQ(p->Titulo(), "Novo produto");
    Digitar(qobject_cast<QLineEdit*>(p->Editor("PROD_DESCRICAO")), "bolo de fuba");
    p->Digitar("PROD_IDUNIDADE", "UN");
    p->Digitar("PROD_IDMARCA", codigoMarca);
    p->Digitar("PROD_IDDEPARTAMENTO", 1);
    p->Digitar("PROD_IDSECAO", 1);
    p->Digitar("PROD_IDSITTRIBUTARIA", "T");
    p->Digitar("PROD_CODNCM", "19059090");
    p->Digitar("PROD_CFOP", 5102);
    p->Digitar("PROD_CSOSN", "102");
    p->Digitar("PROD_VLRUNITARIO", QVariant::fromValue(*platform::base::Currency::Parse("19,99")));
    p->btConfirma->click();
    QApplication::processEvents();
    ASSERT_EQ(produtos->Editor(), nullptr) << qPrintable(Mensagens());
    const int produto = Valor("select max(PROD_IDPRODUTO) from TBPRODUTO").toInt();
    EXPECT_EQ(Valor("select PROD_DESCRICAO from TBPRODUTO where PROD_IDPRODUTO = ?", {produto})
                  .toString(),
              "BOLO DE FUBA");
    EXPECT_EQ(Valor("select PROD_CFOP || '/' || PROD_CSOSN || '/' || PROD_CODNCM || '/' || "
                    "PROD_IDMARCA from TBPRODUTO where PROD_IDPRODUTO = ?",
                    {produto})
                  .toString(),
              QStringLiteral("5102/102/19059090/%1").arg(codigoMarca));
    janelas_->Dialogos.clear();
}

}  // namespace
