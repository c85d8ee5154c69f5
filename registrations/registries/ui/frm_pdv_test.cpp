/*
 * Drives the point-of-sale tabs against a test database: open a list, trigger New or Edit, fill in
 * the widgets, press confirm, then check the tab, the dialogs, the list and the stored row. A
 * confirmed record closes its edit tab, so CadastroExibido returns null, while a refused one stays
 * shown and explains itself in a dialog. The base fixture supplies the database and a display that
 * records dialogs. A second fixture adds a private log folder and config file, so that the
 * password test can search everything written.
 */
#include "registrations/registries/ui/frm_pdv.h"
#include "framework/messages/core/configuracao_mensagens.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/startup/core/app_info.h"
#include "framework/startup/core/config_ini.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/log/log_writer.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace registrations {
namespace {

using framework::TPermissoesCadastroSimples;
using O = TOpcaoFinalizadora;

// Gives each test a fresh session database and dialog recorder. Members stay null when the test is
// skipped, so teardown code must not rely on them.
class PDVJanelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Widgets cannot be created without a QApplication. The skip leaves SetUp here, before the
        // database exists, but TearDown still runs.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        // The display is held in static state and shared with the fixture, which reads the
        // recorded dialogs from its own pointer.
        framework::TMensagemControl::DefinirExibidor(exibidor);
    }
    // Static state outlives the fixture, so the recorder is taken out before the next test.
    void TearDown() override { framework::TMensagemControl::DefinirExibidor(nullptr); }
    template <class J>
    std::unique_ptr<J> Abrir() {
        // Opens the list with full registry rights; the last argument, false, withholds export.
        // The template keyword is required because J is a dependent type.
        std::unique_ptr<J> j(
            J::template AbrirJanela<J>(nullptr, TPermissoesCadastroSimples::Todas(), false));
        // The unique_ptr owns the window. With delete-on-close left on, closing it would free it a
        // second time.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        return j;
    }
    // Returns an empty string when no dialog was shown, so it can be used in failure messages
    // whatever happened. A structured dialog yields its description, a space and the message.
    QString UltimoDialogo() const {
        if (exibidor->Dialogos.isEmpty())
            return {};
        const auto& d = exibidor->Dialogos.last();
        return d.Estruturada ? d.Estruturada->Descricao + " " + d.Mensagem : d.Mensagem;
    }

    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

TEST_F(PDVJanelaTest, ANewPaymentMethodIsCashAndKeepsTheFinancialOptionWhileDisabled) {
    auto j = Abrir<TfrmFinalizadoraManutencaoAba>();
    // The lookup is already filled once the list is open, before any edit tab asks for it.
    EXPECT_GT(j->PagamentosNFCe.RecordCount(), 0);
    j->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmFinalizadoraCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_TRUE(aba->rgTipo->Botao("1")->isChecked());
    EXPECT_EQ(aba->rgTipo->Botao("1")->text(), "Dinheiro");
    QStringList marcadas;
    // Captions are gathered in option order, so the comparison checks the order of the boxes as
    // well as their state.
    for (QCheckBox* c : aba->chkOpcoes)
        if (c->isChecked())
            marcadas << c->text();
    EXPECT_EQ(marcadas, (QStringList{"Abrir gaveta", "Permitir troco", "Integrar financeiro",
                                     QString::fromUtf8("Lançar no caixa")}));
    EXPECT_EQ(aba->cbPagamentoNFCe->CodigoInteiro(), 1);
    EXPECT_EQ(aba->cbPagamentoNFCe->currentText(), "Dinheiro");
    EXPECT_EQ(aba->cbNatureza->CodigoInteiro(), 0);

    QCheckBox* integrar = aba->Opcao(O::ofIntegrarFinanceiro);
    // Disabled but still checked: kind "1" blocks the box without clearing it.
    EXPECT_FALSE(integrar->isEnabled());
    // The two loops go through kinds "1" to "8". The second ends on "1", which leaves the record
    // as cash for the save below.
    for (const char* tipo : {"2", "3", "5"}) {
        aba->rgTipo->Botao(tipo)->click();
        EXPECT_TRUE(integrar->isEnabled()) << tipo;
    }
    for (const char* tipo : {"4", "6", "7", "8", "1"}) {
        aba->rgTipo->Botao(tipo)->click();
        EXPECT_FALSE(integrar->isEnabled()) << tipo;
    }
    EXPECT_TRUE(integrar->isChecked());
    aba->edDescricao->setText("DINHEIRO");
    // A null variant clears the choice, which must reach the column as NULL rather than 0.
    aba->cbPagamentoNFCe->Selecionar(QVariant());
    aba->btConfirma->click();
    // Null here means the save succeeded and the tab closed; otherwise the last dialog tells why.
    ASSERT_EQ(j->CadastroExibido(), nullptr) << UltimoDialogo().toStdString();
    // The box was disabled when the record was read, yet its check is stored as "S".
    EXPECT_EQ(banco->Scalar("select FIN_INTFINANCEIRO from TBFINALIZADORA").toString(), "S");
    EXPECT_TRUE(banco->Scalar("select FIN_IDPGTO_NFCE from TBFINALIZADORA").isNull());
    // The list shows the saved row without a manual reload.
    EXPECT_EQ(j->Lista.Value("TIPO_NOME").toString(), "Dinheiro");
}

