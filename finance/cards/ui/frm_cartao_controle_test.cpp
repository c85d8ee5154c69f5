// The card-control window offscreen on a real database: its captions and row colours, the NSU
// alone, the whole end day, the editor's save positioned on the new entry, the single or batch
// liquidation by the selection, the cancellation question with the user's short name, the
// customer field, the delete confirmation, the filters shown and cleared, the menu's rights, and
// (on the test server, through the TCP relay) the lost commits that block their command.
#include "finance/cards/ui/frm_cartao_controle.h"

#include "finance/cards/store/controle_cartao.h"
#include "finance/cards/store/liquidacao_cartao.h"
#include "registrations/customers/ui/frm_cliente_busca.h"
#include "testsupport/janela_modal.h"
#include "testsupport/relay_tcp.h"

#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/core/embaralhar_senha.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/connection_definitions.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

namespace finance {
namespace {

using framework::TPermissoesCadastroSimples;

// Each test gets its own database with entries 1 to 4 on card 3, a logged-in session and a
// recording displayer for the dialogs. The displayer, the config path, the environment variable
// and the commit hook outlive the fixture, so what SetUp installs process-wide must be matched in
// TearDown. Windows are locals of the test body and so are destroyed before the session ends.
class ControleCartaoJanelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip returns from SetUp at once but GoogleTest still calls TearDown, so banco stays
        // null as the sign that nothing was set up.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        if (Modo() == testsupport::BancoTeste::Modo::Servidor &&
            !testsupport::BancoTeste::ServidorDisponivel())
            GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
        // Modo() is virtual and called here rather than in a constructor, where the derived
        // fixture's override would not be reached.
        banco = std::make_unique<framework::teste::BancoSessao>(Modo());
        exibidor = std::make_shared<framework::TExibidorTeste>();
        // Dialogs go to this displayer: a test gives the answer beforehand with ResponderDialogo
        // and then reads title and text from Dialogos.
        framework::TMensagemControl::DefinirExibidor(exibidor);
        framework::UsarArquivoConfigINI(pasta.filePath("config.ini"));
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        // The name matters: the cancellation question is expected to begin with CAIXA1. The
        // returned code is what the session is started with below.
        const int usuario = banco->InserirUsuario(QStringLiteral("CAIXA1"), QStringLiteral("x"),
                                                  QStringLiteral("M"));
        // The order counts: the session user is created, then given a layout file inside the
        // temporary folder, and only then logged in.
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        framework::IniciarUsuarioSessao(usuario);
        banco->Exec(
            "insert into TBBANCO (BAN_IDBANCO, BAN_DESCRICAO, BAN_APELIDO) values (1, "
            "'BANCO UM', 'UM')");
        banco->Exec(
            "insert into TB_BANCO_CONTA (ID_BANCO_CONTA, ID_BANCO, TIPO, AGENCIA, NUMERO) "
            "values (2, 1, 'C', '0001', '2')");
        // The liquidation tests pick this entry by its key, with findData(7).
        banco->Exec(
            "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
            "NTL_TIPO_DESPESA) values (7, 'CARTOES', 'C', 'R')");
        // Linha writes card 3 as a literal, so the rows below all belong to this card.
        banco->Exec(
            "insert into TBCARTAO (CRT_IDCARTAO, CRT_DESCRICAO, CRT_TIPO) values (3, "
            "'VISA', 'C')");
        // Dates are relative to today so that the four rows stay inside the window's default 30
        // days whenever the test runs. Due dates follow at 30 days after the transaction: entries
        // 1 to 4 fall due in 28, 27, 26 and 30 days.
        const QDate hoje = QDate::currentDate();
        Linha(1, "A", "111", hoje.addDays(-2), "10.00");
        Linha(2, "L", "222", hoje.addDays(-3), "20.00");
        Linha(3, "C", "333", hoje.addDays(-4), "30.00");
        Linha(4, "A", "444", hoje, "40.00");
        // The rows above took their keys by hand: the next one comes after them.
        banco->Exec("alter sequence GEN_TBCARTAOCONTROLE_ID restart with 4");
    }
    void TearDown() override {
        // After a skipped SetUp there is no session to close and no global state to undo.
        if (!banco)
            return;
        // An exception from the logout is swallowed so that the resets below still run and the
        // next test does not inherit this one's displayer or hook.
        try {
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
        // The hook may hold a lambda that captures the fixture, so it must be emptied before the
        // fixture is destroyed.
        DefinirAntesDeConfirmarCartao({});
    }
    virtual testsupport::BancoTeste::Modo Modo() const {
        return testsupport::BancoTeste::Modo::Embarcado;
    }
    // Inserts an entry behind the window's back, so an open window shows it only after a reload.
    // It is instalment 1 of 3, due 30 days after the transaction. The liquidation date is left out
    // even for situation "L"; a test that filters by it must fill it in.
    void Linha(int codigo, const char* situacao, const char* nsu, const QDate& transacao,
               const char* valor) {
        banco->Exec(
            "insert into TBCARTAOCONTROLE (CTC_IDCARTAOCONTROLE, CTC_SITUACAO, CTC_IDCARTAO, "
            "CTC_NSU, CTC_AUTORIZACAO, CTC_PARCNUMERO, CTC_PARCQUANTIDADE, CTC_DTTRANSACAO, "
            "CTC_HRTRANSACAO, CTC_DTVENCIMENTO, CTC_VALOR, CTC_ECFNUMERO, CTC_ECFCUPOM) values "
            "(?, ?, 3, ?, 'AUT', 1, 3, ?, '23:30:00', ?, ?, 0, 0)",
            {codigo, QString::fromLatin1(situacao), QString::fromLatin1(nsu), transacao,
             transacao.addDays(30), QString::fromLatin1(valor)});
    }
    // Opens the window with all rights. The caller's unique_ptr owns it, so delete-on-close is
    // switched off: otherwise closing the window would delete it and the pointer would delete it
    // again.
    std::unique_ptr<TfrmCartaoControleManutencao> Abrir() {
        std::unique_ptr<TfrmCartaoControleManutencao> j(
            TfrmCartaoControleManutencao::AbrirJanela<TfrmCartaoControleManutencao>(
                nullptr, TPermissoesCadastroSimples::Todas(), true));
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        return j;
    }
    // Moves the list to an entry, then refreshes the grid and the actions so that their enabled
    // state belongs to that row. Returns false when the entry is not in the list as currently
    // filtered, hence the ASSERT_TRUE around the calls.
    bool Focar(TfrmCartaoControleManutencao& j, int codigo) {
        const bool achou = j.Lista.Locate({"CTC_IDCARTAOCONTROLE"}, {codigo});
        j.gridDados->Recarregar();
        j.AtualizarAcoes();
        return achou;
    }

    // Declared first and so destroyed last, after the database object and the displayer are gone.
    QTemporaryDir pasta;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

// One window goes through all the steps, and each step starts from the panel values the previous
// one left. Reordering them changes what the later filters select.
TEST_F(ControleCartaoJanelaTest, FiltersColoursAndActionsOfTheSituation) {
    auto j = Abrir();
    EXPECT_EQ(j->Cad_Liquidacao->text(), QString::fromUtf8("Liquidar lançamento"));
    EXPECT_EQ(j->Cad_Cancelamento->text(), QString::fromUtf8("Cancelar lançamento"));
    EXPECT_EQ(j->ConfiguraOpcoes->text(), QStringLiteral("Configurar baixa"));
    EXPECT_EQ(j->Lista.RecordCount(), 4) << "the last 30 days by issue, today included";
    // Every row is inserted as instalment 1 of 3, so the result is the same whichever record is
    // current.
    EXPECT_EQ(j->Lista.Value("parcela").toString(), "01/03");

    ASSERT_TRUE(Focar(*j, 2));
    EXPECT_EQ(j->CorLinha(j->Lista.RecNo()), QColor(0x17, 0x64, 0x47)) << "liquidated: green";
    EXPECT_FALSE(j->Cad_Liquidacao->isEnabled());
    EXPECT_FALSE(j->cad_Editar->isEnabled());
    ASSERT_TRUE(Focar(*j, 3));
    EXPECT_EQ(j->CorLinha(j->Lista.RecNo()), QColor(0xAB, 0x28, 0x36)) << "cancelled: red";
    EXPECT_FALSE(j->Cad_Cancelamento->isEnabled());
    ASSERT_TRUE(Focar(*j, 1));
    // An open entry has no colour of its own, which CorLinha reports as an invalid QColor.
    EXPECT_FALSE(j->CorLinha(j->Lista.RecNo()).isValid());
    EXPECT_TRUE(j->Cad_Liquidacao->isEnabled());

    // The NSU alone: the situation and the period are ignored.
    j->rdgSituacao->DefinirValor("L");
    // Entry 3 is cancelled and four days old, so situation "L" and a period in 2000 would both
    // exclude it. Finding it by NSU 333 shows that neither was used.
    j->edtDataIni->DefinirData(QDate(2000, 1, 1));
    j->edtDataFim->DefinirData(QDate(2000, 1, 2));
    j->edtNSU->setText("333");
    j->AplicarPeriodo();
    ASSERT_EQ(j->Lista.RecordCount(), 1);
    EXPECT_EQ(j->Lista.Value("CTC_IDCARTAOCONTROLE").toInt(), 3);
    // An inverted period keeps the filter applied.
    j->edtNSU->clear();
    j->edtDataIni->DefinirData(QDate::currentDate());
    j->edtDataFim->DefinirData(QDate::currentDate().addDays(-1));
    // The period is checked before the applied filter is replaced: the panel's NSU is already
    // empty, yet FiltroAplicado still holds 333.
    EXPECT_THROW(j->AplicarPeriodo(), std::exception);
    EXPECT_EQ(j->FiltroAplicado().NSU, "333");

    // An NSU longer than the column's 30 characters finds nothing.
    j->edtNSU->setText(QString(31, QLatin1Char('3')));
    // The panel still has the inverted period from the step above. This call does not throw
    // because an NSU is given and the period is then ignored.
    j->AplicarPeriodo();
    EXPECT_EQ(j->Lista.RecordCount(), 0);

    // By liquidation or due date, the end day counts whole.
    const QDate hoje = QDate::currentDate();
    // Entry 2 was inserted without a liquidation date, so after this update it is the one row that
    // can match today's.
    banco->Exec("update TBCARTAOCONTROLE set CTC_DTLIQUIDACAO = ? where CTC_IDCARTAOCONTROLE = 2",
                {hoje});
    j->edtNSU->clear();
    // Clears the "L" left from the NSU step, which would otherwise hide open entry 1 in the
    // due-date check below.
    j->rdgSituacao->DefinirValor(QString());
    // The index chooses the date being filtered: 0 is issue, 1 is due date and 2 is liquidation.
    j->cbxTipoData->setCurrentIndex(2);
    j->edtDataIni->DefinirData(hoje);
    // Start and end are the same day, so a filter that excluded the end day would find nothing.
    j->edtDataFim->DefinirData(hoje);
    j->AplicarPeriodo();
    ASSERT_EQ(j->Lista.RecordCount(), 1);
    EXPECT_EQ(j->Lista.Value("CTC_IDCARTAOCONTROLE").toInt(), 2);
    j->cbxTipoData->setCurrentIndex(1);
    // Entry 1 was issued two days ago and falls due 30 days later, that is today + 28. The others
    // fall due on days 27, 26 and 30, so one row remains.
    j->edtDataIni->DefinirData(hoje.addDays(28));
    j->edtDataFim->DefinirData(hoje.addDays(28));  // entry 1 is due on the 28th day
    j->AplicarPeriodo();
    ASSERT_EQ(j->Lista.RecordCount(), 1);
    EXPECT_EQ(j->Lista.Value("CTC_IDCARTAOCONTROLE").toInt(), 1);
}

// Creates, liquidates and cancels in one window. The entry saved first is used again in the batch,
// and entry 4 must still be open when the cancellation is reached.
TEST_F(ControleCartaoJanelaTest, TheEditorLiquidationAndCancellationFromTheList) {
    auto j = Abrir();
    j->cad_Novo->trigger();
    auto* ficha = dynamic_cast<TfrmCartaoControleCadastro*>(j->OperacaoExibida());
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(ficha->Campos.edParcelamento->text(), "1/1");
    ficha->Campos.edNSU->setText("555");
    ficha->Campos.edAutorizacao->setText("A5");
    ficha->Campos.edEmissao->DefinirData(QDate::currentDate());
    ficha->Campos.edHora->setText("10:15");
    ficha->Campos.edVencimento->DefinirData(QDate::currentDate().addDays(30));
    // This 55 is added to entry 4's 40 in the batch total further down.
    ficha->Campos.edValor->DefinirValor(*platform::base::Currency::Parse("55"));
    ficha->btConfirma->click();
    // The message operands are evaluated only if the assertion fails, which means the tab is still
    // open, so reading ficha there is valid. After a successful save it must not be touched.
    ASSERT_EQ(j->OperacaoExibida(), nullptr)
        << "saved and closed: " << ficha->lblMensagem->text().toStdString()
        << (exibidor->Dialogos.isEmpty() ? std::string()
                                         : exibidor->Dialogos.last().Mensagem.toStdString());
    // The keys inserted by hand end at 4, so a greater code can only be the entry just saved.
    const qint64 novo = j->CodigoFocado();
    EXPECT_GT(novo, 4) << "positioned on the new entry";
    EXPECT_EQ(banco
                  ->Scalar("select CTC_HRTRANSACAO from TBCARTAOCONTROLE where "
                           "CTC_IDCARTAOCONTROLE = ?",
                           {novo})
                  .toTime(),
              QTime(10, 15));

    // One row: the single tab.
    ASSERT_TRUE(Focar(*j, 1));
    // The same action opens a different tab according to the selection:
    // TfrmCartaoControleLiquidacao for one row, TfrmCartaoLiquidacaoML for several.
    j->Cad_Liquidacao->trigger();
    auto* uma = dynamic_cast<TfrmCartaoControleLiquidacao*>(j->OperacaoExibida());
    ASSERT_NE(uma, nullptr);
    uma->cbxNatureza->setCurrentIndex(uma->cbxNatureza->findData(7));
    uma->lcbBanco->setCurrentIndex(0);
    uma->btConfirma->click();
    ASSERT_EQ(j->OperacaoExibida(), nullptr);
    // The situation is read from the database rather than from the window's list, so it proves the
    // write and not just the display.
    EXPECT_EQ(banco
                  ->Scalar("select CTC_SITUACAO from TBCARTAOCONTROLE where "
                           "CTC_IDCARTAOCONTROLE = 1")
                  .toString(),
              "L");

    // Two selected rows: the batch tab with their open total.
    ASSERT_TRUE(Focar(*j, 4));
    // The grid selects by position, not by key, so Find translates each code against the list as
    // it is now loaded.
    j->gridDados->SelecionarPosicoes(
        {j->Lista.Find({"CTC_IDCARTAOCONTROLE"}, {4}),
         j->Lista.Find({"CTC_IDCARTAOCONTROLE"}, {static_cast<int>(novo)})});
    j->Cad_Liquidacao->trigger();
    auto* lote = dynamic_cast<TfrmCartaoLiquidacaoML*>(j->OperacaoExibida());
    ASSERT_NE(lote, nullptr);
    EXPECT_EQ(lote->FCodigos.size(), 2);
    // 40.00 from entry 4 plus 55.00 from the new entry.
    EXPECT_EQ(lote->edValorTotal->text(), "95,00");
    // Leaving without confirming keeps entry 4 open for the cancellation below.
    lote->btCancela->click();
    ASSERT_EQ(j->OperacaoExibida(), nullptr);

    // The cancellation asks with the user's short name; "No" keeps the entry.
    ASSERT_TRUE(Focar(*j, 4));
    // The answer has to be given before the trigger, because the question is asked and answered
    // inside that call.
    exibidor->ResponderDialogo(framework::mrNo);
    j->Cad_Cancelamento->trigger();
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("CAIXA1, deseja realmente cancelar os lançamentos selecionados?"));
    EXPECT_EQ(banco
                  ->Scalar("select CTC_SITUACAO from TBCARTAOCONTROLE where "
                           "CTC_IDCARTAOCONTROLE = 4")
                  .toString(),
              "A");
}

