// The bank screens offscreen on a real database: the registries' tabs, the movements window
// with its editor and reconciliation tab, and the statement report.
#include "finance/banks/ui/frm_bancos.h"
#include "finance/banks/ui/frm_banco_movimentos.h"
#include "finance/banks/ui/frm_extrato_bancario.h"

#include "finance/banks/store/movimentos_bancarios.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"
#include "testsupport/qt/telefone_janela.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace finance {
namespace {

using framework::TPermissoesCadastroSimples;
using platform::base::Currency;

// Gives each test its own database, a logged-in user, a recorder of dialogs and two natures, one
// debit and one credit.
class BancosJanelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping here leaves banco null, which is how TearDown knows there is nothing to undo.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        framework::TMensagemControl::DefinirExibidor(exibidor);
        // The key is in place before the session user is created and started.
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        usuario = banco->InserirUsuario(QStringLiteral("CAIXA1"), QStringLiteral("x"),
                                        QStringLiteral("M"));
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
        // Nature 20 is a debit and 21 a credit; the movement editor offers one or the other
        // depending on the operation.
        banco->Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (20, 'TARIFAS', 'D', 'F')");
        banco->Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (21, 'RENDIMENTOS', 'C', 'R')");
    }
    void TearDown() override {
        if (!banco)
            return;
        // An error on ending the session is dropped so that the message display and the
        // environment variable are still reset for the next test.
        try {
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    }
    // Opens a window with all rights and with export allowed. The caller owns it, so deletion on
    // close is switched off to avoid freeing it twice.
    template <class J>
    std::unique_ptr<J> Abrir() {
        std::unique_ptr<J> j(
            J::template AbrirJanela<J>(nullptr, TPermissoesCadastroSimples::Todas(), true));
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        return j;
    }
    // Also used as the failure text of assertions: when an editor stays open, the last dialog
    // usually tells why. Empty when none was shown.
    QString UltimoDialogo() const {
        return exibidor->Dialogos.isEmpty() ? QString() : exibidor->Dialogos.last().Mensagem;
    }
    QString UltimoTitulo() const {
        return exibidor->Dialogos.isEmpty() ? QString() : exibidor->Dialogos.last().Titulo;
    }
    // One bank, and one account on it with the debit nature 20. The screens show the account as
    // "CEF / 0123 / 4567-8".
    void ContaFixa() {
        banco->Exec("insert into TBBANCO values (1, 'CAIXA ECONOMICA', 'CEF')");
        banco->Exec(
            "insert into TB_BANCO_CONTA (ID_BANCO_CONTA, ID_BANCO, ID_NAT_LANCAMENTO, "
            "TIPO, AGENCIA, NUMERO) values (1, 1, 20, 'C', '0123', '4567-8')");
    }
    // Inserts a movement of 10 on account 1 with the same launch and due date; a reconciled one
    // takes that date for its reconciliation too and is stored as C, an open one as A. Operation
    // and type are passed separately, so callers must pair them, as in DEP with C and CHQ with D.
    void Movimento(int codigo, const QDate& venc, const char* op, const char* tipo,
                   bool conciliado) {
        banco->Exec(
            "insert into TB_BANCO_MOVIMENTO (ID_BANCO_MOVIMENTO, ID_CONTA, DT_LANCAMENTO, "
            "DT_VENCIMENTO, DT_CONCILIACAO, ID_OPERACAO, TP_OPERACAO, DOCUMENTO, "
            "HISTORICO, VALOR, SITUACAO, ID_NATLANCAMENTO) values (?, 1, ?, ?, ?, ?, ?, "
            "?, ?, 10, ?, 20)",
            {codigo, venc, venc, conciliado ? QVariant(venc) : QVariant(), QString::fromLatin1(op),
             QString::fromLatin1(tipo), QStringLiteral("D%1").arg(codigo),
             QStringLiteral("HIST %1").arg(codigo), QString::fromLatin1(conciliado ? "C" : "A")});
    }

    // Declared before the database and so removed after it. The session's layout file is placed in
    // it, which keeps the test away from real settings.
    QTemporaryDir pasta;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
    int usuario = 0;
};

