// The received-cheque windows offscreen on a real database: the editor's defaults and dates,
// the CMC-7 line, the list's period, "Vencidas" and its colours, the selection totals and the
// hand-over to the settlement window (F9), the number filter and the filter's checks; and a
// save whose commit answer is lost through a TCP relay, which blocks the tab.
#include "finance/cheques/ui/frm_chq_recebido_cadastro.h"
#include "finance/cheques/ui/frm_chq_recebido_manutencao.h"

#include "finance/banks/testing/banco_financeiro_teste.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/ui/frm_conta_r_cadastro_aba.h"
#include "finance/settlement/ui/frm_titulo_baixa.h"
#include "framework/messages/core/mensagem_control.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/session/store/usuario.h"
#include "framework/startup/core/config_ini.h"
#include "framework/startup/store/dtm_conn.h"
#include "framework/testing/banco_sessao_teste.h"
#include "framework/testing/exibidor_teste.h"
#include "platform/db/write_transaction.h"
#include "platform/ui/editor_data.h"
#include "platform/ui/grade_dados.h"
#include "registrations/registries/ui/editores_registro.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

namespace finance {
namespace {

using framework::TPermissoesCadastroSimples;
using platform::base::Currency;

// Thirty digits without separators. Changing the last one to 2 must give the check-digit message,
// and dropping it must give the invalid-line message.
const char* const kCMC7 = "237123460180045675200009876541";

// Takes the SQL runner as a function because its two callers hold different database classes. The
// update has no where clause and reaches just the users already stored, so both callers insert
// their user before calling it and start the session after it.
void PrepararUsuario(const std::function<void(const QString&)>& Exec) {
    Exec(
        "update TBUSUARIO set USU_TPJURO = 'P', USU_TPTAXAJURO = 'M', USU_VLRJURO = 2, "
        "USU_TPDESCONTO = 'V', USU_VLRDESCONTO = 1.5, USU_IDNATLANCAMENTO = 7, USU_HISTORICO = "
        "'CHEQUE DO CLIENTE'");
    // Code 7 is the nature set as the user's default above, and the rows written by Cheque() point
    // to it too.
    Exec(
        "insert into TBNATLANCAMENTO (NTL_IDNATLANCAMENTO, NTL_DESCRICAO, NTL_TIPO, "
        "NTL_TIPO_DESPESA) values (7, 'CHEQUES', 'C', 'R')");
    // Bank 237 is the one at the start of kCMC7, so the CMC-7 line finds a registered bank.
    Exec(
        "insert into TBBANCO (BAN_IDBANCO, BAN_DESCRICAO, BAN_APELIDO) values (237, "
        "'BRADESCO', 'BRADESCO')");
    // Customer 5 owns the cheques of the list tests and is the one put into the drafts that are
    // saved.
    Exec(
        "insert into TBCLIENTE (CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_CNPJCPF, CLI_SITUACAO) "
        "values (5, 'CINCO LTDA', '11222333000181', 'A')");
}

// Gives a test its own database, message recorder and settings folder, with a logged-in master
// user whose cheque defaults come from PrepararUsuario. SetUp builds these in dependency order and
// TearDown undoes the process-wide parts, which would otherwise leak into the next test.
class ChequesJanelaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here leaves SetUp early with banco still null, and GoogleTest runs TearDown even
        // so.
        if (!QApplication::instance())
            GTEST_SKIP() << "needs the QApplication of the window tests";
        banco = std::make_unique<framework::teste::BancoSessao>();
        exibidor = std::make_shared<framework::TExibidorTeste>();
        // The recorder answers and stores the dialogs, so no test waits for a person. The shared
        // pointer stays in the fixture for the expectations to read Dialogos.
        framework::TMensagemControl::DefinirExibidor(exibidor);
        framework::UsarArquivoConfigINI(pasta.filePath("config.ini"));
        qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
        const int usuario = banco->InserirUsuario(QStringLiteral("CAIXA1"), QStringLiteral("x"),
                                                  QStringLiteral("M"));
        PrepararUsuario([this](const QString& s) { banco->Exec(s); });
        framework::CriarUsuarioSessao();
        framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
        // Comes last: the user row, its defaults and the layout path are in place by now.
        framework::IniciarUsuarioSessao(usuario);
    }
    void TearDown() override {
        // Null when SetUp skipped, in which case nothing global was changed and there is nothing
        // to undo.
        if (!banco)
            return;
        // An error while the session ends is swallowed so that the recorder and the environment
        // variable are still reset.
        try {
            framework::EncerrarUsuarioSessao();
        } catch (...) {
        }
        framework::TMensagemControl::DefinirExibidor(nullptr);
        qunsetenv("BACKOFFICE_CHAVE_SENHAS");
    }
    // Writes a cheque straight into the table, past the editor, so a test can choose its situation
    // and registration time. Interest and discount are zero, which makes the total equal the
    // principal. The issue date falls 30 days before the due date, and the registration time
    // defaults to the moment of the call.
    void Cheque(int codigo, const char* situacao, const char* numero, const QDate& vencimento,
                const char* valor, const QDateTime& cadastro = QDateTime::currentDateTime()) {
        banco->Exec(
            "insert into TBCHEQUERECEB (CHR_IDCHEQUEREC, CHR_IDCLIENTE, CHR_IDNATLANCAMENTO, "
            "CHR_IDBANCO, CHR_AGENCIA, CHR_CONTA, CHR_NUMCHEQUE, CHR_DTEMISSAO, CHR_DTVENCIMENTO, "
            "CHR_VALOR, CHR_TPJURO, CHR_TPTAXAJURO, CHR_VLRJURO, CHR_TPDESCONTO, CHR_VLRDESCONTO, "
            "CHR_SITUACAO, CHR_DTCADASTRO, CHR_ORIGEM_MODULO) values (?, 5, 7, 237, '1', '2', ?, "
            "?, ?, ?, 'V', 'D', 0, 'V', 0, ?, ?, 'MANUAL')",
            {codigo, QString::fromLatin1(numero), vencimento.addDays(-30), vencimento,
             QString::fromLatin1(valor), QString::fromLatin1(situacao), cadastro});
    }
    // Opens the list with full permissions and export allowed, and hands its ownership to the
    // test.
    std::unique_ptr<TfrmChqRecebidoManutencao> Abrir() {
        std::unique_ptr<TfrmChqRecebidoManutencao> j(
            TfrmChqRecebidoManutencao::AbrirJanela<TfrmChqRecebidoManutencao>(
                nullptr, TPermissoesCadastroSimples::Todas(), true));
        // The unique_ptr owns the window. If closing also deleted it, the pointer would free it a
        // second time.
        j->setAttribute(Qt::WA_DeleteOnClose, false);
        return j;
    }
    // Looks a cheque up by its code, so the expectations don't depend on the order in which the
    // list shows its rows.
    static int Posicao(TfrmChqRecebidoManutencao& j, int codigo) {
        return j.Lista.Find({"CHR_IDCHEQUEREC"}, {codigo});
    }
    // Returns the listed codes in ascending order, so comparisons check which cheques are listed
    // and not how they are sorted.
    static QVector<int> Codigos(TfrmChqRecebidoManutencao& j) {
        QVector<int> c;
        for (int i = 0; i < j.Lista.RecordCount(); ++i)
            c << j.Lista.ValueAt(i, j.Lista.FieldIndex("CHR_IDCHEQUEREC")).toInt();
        std::sort(c.begin(), c.end());
        return c;
    }