TEST_F(ControleCartaoJanelaTest, TheCustomerFieldTakesACodeOrADocumentOrTheSearch) {
    banco->Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF) values (9, 'NOVE', "
        "'52998224725')");
    auto j = Abrir();
    j->cad_Novo->trigger();
    auto* ficha = dynamic_cast<TfrmCartaoControleCadastro*>(j->OperacaoExibida());
    ASSERT_NE(ficha, nullptr);
    auto& c = ficha->Campos;
    c.edCliente->setText("777");
    // The validation is called directly, since setText alone does not emit the signal that ends an
    // edit.
    EXPECT_FALSE(ficha->REC_IDCLIENTEPropertiesValidate());
    EXPECT_EQ(ficha->lblMensagem->text(), QString::fromUtf8("Código do cliente não encontrado."));
    EXPECT_TRUE(c.lbNomeCliente->text().isEmpty());
    // Unknown, the save stops there: nothing is written.
    c.edNSU->setText("556");
    c.edAutorizacao->setText("A6");
    c.edEmissao->DefinirData(QDate::currentDate());
    c.edHora->setText("11:00");
    c.edVencimento->DefinirData(QDate::currentDate().addDays(30));
    // The same fields are saved at the end of the test once the customer is known, so this refusal
    // comes from the customer code and not from another field.
    ficha->btConfirma->click();
    EXPECT_EQ(j->OperacaoExibida(), ficha);
    EXPECT_EQ(banco->Scalar("select count(*) from TBCARTAOCONTROLE where CTC_NSU = '556'").toInt(),
              0);

    // A CPF typed becomes the customer's code.
    c.edCliente->setText("52998224725");
    EXPECT_TRUE(ficha->REC_IDCLIENTEPropertiesValidate());
    EXPECT_EQ(c.edCliente->text(), "9");
    EXPECT_EQ(c.lbNomeCliente->text().trimmed(), "NOVE");
    EXPECT_TRUE(ficha->lblMensagem->text().isEmpty());

    // The search button: the customer chosen in the search window.
    c.edCliente->clear();
    c.lbNomeCliente->clear();
    // Registered before the click, because btProcCliente opens a modal window and click() does not
    // return until that window closes.
    testsupport::QuandoModal<registrations::TfrmClienteBusca>(
        [](registrations::TfrmClienteBusca& busca) {
            busca.edBusca->setText("NOVE");
            busca.btBuscar->click();
            // Makes the first result the current row, so that the confirmation has a customer to
            // return.
            busca.gridDados->Visao()->setCurrentIndex(busca.gridDados->Modelo()->index(0, 0));
            busca.btConfirma->click();
        });
    c.btProcCliente->click();
    EXPECT_EQ(c.edCliente->text(), "9");
    EXPECT_EQ(c.lbNomeCliente->text().trimmed(), "NOVE");
    ficha->btConfirma->click();
    ASSERT_EQ(j->OperacaoExibida(), nullptr) << ficha->lblMensagem->text().toStdString();
    EXPECT_EQ(
        banco->Scalar("select CTC_IDCLIENTE from TBCARTAOCONTROLE where CTC_NSU = '556'").toInt(),
        9);
}