TEST_F(PDVJanelaTest, NewPlansWaitersAndAccountsOpenWithTheirDefaults) {
    auto p = Abrir<TfrmParcelamentoManutencaoAba>();
    p->cad_Novo->trigger();
    auto* plano = dynamic_cast<TfrmParcelamentoCadastroAba*>(p->CadastroExibido());
    ASSERT_NE(plano, nullptr);
    EXPECT_EQ(plano->edParcelas->value(), 1);
    EXPECT_EQ(plano->edIntervalo->value(), 30);
    EXPECT_EQ(plano->rgTipoJuro->Valor(), "P");
    EXPECT_EQ(plano->rgPeriodicidade->Valor(), "D");
    EXPECT_FALSE(plano->chkPrimeiraAVista->isChecked());
    EXPECT_TRUE(plano->chkDiferencaNaPrimeira->isChecked());
    plano->edDescricao->setText("3X");
    // The first confirmation lacks a nature and is refused. The tab stays open, so the same
    // pointer is filled in further and confirmed again below.
    plano->btConfirma->click();
    EXPECT_TRUE(UltimoDialogo().contains(QString::fromUtf8("• Natureza do lançamento")))
        << UltimoDialogo().toStdString();
    plano->cbNatureza->Selecionar(1);
    plano->btConfirma->click();
    ASSERT_EQ(p->CadastroExibido(), nullptr) << UltimoDialogo().toStdString();
    EXPECT_EQ(p->Lista.Value("NATUREZA_NOME").toString(), "NATUREZA PADRAO");

    auto g = Abrir<TfrmGarcomManutencaoAba>();
    g->cad_Novo->trigger();
    auto* garcom = dynamic_cast<TfrmGarcomCadastroAba*>(g->CadastroExibido());
    ASSERT_NE(garcom, nullptr);
    EXPECT_TRUE(garcom->chkPodeCancelar->isChecked());
    EXPECT_TRUE(garcom->chkPodeTransferir->isChecked());
    EXPECT_TRUE(garcom->chkPodeReimprimir->isChecked());

    auto c = Abrir<TfrmContaContabilManutencaoAba>();
    c->cad_Novo->trigger();
    auto* conta = dynamic_cast<TfrmContaContabilCadastroAba*>(c->CadastroExibido());
    ASSERT_NE(conta, nullptr);
    EXPECT_EQ(conta->edNivel->value(), 1);
    EXPECT_EQ(conta->rgTipo->Valor(), "A");
    EXPECT_EQ(conta->rgTipo->Botao("A")->text(), QString::fromUtf8("Análitica"));
    EXPECT_EQ(conta->rgNatureza->Valor(), "09");
    EXPECT_EQ(conta->rgNatureza->Botao("09")->text(), "Outras");
    conta->edCNPJ->setText("12.abc.345/01de-35");
    // Read before saving, which shows that the cleaning happens in Ler and not in the database: 18
    // typed characters become 14.
    EXPECT_EQ(conta->Ler().ContaContabil.CNPJ, "12ABC34501DE35");
    // Only the CNPJ was filled in, so this also shows that the other fields may keep their initial
    // values.
    conta->btConfirma->click();
    ASSERT_EQ(c->CadastroExibido(), nullptr) << UltimoDialogo().toStdString();
    EXPECT_EQ(banco->Scalar("select CNPJ_ESTABELECIMENTO from TB_CONTA_CONTABIL").toString(),
              "12ABC34501DE35");
}