// Covers adding a bank, adding an account on it, reloading the catalogues in an open tab and the
// effect of rights on the catalogue buttons.
TEST_F(BancosJanelaTest, BanksAndAccountsThroughTheirTabs) {
    auto bancos = Abrir<TfrmBancoManutencaoAba>();
    bancos->cad_Novo->trigger();
    auto* aba = dynamic_cast<TfrmBancoCadastroAba*>(bancos->CadastroExibido());
    ASSERT_NE(aba, nullptr);
    EXPECT_EQ(aba->edCodigo->maxLength(), 5);
    // The leading zeros do not survive saving: the row is found under number 41.
    aba->edCodigo->setText("0041");
    aba->edDescricao->setText("BANRISUL");
    aba->edApelido->setText("BANRI");
    aba->btConfirma->click();
    // The tab closes only after a successful save, so a null pointer is the sign of success.
    ASSERT_EQ(bancos->CadastroExibido(), nullptr) << UltimoDialogo().toStdString();
    EXPECT_EQ(banco->Scalar("select BAN_APELIDO from TBBANCO where BAN_IDBANCO = 41").toString(),
              "BANRI");

    auto contas = Abrir<TfrmBancoContaManutencaoAba>();
    contas->cad_Novo->trigger();
    auto* conta = dynamic_cast<TfrmBancoContaCadastroAba*>(contas->CadastroExibido());
    ASSERT_NE(conta, nullptr);
    EXPECT_EQ(conta->rgTipo->Valor(), "C") << "a new account is a current account";
    EXPECT_TRUE(conta->btAdicionarBanco->isEnabled());
    EXPECT_FALSE(conta->btEditarBanco->isEnabled()) << "no bank picked";
    // Selecting by code raises the change signal that switches the edit button on.
    conta->edBanco->Selecionar(41);
    EXPECT_TRUE(conta->btEditarBanco->isEnabled());
    EXPECT_EQ(conta->edBanco->currentText(), "BANRI");
    conta->edNatureza->Selecionar(20);
    conta->edAgencia->setText("0001");
    conta->edNumero->setText("9999-0");

    // A bank added elsewhere is offered when the tab comes back, the choices kept.
    banco->Exec("insert into TBBANCO values (104, 'CAIXA', 'CEF')");
    // Called directly, standing in for the user's return to the tab.
    conta->AtualizarAoAtivarAba();
    EXPECT_EQ(conta->edBanco->CodigoInteiro(), 41);
    EXPECT_EQ(conta->edNatureza->CodigoInteiro(), 20);
    // Banks are listed by nickname, so the new one is looked for as CEF and not as CAIXA.
    EXPECT_GE(conta->edBanco->findText("CEF"), 0);

    conta->edTelefone->setText("4733334444");
    conta->btConfirma->click();
    ASSERT_EQ(contas->CadastroExibido(), nullptr) << UltimoDialogo().toStdString();
    // Joins the columns into one text to check them together. The phone comes out as bare digits,
    // without the mask's zero.
    EXPECT_EQ(banco
                  ->Scalar("select TIPO || '/' || AGENCIA || '/' || NUMERO || '/' || TELEFONE "
                           "from TB_BANCO_CONTA where ID_BANCO_CONTA = 1")
                  .toString(),
              "C/0001/9999-0/4733334444");
    // TIPO_NOME and BANCO are list columns, the first computed from the stored letter C.
    EXPECT_EQ(contas->Lista.Value("TIPO_NOME").toString(), "Conta Corrente");
    EXPECT_EQ(contas->Lista.Value("BANCO").toString(), "BANRI");

    // Without rights on the bank registry the catalogue buttons are off.
    TfrmBancoContaCadastroAba::DefinirPermissoesCatalogo([](TPermissoesCadastroSimples& p) {
        // Grants editing without inclusion, so the two buttons must come out different although a
        // bank is picked.
        p = {framework::TAcaoCadastroSimples::csEditar};
        return true;
    });
    // The replaced rights are picked up by this newly opened tab.
    contas->cad_Editar->trigger();
    conta = dynamic_cast<TfrmBancoContaCadastroAba*>(contas->CadastroExibido());
    ASSERT_NE(conta, nullptr);
    EXPECT_FALSE(conta->btAdicionarBanco->isEnabled());
    EXPECT_TRUE(conta->btEditarBanco->isEnabled());
    // The ten stored digits are laid back into the mask, two of them as the area code.
    EXPECT_EQ(conta->edTelefone->text(), "(0xx47) 3333.4444");
    // With no type picked the save must be refused with a message naming the field, and the tab
    // must stay open for the cancel below.
    conta->rgTipo->DefinirValor("");
    conta->btConfirma->click();
    EXPECT_TRUE(UltimoDialogo().contains(QString::fromUtf8("• Tipo de conta")))
        << UltimoDialogo().toStdString();
    conta->btCancela->click();
    // The replacement lives in a static shared by the whole process, so it is emptied for the
    // tests that follow.
    TfrmBancoContaCadastroAba::DefinirPermissoesCatalogo({});
}