// Deletes entry 4, first refused and then accepted, and then checks that the filter panel can
// differ from the filter applied until the user applies it.
TEST_F(ControleCartaoJanelaTest, DeleteAsksFirstAndTheFiltersShownAndCleared) {
    auto j = Abrir();
    ASSERT_TRUE(Focar(*j, 4));
    exibidor->ResponderDialogo(framework::mrNo);
    j->cad_Excluir->trigger();
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Titulo, QStringLiteral("Excluir"));
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem,
              QString::fromUtf8("Deseja excluir o lançamento selecionado?"));
    EXPECT_EQ(banco->Scalar("select count(*) from TBCARTAOCONTROLE where CTC_IDCARTAOCONTROLE = 4")
                  .toInt(),
              1);
    exibidor->ResponderDialogo(framework::mrYes);
    j->cad_Excluir->trigger();
    EXPECT_EQ(banco->Scalar("select count(*) from TBCARTAOCONTROLE where CTC_IDCARTAOCONTROLE = 4")
                  .toInt(),
              0)
        << exibidor->Dialogos.last().Mensagem.toStdString();
    // Three of the four rows are left without an explicit reload here, so the delete refreshes the
    // list itself.
    EXPECT_EQ(j->Lista.RecordCount(), 3);
    // A liquidated entry is not deleted (the command waits for an open one).
    ASSERT_TRUE(Focar(*j, 2));
    EXPECT_FALSE(j->cad_Excluir->isEnabled());

    // The applied filter comes back into the panel after it was edited and not applied.
    j->rdgSituacao->DefinirValor("C");
    j->edtNSU->setText("333");
    // From here the applied filter is situation "C" with NSU 333. The edits that follow change
    // only the panel, and none of them may survive its reopening.
    j->AplicarPeriodo();
    j->rdgSituacao->DefinirValor("L");
    j->edtNSU->setText("999");
    j->cboCartaoFiltro->setCurrentIndex(1);
    // The panel is closed first if it is open, so that the next click opens it and loads the
    // applied filter. isHidden() looks at the panel's own state, whether or not the window is on
    // screen.
    if (!j->pnFiltros->isHidden())
        j->btCancelarFiltros->click();
    j->btFiltros->click();  // the panel opens on the filter applied
    EXPECT_EQ(j->rdgSituacao->Valor(), "C");
    EXPECT_EQ(j->edtNSU->text(), "333");
    EXPECT_EQ(j->cboCartaoFiltro->currentIndex(), 0);
    // Cleared: every situation and type, the last 30 days by issue, no NSU nor card.
    j->cbxTipoData->setCurrentIndex(2);
    // The panel now holds situation "C", NSU 333 and date type 2, so the checks below see those
    // values really being reset.
    j->btLimparFiltros->click();
    EXPECT_EQ(j->rdgSituacao->Valor(), QString());
    EXPECT_EQ(j->rdgTipo->Valor(), QString());
    EXPECT_EQ(j->cbxTipoData->currentIndex(), 0);
    EXPECT_TRUE(j->edtNSU->text().isEmpty());
    EXPECT_EQ(j->edtDataFim->Data(), QDate::currentDate());
    EXPECT_EQ(j->cboCartaoFiltro->currentIndex(), 0);
}