// The log writer and config.ini of the program pointed at a folder of the test.
class PDVSenhaTest : public PDVJanelaTest {
protected:
    void SetUp() override {
        PDVJanelaTest::SetUp();
        // A skip in the base SetUp returns only from that function. Without this check, banco
        // would be dereferenced while null.
        if (IsSkipped())
            return;
        // Kept for TearDown; the copy below changes the folder and leaves the other options alone.
        anterior_ = platform::log::LogWriter::Global().Options();
        platform::log::LogWriterOptions opcoes = anterior_;
        opcoes.folder = pasta_.path() + "/LOG/";
        platform::log::LogWriter::Global().Reconfigure(opcoes);
        // Must come before the write below, which would otherwise go to the config file in use
        // until now. Debug is then set before the messages are initialised.
        framework::UsarArquivoConfigINI(banco->Pasta() + "/config.ini");
        framework::ConfigINI().WriteString("CONFIG", "Debug", "1");
        framework::InicializarMensagens();
    }
    void TearDown() override {
        // A skipped test changed none of these settings and has nothing to restore. Otherwise the
        // messages stop first, and Debug is reset while the config still points at the test's
        // file.
        if (!IsSkipped()) {
            framework::FinalizarMensagens();
            framework::ConfigINI().WriteString("CONFIG", "Debug", "0");
            platform::log::LogWriter::Global().Reconfigure(anterior_);
            framework::UsarArquivoConfigINI(framework::PastaPrograma() + "config.ini");
        }
        PDVJanelaTest::TearDown();
    }
    QString Log() const {
        // Lines still held by the writer would be missed, so they are flushed before the files are
        // read.
        platform::log::LogWriter::Global().Flush();
        QString tudo;
        // Subfolders are included, so the result does not depend on how the writer arranges its
        // files.
        QDirIterator it(pasta_.path() + "/LOG", QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (f.open(QIODevice::ReadOnly))
                tudo += QString::fromUtf8(f.readAll());
        }
        return tudo;
    }
    QTemporaryDir pasta_;
    platform::log::LogWriterOptions anterior_;
};