    // Declared first and therefore destroyed last, after the database and the recorder. The folder
    // holds config.ini and layout.ini.
    QTemporaryDir pasta;
    std::unique_ptr<framework::teste::BancoSessao> banco;
    std::shared_ptr<framework::TExibidorTeste> exibidor;
};

// Follows one cheque through the editor: the defaults of a new one, the date rules, the CMC-7
// line, the save, the reopening, and the read-only state once it is settled.
TEST_F(ChequesJanelaTest, TheNewChequesDefaultsDatesAndCMC7) {
    TfrmChqRecebidoCadastro aba;
    aba.Abrir(0);
    EXPECT_EQ(aba.pgDados->tabText(0), "Dados do cheque");
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(aba.CHR_DTEMISSAO->Data(), hoje);
    // The due date starts one calendar month after the issue date, not a fixed number of days.
    EXPECT_EQ(aba.CHR_DTVENCIMENTO->Data(), hoje.addMonths(1));
    // From here to the history text, the expected values are the ones PrepararUsuario stored on
    // the user.
    EXPECT_EQ(aba.CHR_TPJURO->Valor(), "P");
    EXPECT_EQ(aba.CHR_TPTAXAJURO->Valor(), "M");
    EXPECT_EQ(aba.CHR_VLRJURO->Valor(), *Currency::Parse("2"));
    EXPECT_EQ(aba.CHR_TPDESCONTO->Valor(), "V");
    EXPECT_EQ(aba.CHR_VLRDESCONTO->Valor(), *Currency::Parse("1.5"));
    EXPECT_EQ(aba.CHR_IDNATLANCAMENTO->CodigoInteiro(), 7);
    EXPECT_EQ(aba.CHR_HISTORICO->text(), "CHEQUE DO CLIENTE");
    EXPECT_TRUE(aba.btConfirma->isEnabled());
    EXPECT_TRUE(aba.btIncluirBanco->isEnabled()) << "a master user may add banks";
    EXPECT_FALSE(aba.btEditarBanco->isEnabled()) << "no bank chosen yet";

    // 31/01 moves the good-for date to the last day of February.
    aba.CHR_DTEMISSAO->DefinirData(QDate(2026, 1, 31));
    // February 2026 has 28 days, so one month after 31/01 stops there. The due date follows the
    // issue date without being set itself.
    EXPECT_EQ(aba.CHR_DTVENCIMENTO->Data(), QDate(2026, 2, 28));
    // The validators return the message, and an empty text means accepted. 30/01 is one day before
    // the issue date now in the editor.
    EXPECT_EQ(aba.CHR_DTVENCIMENTOPropertiesValidate(QDate(2026, 1, 30)),
              kMsgVencimentoMenorEmissao);
    // An empty due date passes this validator.
    EXPECT_TRUE(aba.CHR_DTVENCIMENTOPropertiesValidate(QDate()).isEmpty());
    // 01/03 is one day past the due date of 28/02, so it falls outside the window allowed for the
    // discount date.
    EXPECT_EQ(aba.CHR_DTVENCDESCONTOPropertiesValidate(QDate(2026, 3, 1)),
              kMsgVencimentoDescontoForaJanela);

    // The CMC-7 line: a valid one fills the bank, branch, account and number.
    const struct {
        const char* linha;
        QString mensagem;
    } linhas[] = {
        {"237123460180045675200009876542", kMsgCMC7DigitoInvalido},
        {"23712346018004567520000987654", kMsgCMC7Invalido},
        {kCMC7, QString()},
    };
    // The valid line must stay last in the table: the draft read after the loop holds what its
    // validation filled in.
    for (const auto& l : linhas)
        EXPECT_EQ(aba.CHR_CMC7PropertiesValidate(QString::fromLatin1(l.linha)), l.mensagem)
            << l.linha;
    // With kCMC7 the digits split into bank 237, branch 1234, number 004567 and account
    // 0000987654. The number and the account keep their leading zeros because they are text.
    const TRascunhoChequeRecebido r = aba.LerRascunho();
    EXPECT_EQ(r.Banco, 237);
    EXPECT_EQ(r.Agencia, "1234");
    EXPECT_EQ(r.Conta, "0000987654");
    EXPECT_EQ(r.Numero, "004567");
    // The stored line has its separators put back, around groups of 8, 10 and 12 digits that add
    // up to the 30 typed.
    EXPECT_EQ(r.CMC7, "<23712346<0180045675>200009876541:");
    EXPECT_EQ(aba.CHR_IDBANCO->CodigoInteiro(), 237);
    EXPECT_EQ(aba.CHR_NUMCHEQUE->text(), "004567");
    // It was disabled at the start for want of a bank. The CMC-7 line chose one.
    EXPECT_TRUE(aba.btEditarBanco->isEnabled());

    // Saved with a customer: the list's save opens it again read-write.
    aba.Rascunho.SetValue("CHR_IDCLIENTE", 5);
    aba.CHR_VALOR->DefinirValor(*Currency::Parse("250"));
    // An assertion, because the steps below need the code of the saved record.
    ASSERT_TRUE(aba.SalvarRascunho());
    EXPECT_GT(aba.FCodigoGravado, 0);
    // A second editor reads the record back from the database, so the check doesn't rest on what
    // the first one still holds in memory.
    TfrmChqRecebidoCadastro outra;
    outra.Abrir(aba.FCodigoGravado);
    EXPECT_EQ(outra.CHR_AGENCIA->text(), "1234");
    EXPECT_TRUE(outra.tbsDados->isEnabled());
    // Settles the cheque behind the editors' backs. The next one to open must notice it from the
    // stored situation.
    banco->Exec("update TBCHEQUERECEB set CHR_SITUACAO = 'L' where CHR_IDCHEQUEREC = ?",
                {aba.FCodigoGravado});
    TfrmChqRecebidoCadastro liquidado;
    liquidado.Abrir(aba.FCodigoGravado);
    EXPECT_FALSE(liquidado.tbsDados->isEnabled()) << "a settled cheque is read-only";
    EXPECT_FALSE(liquidado.btConfirma->isEnabled());
    // The save itself refuses too, so the protection doesn't hang on the disabled button alone.
    EXPECT_FALSE(liquidado.SalvarRascunho());
}