// The menu's rights: none, nothing opens; read only, no new entry nor liquidation.
TEST_F(ControleCartaoJanelaTest, TheMenuOpensTheWindowWithTheUsersRights) {
    // Finds the windows among the application's top-level widgets, as AbrirComNavegacao is not
    // asked here for a pointer to what it opened.
    const auto janelas = [] {
        QList<TfrmCartaoControleManutencao*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* j = qobject_cast<TfrmCartaoControleManutencao*>(w))
                r << j;
        return r;
    };
    const int operador =
        banco->InserirUsuario(QStringLiteral("OPERADOR"), QStringLiteral("x"), QStringLiteral("U"));
    // The fixture logged in CAIXA1, so that session is closed before the one of the user under
    // test begins.
    framework::EncerrarUsuarioSessao();
    framework::IniciarUsuarioSessao(operador);
    TfrmCartaoControleManutencao::AbrirComNavegacao(nullptr, QStringLiteral("btnFinCartao"), {},
                                                    {});
    EXPECT_TRUE(janelas().isEmpty()) << "no right on the menu";

    // Only the first flag is "S". The checks below show its effect: the window opens and lists its
    // rows, while the commands for new entry, liquidation and cancellation stay disabled.
    banco->Direito(operador, QStringLiteral("btnFinCartao"), "S", "N", "N", "N", "N");
    // The session is started again after the grant, so that the window opens under a login made
    // with the new right.
    framework::EncerrarUsuarioSessao();
    framework::IniciarUsuarioSessao(operador);
    TfrmCartaoControleManutencao::AbrirComNavegacao(nullptr, QStringLiteral("btnFinCartao"), {},
                                                    {});
    const auto abertas = janelas();
    ASSERT_EQ(abertas.size(), 1);
    // This window was not opened through Abrir, so ownership and the delete-on-close switch are
    // settled here in the same way.
    std::unique_ptr<TfrmCartaoControleManutencao> j(abertas[0]);
    j->setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(j->Lista.RecordCount(), 4);
    EXPECT_FALSE(j->cad_Novo->isEnabled());
    ASSERT_TRUE(Focar(*j, 1));
    EXPECT_FALSE(j->Cad_Liquidacao->isEnabled());
    EXPECT_FALSE(j->Cad_Cancelamento->isEnabled());
    j->cad_Novo->trigger();
    EXPECT_EQ(j->OperacaoExibida(), nullptr) << "checked again where it runs";
}