// The phone of an account keeps a mobile's nine digits after the area code, typed, shown five
// and four and stored as digits.
class TelefoneContaTest : public BancosJanelaTest,
                          public ::testing::WithParamInterface<testsupport::TCasoTelefoneJanela> {};

TEST_P(TelefoneContaTest, APhoneFieldKeepsANineDigitMobile) {
    const QString numero = QString::fromLatin1(GetParam().numero);
    banco->Exec("insert into TBBANCO values (41, 'BANRISUL', 'BANRI')");
    auto contas = Abrir<TfrmBancoContaManutencaoAba>();
    // The window is given a size and shown because this test types into the field instead of
    // setting its text.
    contas->resize(1366, 768);
    contas->show();
    contas->cad_Novo->trigger();
    auto* conta = dynamic_cast<TfrmBancoContaCadastroAba*>(contas->CadastroExibido());
    ASSERT_NE(conta, nullptr);
    conta->edBanco->Selecionar(41);
    conta->edNatureza->Selecionar(20);
    conta->edAgencia->setText("0001");
    conta->edNumero->setText("9999-0");
    testsupport::EsperarCelularDigitado(*conta->edTelefone, numero);
    conta->btConfirma->click();
    ASSERT_EQ(contas->CadastroExibido(), nullptr) << UltimoDialogo().toStdString();
    // All eleven digits are kept, two for the area code and nine for the mobile, without the
    // mask's leading zero.
    EXPECT_EQ(banco->Scalar("select TELEFONE from TB_BANCO_CONTA").toString(), numero);
}

// Another phone field can be covered by the same steps with one more entry here.
INSTANTIATE_TEST_SUITE_P(Janelas, TelefoneContaTest,
                         ::testing::Values(testsupport::TCasoTelefoneJanela{"conta bancária",
                                                                            "47987654321"}));