// Drives the list through its main paths on five cheques, using three windows in turn: one for the
// colours and the settlement, one for the filters and one for the deletion.
TEST_F(ChequesJanelaTest, TheListPeriodColoursSelectionAndSettlement) {
    const QDate hoje = QDate::currentDate();
    // Due today: the border case, which the "Vencidas" filter includes but the red colour does
    // not.
    Cheque(1, "A", "123", hoje, "100.00");
    // Four thousandths above 50.00, to show that the totals work with the amount as displayed.
    Cheque(2, "A", "124", hoje.addDays(-1), "50.004");
    Cheque(3, "L", "125", hoje.addDays(-5), "70.00");
    // Registered 40 days ago and so outside the opening period, although it is open and not yet
    // due.
    Cheque(4, "A", "126", hoje.addDays(10), "10.00", QDateTime(hoje.addDays(-40), QTime(9, 0)));
    // Its number begins with the 123 of cheque 1, which the number search below must tell apart.
    Cheque(5, "A", "1234567", hoje.addDays(3), "5.00");
    auto j = Abrir();
    EXPECT_EQ(j->windowTitle(), "Cheques recebidos");
    EXPECT_EQ(j->cad_Baixar->text(), "Baixar cheques");
    EXPECT_EQ(j->cad_Baixar->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(j->cad_Baixar->statusTip(), "Abre a baixa dos cheques recebidos selecionados.");
    EXPECT_EQ(Codigos(*j), (QVector<int>{1, 2, 3, 5})) << "registered in the last 30 days";
    EXPECT_EQ(j->edDataFim->Data(), hoje);
    // Both ends count: from 29 days ago up to today makes 30 days.
    EXPECT_EQ(j->edDataIni->Data(), hoje.addDays(-29));

    // Settled green; red only before today.
    EXPECT_EQ(j->CorLinha(Posicao(*j, 3)), QColor(0x17, 0x64, 0x47));
    // Cheque 3 is past its due date as well, but being settled takes precedence and makes it
    // green. Cheque 2 is open and was due yesterday, so it is red.
    EXPECT_EQ(j->CorLinha(Posicao(*j, 2)), QColor(0xAB, 0x28, 0x36));
    // An invalid QColor means the row has no colour of its own.
    EXPECT_FALSE(j->CorLinha(Posicao(*j, 1)).isValid()) << "good for today: not red";
    EXPECT_FALSE(j->CorLinha(Posicao(*j, 5)).isValid());

    // Two open cheques and a settled one: 100.00 + 50.00 as shown.
    j->Lista.Locate({"CHR_IDCHEQUEREC"}, {1});
    j->gridDados->Recarregar();
    j->gridDados->SelecionarPosicoes({Posicao(*j, 1), Posicao(*j, 2), Posicao(*j, 3)});
    // Called directly, so the totals are up to date whether or not the selection above has already
    // triggered them.
    j->DBGridSelectionChanged();
    // The settled 70.00 stays out of the sum although its row is selected.
    EXPECT_EQ(j->edVlrPrincipal->text(), "150,00");
    EXPECT_EQ(j->edVlrTotal->text(), "150,00");
    EXPECT_EQ(j->Selecao().Codigos.size(), 2);
    EXPECT_TRUE(j->cad_Baixar->isEnabled());
    j->cad_BaixarClick();
    ASSERT_NE(j->Baixa(), nullptr);
    EXPECT_EQ(j->Baixa()->FTipo, "CHEQUE");
    // Compared as sets because the order of the codes in the list handed over is not part of the
    // contract.
    const QStringList registros = j->Baixa()->FRegistros.split(',');
    EXPECT_EQ(QSet<QString>(registros.begin(), registros.end()), (QSet<QString>{"1", "2"}));
    EXPECT_EQ(j->Baixa()->FQtdeRegistros, 2);
    // The settlement receives exactly 150 and not 150.004, the same figure the user saw in the
    // totals.
    EXPECT_EQ(j->Baixa()->FValorPrincipal, *Currency::Parse("150"));
    EXPECT_EQ(j->Baixa()->FValorTotal, *Currency::Parse("150"));
    EXPECT_EQ(j->Baixa()->FIDNatLancamento, 7);
    EXPECT_FALSE(j->PodeFechar()) << "the settlement is embedded";
    j->EncerrarCadastro();

    // Settled rows only: 0 and no settlement.
    auto k = Abrir();
    k->Lista.Locate({"CHR_IDCHEQUEREC"}, {3});
    k->gridDados->Recarregar();
    k->gridDados->SelecionarPosicoes({Posicao(*k, 3)});
    k->DBGridSelectionChanged();
    EXPECT_EQ(k->edVlrPrincipal->text(), "0,00");
    EXPECT_FALSE(k->cad_Baixar->isEnabled());

    // "Vencidas": open cheques good for today or earlier.
    k->ExibirPeriodoAplicado();
    // The controls were first put back to the applied filter, so the situation is the one thing
    // that changes. Nothing is searched until AplicarPeriodo reads them.
    k->rbVencidas->setChecked(true);
    k->AplicarPeriodo();
    // Cheque 1, due today, counts here although its row is not red. Cheque 3 is left out as
    // settled and cheque 5 as not yet due.
    EXPECT_EQ(Codigos(*k), (QVector<int>{1, 2}));

    // The number: "123" finds 123 alone, "1234567" nothing.
    k->rbTodas->setChecked(true);
    // Cheque 5 is in the period and its number starts with the same digits, so a prefix match
    // would return it as well.
    k->edNumDocumento->setText("123");
    k->AplicarPeriodo();
    EXPECT_EQ(Codigos(*k), (QVector<int>{1}));
    k->edNumDocumento->setText("1234567");
    k->AplicarPeriodo();
    EXPECT_TRUE(Codigos(*k).isEmpty());

    // No condition at all, or the dates the wrong way round: refused, the filter kept.
    k->edNumDocumento->clear();
    // With the number, both dates and the situation filter cleared, no condition is left to search
    // by.
    k->edDataIni->Limpar();
    k->edDataFim->Limpar();
    try {
        k->AplicarPeriodo();
        // Reached just when no exception came. The try block, unlike EXPECT_THROW, lets the
        // message be compared too.
        ADD_FAILURE() << "a search without conditions";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), QString::fromUtf8("Informe ao menos uma condição de busca."));
    }
    k->edDataIni->DefinirData(hoje);
    k->edDataFim->DefinirData(hoje.addDays(-1));
    try {
        k->AplicarPeriodo();
        ADD_FAILURE() << "an inverted period";
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(),
                  QString::fromUtf8("A data inicial deve ser menor ou igual à data final."));
    }
    // The number box is empty by now, but the applied filter still holds the last accepted search:
    // the two refused ones changed nothing.
    EXPECT_EQ(k->FiltroAplicado().Numero, "1234567");

    // The deletion of an open cheque; a settled one says it is not open.
    auto d = Abrir();
    d->Lista.Locate({"CHR_IDCHEQUEREC"}, {5});
    d->gridDados->Recarregar();
    d->AtualizarAcoes();
    // The answer is queued before the click, because the question is asked and answered inside
    // ExcluirClick.
    exibidor->ResponderDialogo(framework::mrYes);
    d->ExcluirClick();
    // Counted in the table itself, so a row that merely left the grid would not pass.
    EXPECT_EQ(banco->Scalar("select count(*) from TBCHEQUERECEB where CHR_IDCHEQUEREC = 5").toInt(),
              0);
    EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kMsgExcluirCheque);
}