// On the test server, every connection of the window through the relay: each lost commit
// leaves its command blocked, with the message, whatever the server kept.
class ControleCartaoServidorTest : public ControleCartaoJanelaTest {
protected:
    testsupport::BancoTeste::Modo Modo() const override {
        return testsupport::BancoTeste::Modo::Servidor;
    }
    void SetUp() override {
        ControleCartaoJanelaTest::SetUp();
        // A skip in the base SetUp returns only from that function, so control still arrives here.
        // Without this check, banco would be dereferenced while null.
        if (!banco)
            return;
        EXPECT_TRUE(testsupport::GravacaoForcada(banco->Params()));
        relay = std::make_unique<testsupport::RelayTcp>(banco->Params().port);
        auto& definicoes = platform::db::ConnectionDefinitions::Global();
        platform::db::DefinitionParams via = definicoes.Params(framework::kDefinicaoConexao);
        // Only the port of the connection definition changes, so the database and credentials stay
        // the same. It must be replaced before a test opens its window, as that is when the relay
        // has to be in the path.
        for (auto& [chave, valor] : via)
            if (chave == QLatin1String("Port"))
                valor = QString::number(relay->Porta());
        definicoes.Add(framework::kDefinicaoConexao, via);
        // Arming the relay just before the commit lets the earlier statements through and makes
        // the cut fall on the commit itself. The lambda uses relay, which therefore has to exist
        // first.
        DefinirAntesDeConfirmarCartao([this] { relay->Armar(); });
    }
    void TearDown() override {
        // Cleared before the base logs out, so that nothing done from here on can arm the relay
        // again.
        DefinirAntesDeConfirmarCartao({});
        ControleCartaoJanelaTest::TearDown();
    }
    // A pointer, because the server port it forwards to is known only after the base SetUp has
    // created the database.
    std::unique_ptr<testsupport::RelayTcp> relay;
};