// The passwords typed for new operators begin with "Zq9" and the replacement is "n0va", so two
// searches of the log cover the ones that were confirmed.
TEST_F(PDVSenhaTest, ThePasswordReachesNoLogAndTheStoredOneIsNeverShown) {
    auto j = Abrir<TfrmOperadorManutencaoAba>();
    // Fills in and confirms a new operator. The returned pointer is of use only when the
    // confirmation was refused, since a successful save closes the tab.
    auto nova = [&j](const QString& nome, const QString& senha) {
        j->cad_Novo->trigger();
        auto* aba = dynamic_cast<TfrmOperadorCadastroAba*>(j->CadastroExibido());
        EXPECT_NE(aba, nullptr);
        EXPECT_EQ(aba->rgTipo->Valor(), "O");
        aba->edDescricao->setText(nome);
        aba->edSenha->setText(senha);
        aba->btConfirma->click();
        return aba;
    };
    // Saved; refused by the rules; failed in the database (a character the column refuses).
    nova("CAIXA", "Zq9x7w");
    ASSERT_EQ(j->CadastroExibido(), nullptr) << UltimoDialogo().toStdString();
    // An empty name breaks a rule, so the refusal comes with the password still in the field.
    auto* recusada = nova("", "Zq9x7a");
    ASSERT_EQ(j->CadastroExibido(), recusada);
    EXPECT_TRUE(UltimoDialogo().contains(QString::fromUtf8("• Descrição")));
    recusada->btCancela->click();
    auto* falha = nova("CAIXA 2", QString::fromUtf8("Zq9\u20ac"));
    ASSERT_EQ(j->CadastroExibido(), falha);
    EXPECT_TRUE(UltimoDialogo().contains("SENHA")) << UltimoDialogo().toStdString();
    falha->btCancela->click();
    // The refused and the failed attempts left no row behind.
    EXPECT_EQ(banco->Scalar("select count(*) from TBOPERADOR").toInt(), 1);

    // The stored password opens masked and the reveal button is off until the field changes.
    ASSERT_TRUE(j->Lista.Locate({"CODIGO"}, {1}));
    j->cad_Editar->trigger();
    auto* aba = dynamic_cast<TfrmOperadorCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->edSenha->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(aba->edSenha->acMostrarSenha->isEnabled());
    // Triggering the action directly goes past the disabled button; the field must stay masked all
    // the same.
    aba->edSenha->acMostrarSenha->trigger();
    EXPECT_EQ(aba->edSenha->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(aba->edSenha->displayText().contains("Zq9"));
    // A key pressed in the field leaves only what is typed.
    aba->edSenha->setFocus();
    // Puts the cursor at the end with nothing selected. Backspace would normally remove one
    // character, but here the whole stored password must go.
    aba->edSenha->end(false);
    QTest::keyClick(aba->edSenha, Qt::Key_Backspace);
    EXPECT_TRUE(aba->edSenha->text().isEmpty()) << "nothing of the stored password is kept";
    EXPECT_TRUE(aba->edSenha->acMostrarSenha->isEnabled());
    QTest::keyClicks(aba->edSenha, "n0va");
    // The text is now the user's own, so revealing it is allowed.
    aba->edSenha->acMostrarSenha->trigger();
    EXPECT_EQ(aba->edSenha->displayText(), "n0va");
    aba->btConfirma->click();
    ASSERT_EQ(j->CadastroExibido(), nullptr) << UltimoDialogo().toStdString();
    EXPECT_EQ(banco->Scalar("select OPE_SENHA from TBOPERADOR").toString(), "n0va");

    // Replacing a selected stored password keeps the typed text only.
    j->cad_Editar->trigger();
    aba = dynamic_cast<TfrmOperadorCadastroAba*>(j->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    aba->edSenha->setFocus();
    aba->edSenha->selectAll();
    QTest::keyClicks(aba->edSenha, "x");
    EXPECT_EQ(aba->edSenha->text(), "x");
    // Cancelled, so "n0va" remains the stored password for the checks below.
    aba->btCancela->click();

    const QString log = Log();
    // Without this check, an empty log would let the two searches below pass without proving
    // anything.
    EXPECT_TRUE(log.contains("Mensagem tipo")) << "the dialogs were logged";
    EXPECT_FALSE(log.contains("Zq9")) << log.toStdString();
    EXPECT_FALSE(log.contains("n0va")) << log.toStdString();
    j->Lista.First();
    // Walks the fields by index instead of naming them, so the password is found whatever column
    // might carry it.
    for (int i = 0; i < j->Lista.FieldCount(); ++i)
        EXPECT_FALSE(j->Lista.Value(j->Lista.FieldDef(i).name).toString().contains("n0va"));
}

TEST_F(PDVJanelaTest, AnOperatorChangedElsewhereIsNotOpened) {
    banco->Exec(
        "insert into TBOPERADOR (OPE_IDOPERADOR, OPE_NOME, OPE_SENHA, OPE_TIPO) "
        "values (1, 'CAIXA', '123', 'O')");
    // The list is loaded before the update below and keeps the old kind "O".
    auto j = Abrir<TfrmOperadorManutencaoAba>();
    ASSERT_TRUE(j->Lista.Locate({"CODIGO"}, {1}));
    EXPECT_EQ(j->Lista.Value("OPE_TIPO").toString(), "O");
    // Changes the row behind the list's back, as another session would: the table now says "S"
    // while the list says "O".
    banco->Exec("update TBOPERADOR set OPE_TIPO = 'S'");
    j->cad_Editar->trigger();
    EXPECT_EQ(j->CadastroExibido(), nullptr);
    EXPECT_TRUE(UltimoDialogo().contains(QString::fromUtf8(
        "O registro mudou em outra sessão. Atualize a lista e reabra o cadastro.")))
        << UltimoDialogo().toStdString();
    // The refusal must not quote the stored password either.
    EXPECT_FALSE(UltimoDialogo().contains("123"));
    j->cad_Atualizar->trigger();
    // The row is located again after the reload, so that Edit acts on the intended operator.
    ASSERT_TRUE(j->Lista.Locate({"CODIGO"}, {1}));
    j->cad_Editar->trigger();
    EXPECT_NE(j->CadastroExibido(), nullptr);
}

}  // namespace
}  // namespace registrations