// The commit of a save goes out through the relay and its answer never comes back.
class FichaComRelay : public TFichaChequeRecebidoFireDAC {
public:
    // Keeps a reference, so the relay must outlive the objects made with it.
    explicit FichaComRelay(testsupport::RelayTcp& relay) : relay_(relay) {}

protected:
    // Arms the relay right before the real commit. The statements of the save have passed through
    // untouched by then, so the loss hits the commit's answer and nothing earlier.
    void Confirmar(platform::db::WriteTransaction& t) override {
        relay_.Armar();
        TFichaChequeRecebidoFireDAC::Confirmar(t);
    }

private:
    testsupport::RelayTcp& relay_;
};

// Checks the one outcome the editor can't know: the server committed but the answer was lost. The
// tab must report it as undetermined and refuse to save again, or the same cheque could be stored
// twice.
TEST(ChequesJanelaServidorTest, ALostCommitBlocksTheTab) {
    if (!QApplication::instance())
        GTEST_SKIP() << "needs the QApplication of the window tests";
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    // Needs the server mode, since the relay can only cut a link that runs over TCP.
    teste::BancoFinanceiro banco(testsupport::BancoTeste::Modo::Servidor);
    banco.Exec(
        "insert into TBUSUARIO (USU_IDUSUARIO, USU_APELIDO, USU_NOME, USU_TIPO, USU_ATIVO, "
        "USU_SENHA) values (77, 'RECEBEDOR', 'RECEBEDOR', 'M', 'S', 'x')");
    PrepararUsuario([&banco](const QString& s) { banco.Exec(s); });
    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    // Stands between the program and the server: it is given the server's port and offers one of
    // its own.
    testsupport::RelayTcp relay(banco.Params().port);
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    // The program's connection goes through the relay, while banco keeps its direct link and can
    // still count the rows after the cut.
    teste::RegistrarDefinicao(framework::kDefinicaoConexao, via);
    qputenv("BACKOFFICE_CHAVE_SENHAS", framework::teste::kChaveTeste.toUtf8());
    auto exibidor = std::make_shared<framework::TExibidorTeste>();
    framework::TMensagemControl::DefinirExibidor(exibidor);
    QTemporaryDir pasta;
    framework::CriarUsuarioSessao();
    framework::UsuarioSessao().SetArquivoLayout(pasta.filePath("layout.ini"));
    framework::IniciarUsuarioSessao(77);
    // The factory captures the relay by reference and stays registered for the whole class, which
    // is why it is cleared further down while the relay still exists.
    TfrmChqRecebidoCadastro::DefinirPersistencia(
        [&relay] { return std::make_unique<FichaComRelay>(relay); });
    {
        TfrmChqRecebidoCadastro aba;
        aba.Abrir(0);
        ASSERT_TRUE(aba.CHR_CMC7PropertiesValidate(QString::fromLatin1(kCMC7)).isEmpty());
        aba.Rascunho.SetValue("CHR_IDCLIENTE", 5);
        EXPECT_FALSE(aba.SalvarRascunho());
        EXPECT_TRUE(relay.Cortou());
        // The false result alone would look like an ordinary failed save. This flag is what tells
        // the uncertain case apart.
        EXPECT_TRUE(aba.FGravacaoIncerta);
        EXPECT_FALSE(aba.btConfirma->isEnabled());
        ASSERT_FALSE(exibidor->Dialogos.isEmpty());
        EXPECT_EQ(exibidor->Dialogos.last().Mensagem, kMsgChequeIndeterminado);
        EXPECT_FALSE(aba.SalvarRascunho()) << "no second save until reopened";
        // Read after the second attempt, so the single row proves two things: the first commit
        // arrived and the refused save added nothing.
        EXPECT_EQ(banco.Scalar("select count(*) from TBCHEQUERECEB").toInt(), 1)
            << "the commit reached the server";
    }
    TfrmChqRecebidoCadastro::DefinirPersistencia({});
    try {
        // The session's link has been cut, so ending it may fail. The remaining cleanup has to run
        // anyway.
        framework::EncerrarUsuarioSessao();
    } catch (...) {
    }
    framework::TMensagemControl::DefinirExibidor(nullptr);
    qunsetenv("BACKOFFICE_CHAVE_SENHAS");
}

}  // namespace
}  // namespace finance