// When the link is cut at a commit, the client cannot tell whether the server applied it. The
// checks are therefore on the blocked commands and their messages, and the later steps do not
// assume what became of earlier entries.
TEST_F(ControleCartaoServidorTest, LostCommitsThroughTheRelayBlockTheirCommand) {
    auto j = Abrir();
    // The editor: the tab stays, its confirmation disabled.
    j->cad_Novo->trigger();
    auto* ficha = dynamic_cast<TfrmCartaoControleCadastro*>(j->OperacaoExibida());
    ASSERT_NE(ficha, nullptr);
    ficha->Campos.edNSU->setText("901");
    ficha->Campos.edAutorizacao->setText("A9");
    ficha->Campos.edEmissao->DefinirData(QDate::currentDate());
    ficha->Campos.edHora->setText("09:00");
    ficha->Campos.edVencimento->DefinirData(QDate::currentDate().addDays(30));
    ficha->btConfirma->click();
    EXPECT_TRUE(relay->Cortou());
    EXPECT_EQ(j->OperacaoExibida(), ficha);
    // The entry may already exist on the server, so a second confirmation could insert it twice.
    EXPECT_FALSE(ficha->btConfirma->isEnabled());
    ASSERT_FALSE(exibidor->Dialogos.isEmpty());
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kMsgControleCartaoIndeterminado);
    EXPECT_FALSE(ficha->SalvarRascunho()) << "never saved twice";
    // Only the confirmation is blocked; the tab can still be closed.
    ficha->btCancela->click();
    ASSERT_EQ(j->OperacaoExibida(), nullptr);

    // The single liquidation.
    j->Recarregar();
    ASSERT_TRUE(Focar(*j, 1));
    j->Cad_Liquidacao->trigger();
    auto* uma = dynamic_cast<TfrmCartaoControleLiquidacao*>(j->OperacaoExibida());
    ASSERT_NE(uma, nullptr);
    uma->cbxNatureza->setCurrentIndex(uma->cbxNatureza->findData(7));
    uma->lcbBanco->setCurrentIndex(0);
    // The editor step already left a dialog in the list. Comparing sizes proves that the message
    // read below is a new one.
    const int dialogos = exibidor->Dialogos.size();
    uma->btConfirma->click();
    EXPECT_EQ(j->OperacaoExibida(), uma);
    EXPECT_FALSE(uma->btConfirma->isEnabled());
    ASSERT_GT(exibidor->Dialogos.size(), dialogos);
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kMsgLiquidacaoCartaoIndeterminada);
    // Called directly, past the disabled button, to show that the method itself refuses as well.
    EXPECT_FALSE(uma->Confirmar());
    uma->btCancela->click();

    // The batch liquidation.
    Linha(10, "A", "1010", QDate::currentDate(), "7.00");
    // Entry 10 was written straight to the database, so the list must be reloaded before Find can
    // give its position.
    j->Recarregar();
    ASSERT_TRUE(Focar(*j, 4));
    j->gridDados->SelecionarPosicoes({j->Lista.Find({"CTC_IDCARTAOCONTROLE"}, {4}),
                                      j->Lista.Find({"CTC_IDCARTAOCONTROLE"}, {10})});
    j->Cad_Liquidacao->trigger();
    auto* lote = dynamic_cast<TfrmCartaoLiquidacaoML*>(j->OperacaoExibida());
    ASSERT_NE(lote, nullptr);
    lote->cbxNatureza->setCurrentIndex(lote->cbxNatureza->findData(7));
    lote->lcbBanco->setCurrentIndex(0);
    const int antesLote = exibidor->Dialogos.size();
    lote->btConfirma->click();
    EXPECT_EQ(j->OperacaoExibida(), lote);
    EXPECT_FALSE(lote->btConfirma->isEnabled());
    ASSERT_GT(exibidor->Dialogos.size(), antesLote);
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kMsgLiquidacaoCartaoIndeterminada);
    EXPECT_FALSE(lote->Confirmar());
    lote->btCancela->click();
    // Drops the two batch rows from the selection before the cancellation step begins.
    j->gridDados->SelecionarPosicoes({});

    // The cancellation: "Cancelar lançamento" disabled for the rest of the window's life.
    Linha(20, "A", "2020", QDate::currentDate(), "5.00");
    Linha(21, "A", "2121", QDate::currentDate(), "6.00");
    j->Recarregar();
    // Entries 1, 4 and 10 may or may not have been liquidated, so the database is asked for the
    // lowest code still open instead of fixing one.
    const int aberto = banco
                           ->Scalar(
                               "select first 1 CTC_IDCARTAOCONTROLE from TBCARTAOCONTROLE "
                               "where CTC_SITUACAO = 'A' order by 1")
                           .toInt();
    ASSERT_GT(aberto, 0);
    ASSERT_TRUE(Focar(*j, aberto));
    // Still enabled after three lost commits in the other tabs, so the block seen next comes from
    // the cancellation's own.
    ASSERT_TRUE(j->Cad_Cancelamento->isEnabled());
    exibidor->ResponderDialogo(framework::mrYes);
    j->Cad_Cancelamento->trigger();
    EXPECT_FALSE(j->Cad_Cancelamento->isEnabled());
    j->Recarregar();
    // Asked again because the outcome is unknown: if the server kept the cancellation this is the
    // next open entry, otherwise the same one as before.
    const int aindaAberto = banco
                                ->Scalar(
                                    "select first 1 CTC_IDCARTAOCONTROLE from "
                                    "TBCARTAOCONTROLE where CTC_SITUACAO = 'A' order by 1")
                                .toInt();
    if (aindaAberto > 0) {
        ASSERT_TRUE(Focar(*j, aindaAberto));
        // The focused row is open and would normally allow the command, so it is the lost commit
        // that keeps it disabled, even after a reload.
        EXPECT_FALSE(j->Cad_Cancelamento->isEnabled());
    }
}

}  // namespace
}  // namespace finance