// Follows one window through its states in order, each step relying on the rows the previous ones
// left: empty, filtered, read-only view, new movement, refused deletion, reconciliation, deletion.
TEST_F(BancosJanelaTest, TheMovementsWindowFromEmptyToReconciled) {
    ContaFixa();
    const QDate hoje = QDate::currentDate();
    // Both dates fall within the window's default period; movement 1 is open and movement 2
    // already reconciled.
    Movimento(1, hoje.addDays(-2), "DEP", "C", false);
    Movimento(2, hoje.addDays(-1), "CHQ", "D", true);

    auto j = Abrir<TfrmBancoContaMovManutencao>();
    EXPECT_EQ(j->windowTitle(), QString::fromUtf8("Movimentos Bancários"));
    EXPECT_EQ(j->Lista.RecordCount(), 0) << "empty until an account is applied";
    EXPECT_FALSE(j->cad_Atualizar->isEnabled());
    EXPECT_FALSE(j->cad_Conciliar->isEnabled());
    // Counting both ends, the default period covers 30 days up to today.
    EXPECT_EQ(j->edtDataInicial->Data(), hoje.addDays(-29));
    EXPECT_EQ(j->edtDataFinal->Data(), hoje);
    // Account 0 means none chosen, and applying the filter without one is refused.
    EXPECT_THROW(j->AplicarFiltro(0, hoje, hoje), framework::EArgumentException);
    try {
        // An end before the start must throw; ADD_FAILURE catches the case where the call simply
        // returns.
        j->AplicarFiltro(1, hoje, hoje.addDays(-1));
        ADD_FAILURE();
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), kMsgPeriodoInvalido);
    }

    j->AplicarFiltro(1, hoje.addDays(-29), hoje);
    ASSERT_EQ(j->Lista.RecordCount(), 2);
    EXPECT_TRUE(j->cad_Atualizar->isEnabled());
    EXPECT_EQ(j->Lista.FieldDefRef("VL_SALDO").displayFormat, "##,#0.00");
    // The colour follows the caption shown in the list and not the letter stored in the database.
    EXPECT_EQ(TfrmBancoContaMovManutencao::CorSituacao("Sim"), QColor(Qt::darkGreen));

    // The reconciled row: delete and reconcile off, edit opens the read-only view.
    j->Lista.Locate({"ID_BANCO_MOVIMENTO"}, {2});
    // Called after each Locate so that the actions are worked out for the row that has just become
    // current.
    j->LiberarControles();
    EXPECT_FALSE(j->cad_Excluir->isEnabled());
    EXPECT_FALSE(j->cad_Conciliar->isEnabled());
    ASSERT_TRUE(j->cad_Editar->isEnabled());
    j->EditarMovimentoClick();
    ASSERT_NE(j->Ficha(), nullptr);
    EXPECT_TRUE(j->Ficha()->Consulta());
    EXPECT_EQ(j->Ficha()->lbDescTela->text(), QString::fromUtf8("Consultar movimento bancário"));
    EXPECT_EQ(j->Ficha()->btCancela->text(), "Fechar");
    // The window was never shown, so isVisible would be false for every button; isHidden tells
    // that this one was hidden on purpose.
    EXPECT_TRUE(j->Ficha()->btConfirma->isHidden());
    int codigo = 0;
    // Saving is refused by the editor itself too, not just by the missing button.
    EXPECT_FALSE(j->Ficha()->Salvar(codigo));
    j->Ficha()->btCancela->click();
    EXPECT_EQ(j->Ficha(), nullptr);

    // A new movement: the operation switches the natures.
    j->NovoMovimentoClick();
    TfrmBancoContaMovCadastro* f = j->Ficha();
    ASSERT_NE(f, nullptr);
    // A new movement starts as a cheque, a debit, so TARIFAS is offered and RENDIMENTOS is not.
    EXPECT_EQ(f->ID_OPERACAO->Valor(), "CHQ");
    EXPECT_EQ(f->edEmissao->Data(), hoje);
    EXPECT_EQ(f->CXA_IDNATLANCAMENTO->findText("TARIFAS") >= 0, true);
    EXPECT_LT(f->CXA_IDNATLANCAMENTO->findText("RENDIMENTOS"), 0);
    // A debit nature is picked on purpose, to see it dropped when the operation turns into a
    // deposit.
    f->CXA_IDNATLANCAMENTO->Selecionar(20);
    f->ID_OPERACAO->Botao("DEP")->click();
    EXPECT_LT(f->CXA_IDNATLANCAMENTO->findText("TARIFAS"), 0);
    EXPECT_GE(f->CXA_IDNATLANCAMENTO->findText("RENDIMENTOS"), 0);
    EXPECT_EQ(f->CXA_IDNATLANCAMENTO->CodigoInteiro(), 0) << "a debit nature dropped";
    f->edConta->Selecionar(1);
    f->edHistorico->setPlainText("DEPOSITO EM DINHEIRO");
    // Parse gives an optional result, and the literal 250 is known to be valid.
    f->edValor->DefinirValor(*Currency::Parse("250"));
    f->btConfirma->click();
    ASSERT_EQ(j->Ficha(), nullptr) << UltimoDialogo().toStdString();
    // The editor was given only the operation: the credit type C was derived from the deposit, and
    // the session user was recorded. Code 3 follows the two inserted rows.
    EXPECT_EQ(banco
                  ->Scalar("select TP_OPERACAO || '/' || ID_OPLANCAMENTO from TB_BANCO_MOVIMENTO "
                           "where ID_BANCO_MOVIMENTO = 3")
                  .toString(),
              QStringLiteral("C/%1").arg(usuario));
    ASSERT_EQ(j->Lista.RecordCount(), 3);
    EXPECT_EQ(j->Lista.Value("ID_BANCO_MOVIMENTO").toInt(), 3) << "the saved one is current";

    // Two selected rows: refused, nothing deleted.
    j->gridDados->MarcarTudo();
    // Makes sure that more than one row is really selected; otherwise the refusal below would
    // prove nothing.
    ASSERT_GT(j->gridDados->QuantidadeSelecionada(), 1);
    j->Lista.Locate({"ID_BANCO_MOVIMENTO"}, {1});
    j->LiberarControles();
    // The action stays enabled with several rows selected; the refusal comes from the click.
    ASSERT_TRUE(j->cad_Excluir->isEnabled());
    j->ExcluirMovimentoClick();
    EXPECT_EQ(UltimoTitulo(), "Excluir movimento");
    EXPECT_EQ(UltimoDialogo(), "Selecione somente um movimento.");
    // Still the two inserted movements and the saved deposit.
    EXPECT_EQ(banco->Scalar("select count(*) from TB_BANCO_MOVIMENTO").toInt(), 3);

    // Reconciling the open movement 1 through its tab.
    j->Lista.Locate({"ID_BANCO_MOVIMENTO"}, {1});
    j->LiberarControles();
    ASSERT_TRUE(j->cad_Conciliar->isEnabled());
    j->cad_ConciliarClick();
    ASSERT_NE(j->Conciliacao(), nullptr);
    EXPECT_EQ(j->Conciliacao()->edBanco->text(), "CEF / 0123 / 4567-8");
    j->Conciliacao()->edDataConciliacao->DefinirData(hoje);
    j->Conciliacao()->btConfirma->click();
    ASSERT_EQ(j->Conciliacao(), nullptr) << UltimoDialogo().toStdString();
    // The table keeps the letter C, while the list below shows the same state as "Sim".
    EXPECT_EQ(banco->Scalar("select SITUACAO from TB_BANCO_MOVIMENTO where ID_BANCO_MOVIMENTO = 1")
                  .toString(),
              "C");
    j->Lista.Locate({"ID_BANCO_MOVIMENTO"}, {1});
    EXPECT_EQ(j->Lista.Value("SITUACAO").toString(), "Sim");

    // One open movement selected alone: asked, then deleted.
    j->gridDados->DefinirSelecaoMultipla(false);
    // Switching multiple selection off and on again drops the marks left by MarcarTudo.
    j->gridDados->DefinirSelecaoMultipla(true);
    // The deposit saved earlier is still open and so can be deleted; movements 1 and 2 are both
    // reconciled by now.
    j->Lista.Locate({"ID_BANCO_MOVIMENTO"}, {3});
    j->LiberarControles();
    // Queued before the click, because the deletion waits for the answer to its question.
    exibidor->ResponderDialogo(framework::mrYes);
    j->ExcluirMovimentoClick();
    EXPECT_EQ(UltimoDialogo(), "Deseja excluir o movimento selecionado?");
    EXPECT_EQ(banco->Scalar("select count(*) from TB_BANCO_MOVIMENTO").toInt(), 2);
    EXPECT_EQ(j->Lista.RecordCount(), 2);
}

// Walks the preview through its two refusals, no account and no rows, before one movement makes it
// succeed.
TEST_F(BancosJanelaTest, TheStatementReportDefaultsToTheMonthAndInsistsOnRows) {
    ContaFixa();
    TfrmBancoContaMovImpressao r;
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(r.windowTitle(), QString::fromUtf8("Extrato Bancário"));
    EXPECT_EQ(r.edDataIni->Data(), QDate(hoje.year(), hoje.month(), 1));
    // daysInMonth gives the last day, so the default period covers the whole current month, days
    // still to come included.
    EXPECT_EQ(r.edDataFim->Data(), QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
    // The empty choice and the one account.
    ASSERT_EQ(r.cbConta->count(), 2);
    EXPECT_EQ(r.cbConta->itemText(1), "CEF / 0123 / 4567-8");

    try {
        r.GerarPrevia();
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_EQ(platform::db::ErrorText(e), "Selecione uma conta.");
    }
    // With an account picked, the same call gets past the first check and stops at the empty
    // period.
    r.cbConta->Selecionar(1);
    try {
        r.GerarPrevia();
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_EQ(platform::db::ErrorText(e), kMsgNenhumLancamento);
    }
    // Dated today, the movement falls within the default month whatever the day of the run.
    Movimento(1, hoje, "DEP", "C", false);
    r.GerarPrevia();
    ASSERT_TRUE(r.Modelo());
    EXPECT_EQ(r.Modelo()->Dados.variables.value("NomeArquivo"), "RelBancoContaMov");
    // The title repeats the account as the list shows it and the two dates from the fields, so it
    // is built from them here too.
    EXPECT_EQ(r.Modelo()->Dados.variables.value("Titulo"),
              QString::fromUtf8("Conta: CEF / 0123 / 4567-8. Período de %1 a %2.")
                  .arg(r.edDataIni->Data().toString("dd/MM/yyyy"),
                       r.edDataFim->Data().toString("dd/MM/yyyy")));
    ASSERT_TRUE(r.Modelo()->Preparado);
}

}  // namespace
}  // namespace finance
