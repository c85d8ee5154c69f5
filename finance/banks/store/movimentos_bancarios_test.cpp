// The movement writers, the reconciliation and the statement on a real database: keys, the
// open-state guard, two sessions at once and a commit whose answer is lost.
#include "finance/banks/store/movimentos_bancarios.h"

#include "finance/banks/store/extrato_bancario.h"
#include "finance/banks/testing/banco_financeiro_teste.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/errors.h"
#include "platform/db/write_transaction.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

#include <chrono>

namespace finance {
namespace {

using platform::base::Currency;
using platform::db::Connection;
using platform::db::DbError;
namespace msg = mensagens_movimento;

// Parse's result is dereferenced without a check, so pass only literals that are valid amounts.
Currency M(const char* t) {
    return *Currency::Parse(QString::fromLatin1(t));
}

// Gives every test its own database holding bank 1 with two accounts. Account 2 has a branch and
// number of its own, and serves to show that one account's movements do not leak into the other's.
class MovimentosBancariosTest : public ::testing::Test {
protected:
    void SetUp() override {
        banco.Banco(1, "CAIXA");
        banco.Conta(1, 1);
        banco.Conta(2, 1, "0002", "999");
    }
    // Builds a movement that passes every rule, with no key set, so saving it inserts. The 5 is
    // the movement's own launching operator, deliberately different from the 9 the tests pass to
    // the writers.
    TMovimentoBancario Novo(const char* valor = "10") {
        TMovimentoBancario m = CriarMovimentoBancario(5, QDate(2026, 3, 10));
        m.Conta = 1;
        m.Historico = "PAGAMENTO";
        m.Valor = M(valor);
        return m;
    }
    // The condition is pasted straight into the where clause; without one, "1 = 1" counts the
    // whole table.
    int Contar(const QString& onde = QStringLiteral("1 = 1")) {
        return banco.Scalar("select count(*) from TB_BANCO_MOVIMENTO where " + onde).toInt();
    }
    teste::BancoFinanceiro banco;
};

TEST_F(MovimentosBancariosTest, InsertUpdateAndTheOpenStateGuard) {
    // The first movement gets 1; value 0, no document and no nature are accepted.
    TMovimentoBancario m = Novo("0");
    const int codigo = GravarMovimentoBancario(banco.Definicao(), m, 9);
    EXPECT_EQ(codigo, 1);
    EXPECT_EQ(GravarMovimentoBancario(banco.Definicao(), Novo(), 9), 2);
    // The columns are joined into one text: type D, situation A, operator 5. A null in any of them
    // would make the whole value null and fail the comparison. The 5 comes from the movement, not
    // from the 9 given to the call.
    EXPECT_EQ(banco
                  .Scalar("select TP_OPERACAO || SITUACAO || ID_OPLANCAMENTO from "
                          "TB_BANCO_MOVIMENTO where ID_BANCO_MOVIMENTO = 1")
                  .toString(),
              "DA5");
    // A nature left unset is stored as null, not as 0.
    EXPECT_TRUE(
        banco.Scalar("select ID_NATLANCAMENTO from TB_BANCO_MOVIMENTO where ID_BANCO_MOVIMENTO = 1")
            .isNull());

    // An update switches the operation's type.
    m.Codigo = 1;
    // With Codigo set to 1 the same call updates and returns the same key. DEP is stored as type
    // C, so the text read back is C followed by nature 3.
    m.Operacao = "DEP";
    m.Natureza = 3;
    EXPECT_EQ(GravarMovimentoBancario(banco.Definicao(), m, 9), 1);
    EXPECT_EQ(banco
                  .Scalar("select TP_OPERACAO || ID_NATLANCAMENTO from TB_BANCO_MOVIMENTO where "
                          "ID_BANCO_MOVIMENTO = 1")
                  .toString(),
              "C3");

    // Reconciled at 15:00: the day only; then neither saved, deleted nor reconciled again.
    ConciliarMovimentoBancario(banco.Definicao(), 1, 1, QDateTime(QDate(2026, 3, 12), QTime(15, 0)),
                               9);
    // The day without its hour, situation C, and 9, the operator given to the reconciliation.
    EXPECT_EQ(banco
                  .Scalar("select cast(DT_CONCILIACAO as varchar(10)) || SITUACAO || "
                          "ID_OPCONCILIACAO from TB_BANCO_MOVIMENTO where ID_BANCO_MOVIMENTO = 1")
                  .toString(),
              "2026-03-12C9");
    // The changed history is a marker: if the refused save wrote anything, the count of PAGAMENTO
    // rows below would drop from 2 to 1.
    m.Historico = "OUTRO";
    // A try block instead of EXPECT_THROW, because the message must be checked too; ADD_FAILURE
    // marks the path where nothing was thrown.
    try {
        GravarMovimentoBancario(banco.Definicao(), m, 9);
        ADD_FAILURE() << "a reconciled movement was saved";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Mensagem(), msg::kIndisponivelGravacao);
    }
    try {
        ExcluirMovimentoBancario(banco.Definicao(), 1, 1);
        ADD_FAILURE() << "a reconciled movement was deleted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Mensagem(), msg::kIndisponivelExclusao);
    }
    try {
        ConciliarMovimentoBancario(banco.Definicao(), 1, 1, QDateTime::currentDateTime(), 9);
        ADD_FAILURE() << "reconciled twice";
    } catch (const DbError& e) {
        EXPECT_EQ(e.Mensagem(), msg::kConciliacaoAlterada);
    }
    EXPECT_EQ(Contar("HISTORICO = 'PAGAMENTO'"), 2);

    // An open movement of another account is not deleted through this one.
    EXPECT_THROW(ExcluirMovimentoBancario(banco.Definicao(), 2, 2), DbError);
    // Movement 2 belongs to account 1, so the same key refused through account 2 is deleted here.
    // Only the reconciled movement 1 remains.
    ExcluirMovimentoBancario(banco.Definicao(), 1, 2);
    EXPECT_EQ(Contar(), 1);
}

TEST_F(MovimentosBancariosTest, InputRefusedBeforeAnythingIsWritten) {
    // Each case takes a valid movement and operator by reference, spoils them, and names the exact
    // message expected.
    struct Caso {
        const char* nome;
        std::function<void(TMovimentoBancario&, int&)> mudar;
        QString mensagem;
    };
    const QString obrig = QString::fromUtf8("Preencha os campos obrigatórios:");
    const Caso casos[] = {
        {"everything missing",
         [](TMovimentoBancario& m, int&) {
             // The reset clears the movement's own launching operator, which is why it appears in
             // the list although the call still gets operator 9. An unknown operation such as XYZ
             // is reported as if it were missing. Nature, value and document are not in the list
             // because they are optional.
             m = TMovimentoBancario();
             m.Operacao = "XYZ";
         },
         obrig + QString::fromUtf8("\r\nConta bancária\r\nData de lançamento\r\nData de "
                                   "vencimento\r\nTipo de operação\r\nHistórico\r\nOperador de "
                                   "lançamento")},
        {"blank history", [](TMovimentoBancario& m, int&) { m.Historico = "  "; },
         obrig + QString::fromUtf8("\r\nHistórico")},
        {"no operator", [](TMovimentoBancario&, int& op) { op = 0; },
         msg::kOperadorNaoIdentificado},
        {"document of 21",
         [](TMovimentoBancario& m, int&) { m.Documento = QString(21, QLatin1Char('1')); },
         QString::fromUtf8("O campo Documento deve ter até 20 caracteres.")},
        {"history of 201",
         [](TMovimentoBancario& m, int&) { m.Historico = QString(201, QLatin1Char('H')); },
         QString::fromUtf8("O campo Histórico deve ter até 200 caracteres.")},
    };
    // Each turn starts again from a valid movement, so the message can only come from what the
    // case changed.
    for (const Caso& c : casos) {
        TMovimentoBancario m = Novo();
        int operador = 9;
        c.mudar(m, operador);
        try {
            GravarMovimentoBancario(banco.Definicao(), m, operador);
            ADD_FAILURE() << c.nome;
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem) << c.nome;
        }
    }
    // The limits are inclusive: exactly 20 and 200 characters are accepted. Key 1 and a count of 1
    // also show that none of the refused saves above left a row.
    TMovimentoBancario limite = Novo();
    limite.Documento = QString(20, QLatin1Char('1'));
    limite.Historico = QString(200, QLatin1Char('H'));
    EXPECT_EQ(GravarMovimentoBancario(banco.Definicao(), limite, 9), 1);
    EXPECT_EQ(Contar(), 1);

    EXPECT_THROW(ExcluirMovimentoBancario(banco.Definicao(), 0, 1), framework::EArgumentException);
    try {
        // The empty braces are a null date-time. Movement 1 exists and the operator is valid, so
        // only the date can be refused.
        ConciliarMovimentoBancario(banco.Definicao(), 1, 1, {}, 9);
        ADD_FAILURE();
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), msg::kInformeDataConciliacao);
    }
    try {
        // The reverse case: a valid date with operator 0.
        ConciliarMovimentoBancario(banco.Definicao(), 1, 1, QDateTime::currentDateTime(), 0);
        ADD_FAILURE();
    } catch (const framework::EArgumentException& e) {
        EXPECT_EQ(e.Mensagem(), msg::kConfiraConciliacao);
    }
}

TEST_F(MovimentosBancariosTest, TwoSessionsAtOnce) {
    // Movement 1 is committed before the sessions compete, so both will work out 2 as the next
    // key.
    GravarMovimentoBancario(banco.Definicao(), Novo(), 9);

    // Another session holds its insert open: the later insert fails at once on the key and
    // leaves nothing.
    {
        // A separate connection, so its uncommitted row is invisible to the save below.
        Connection outra(banco.Params());
        platform::db::WriteTransaction t(outra);
        t.Start();
        platform::db::Query q(outra);
        // The shared insert works inside the caller's transaction and does not commit it, which is
        // what lets the test keep key 2 pending.
        InserirMovimentoBancarioConciliado(q, 1, 4, "BAIXA", "TIT 1", "C", M("50"), 9);
        const auto inicio = std::chrono::steady_clock::now();
        // The save opens its own connection, cannot see the pending row, picks key 2 as well and
        // collides with it.
        EXPECT_THROW(GravarMovimentoBancario(banco.Definicao(), Novo(), 9), DbError);
        // The limit is generous for a slow machine yet still catches a save that waits for the
        // other transaction, which ends only after this check.
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5))
            << "the later insert must not wait";
        t.Commit();
    }
    EXPECT_EQ(Contar(), 2);
    // Key 2 belongs to the other session's row: the shared insert writes type C as operation CRD,
    // already reconciled with today's date.
    EXPECT_EQ(Contar("ID_BANCO_MOVIMENTO = 2 and SITUACAO = 'C' and ID_OPERACAO = 'CRD' and "
                     "DT_CONCILIACAO = current_date"),
              1);

    // Two sessions reconciling one movement: the second is refused.
    {
        Connection primeira(banco.Params());
        platform::db::WriteTransaction t(primeira);
        t.Start();
        // Plain SQL stands in for the first session's reconciliation. It is committed before the
        // writer runs, so the refusal comes from the stored date and not from a lock.
        primeira.ExecSQL(
            "update TB_BANCO_MOVIMENTO set DT_CONCILIACAO = current_date, SITUACAO "
            "= 'C' where ID_BANCO_MOVIMENTO = 1 and DT_CONCILIACAO is null");
        t.Commit();
    }
    EXPECT_THROW(
        ConciliarMovimentoBancario(banco.Definicao(), 1, 1, QDateTime::currentDateTime(), 9),
        DbError);
    // While the first holds its reconciliation open, the second fails at once.
    GravarMovimentoBancario(banco.Definicao(), Novo(), 9);
    {
        Connection primeira(banco.Params());
        platform::db::TransactionOptions o;
        // Without waiting, a conflict in this session would also show at once instead of hanging
        // the test.
        o.wait = false;
        primeira.StartTransaction(o);
        primeira.ExecSQL(
            "update TB_BANCO_MOVIMENTO set DT_CONCILIACAO = current_date, SITUACAO "
            "= 'C' where ID_BANCO_MOVIMENTO = 3");
        // Movement 3 is the one just saved. Its update is still uncommitted, so the writer meets a
        // conflict on the row itself.
        EXPECT_THROW(
            ConciliarMovimentoBancario(banco.Definicao(), 1, 3, QDateTime::currentDateTime(), 9),
            DbError);
        primeira.Commit();
    }
    // Movement 2 was inserted already reconciled; 1 and 3 were reconciled by the plain updates.
    EXPECT_EQ(Contar("DT_CONCILIACAO is not null"), 3);
}

TEST_F(MovimentosBancariosTest, SharedInsertCutsItsTexts) {
    Connection c(banco.Params());
    platform::db::WriteTransaction t(c);
    t.Start();
    platform::db::Query q(c);
    // Texts of 250 and 30 characters are cut to 199 and 19, one less than the 200 and 20 a normal
    // save accepts. Type D becomes operation DEB, and nature 0 is stored as 0, whereas a normal
    // save writes null.
    InserirMovimentoBancarioConciliado(q, 1, 0, QString(250, QLatin1Char('H')),
                                       QString(30, QLatin1Char('9')), "D", M("12.5"), 3);
    t.Commit();
    // There is no where clause: the query relies on this being the only movement in the test's
    // database.
    EXPECT_EQ(banco
                  .Scalar("select char_length(HISTORICO) || '/' || char_length(DOCUMENTO) || '/' "
                          "|| ID_OPERACAO || '/' || ID_NATLANCAMENTO from TB_BANCO_MOVIMENTO")
                  .toString(),
              "199/19/DEB/0");
}

TEST_F(MovimentosBancariosTest, StatementRunsTheBalanceFromBeforeThePeriod) {
    const QDate ini(2026, 3, 1), fim(2026, 3, 31);
    // The first two movements fall before the period and make the opening balance: 1000 - 100 =
    // 900, counting the open and the reconciled one alike.
    banco.Movimento(1, 1, ini.addDays(-10), "C", "1000");
    banco.Movimento(2, 1, ini.addDays(-1), "D", "100", true);
    // Key 7 goes in before key 4 on the same due date, so the result shows sorting by key and not
    // by insertion order.
    banco.Movimento(7, 1, ini, "D", "50");
    banco.Movimento(4, 1, ini, "C", "20", true);
    banco.Movimento(5, 1, fim, "C", "5");
    // One day past the end, so it must be left out; the next one belongs to account 2.
    banco.Movimento(6, 1, fim.addDays(1), "D", "999");
    banco.Movimento(8, 2, ini, "C", "777");

    TConsultaExtratoBancarioFireDAC consulta(banco.Definicao());
    TDadosExtratoBancario d;
    ConsultarExtratoBancario(consulta, {1, ini, fim}, d);
    ASSERT_EQ(d.Itens.size(), 3);
    // Due-date then key order; the balance starts at 900.
    EXPECT_EQ(d.Itens[0].Documento, "DOC4");
    // Running balance: 900 + 20 = 920, then 920 - 50 = 870, then 870 + 5 = 875.
    EXPECT_EQ(d.Itens[0].Saldo.value<Currency>(), M("920"));
    EXPECT_EQ(d.Itens[0].Situacao, "Sim");
    EXPECT_EQ(d.Itens[1].Documento, "DOC7");
    EXPECT_EQ(d.Itens[1].Saldo.value<Currency>(), M("870"));
    EXPECT_EQ(d.Itens[1].Situacao, "Nao");
    EXPECT_EQ(d.Itens[1].TipoOperacao, "D");
    EXPECT_EQ(d.Itens[2].Saldo.value<Currency>(), M("875"));
    // A movement due on the last day is part of the period.
    EXPECT_EQ(d.Itens[2].Vencimento.toDate(), fim);

    // A period without movements: no rows, the report's message.
    try {
        // An empty period is a different exception type from a bad filter, so callers can tell the
        // two apart.
        ConsultarExtratoBancario(consulta, {1, QDate(2025, 1, 1), QDate(2025, 1, 31)}, d);
        ADD_FAILURE();
    } catch (const framework::EInvalidOpException& e) {
        EXPECT_EQ(e.Mensagem(), kMsgNenhumLancamento);
    }
    struct Caso {
        TFiltroExtratoBancario filtro;
        QString mensagem;
    };
    // Each filter breaks one rule only: no account, no start, no end, and the two dates swapped.
    const Caso casos[] = {
        {{0, ini, fim}, "Selecione uma conta."},
        {{1, {}, fim}, "Informe a data inicial."},
        {{1, ini, {}}, "Informe a data final."},
        {{1, fim, ini}, QString::fromUtf8("A data final deve ser igual ou posterior à inicial.")},
    };
    for (const Caso& c : casos) {
        try {
            ConsultarExtratoBancario(consulta, c.filtro, d);
            ADD_FAILURE() << c.mensagem.toStdString();
        } catch (const framework::EArgumentException& e) {
            EXPECT_EQ(e.Mensagem(), c.mensagem);
        }
    }
    const auto contas = consulta.ListarContas();
    ASSERT_EQ(contas.size(), 2);
    // Bank, branch and number joined by slashes; the last two are the defaults Conta uses when
    // called with two arguments.
    EXPECT_EQ(contas[0].Descricao, "CAIXA / 0001 / 12345-6");
}

// A commit whose answer never arrives: each writer raises its indeterminate exception with
// its text and the database's, never a success.
TEST(MovimentosBancariosServidorTest, ALostCommitIsIndeterminate) {
    // Only a TCP link can be cut, so without a server the test is skipped, not failed.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoFinanceiro banco(testsupport::BancoTeste::Modo::Servidor);
    banco.Banco(1, "CAIXA");
    banco.Conta(1, 1);
    // Two open movements, so that deleting 1 cannot disturb the reconciliation of 2.
    banco.Movimento(1, 1, QDate(2026, 3, 1), "C", "10");
    banco.Movimento(2, 1, QDate(2026, 3, 1), "C", "10");

    struct Caso {
        const char* nome;
        // Receives the name of the connection definition to write through.
        std::function<void(const QString&)> escrever;
        QString prefixo;
    };
    TMovimentoBancario m = CriarMovimentoBancario(5, QDate(2026, 3, 10));
    m.Conta = 1;
    m.Historico = "PERDIDO";
    const Caso casos[] = {
        {"save",
         [&](const QString& d) {
             // Only the writer's own indeterminate exception is translated, which lets the loop
             // check all three writers with one handler.
             try {
                 GravarMovimentoBancario(d, m, 9);
             } catch (const EGravacaoMovimentoIndeterminada& e) {
                 throw std::runtime_error(e.Mensagem().toStdString());
             }
         },
         msg::kGravacaoIndeterminada},
        {"delete",
         [&](const QString& d) {
             try {
                 ExcluirMovimentoBancario(d, 1, 1);
             } catch (const EExclusaoMovimentoIndeterminada& e) {
                 throw std::runtime_error(e.Mensagem().toStdString());
             }
         },
         msg::kExclusaoIndeterminada},
        {"reconcile",
         [&](const QString& d) {
             try {
                 ConciliarMovimentoBancario(d, 1, 2, QDateTime::currentDateTime(), 9);
             } catch (const EConciliacaoIndeterminada& e) {
                 throw std::runtime_error(e.Mensagem().toStdString());
             }
         },
         msg::kConciliacaoIndeterminada},
    };
    for (const Caso& c : casos) {
        EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
        // The relay sits between the client and the real server; the copied parameters differ from
        // the originals only in the port. Each turn has its own relay, hence the new registration
        // below.
        testsupport::RelayTcp relay(banco.Params().port);
        platform::db::ConnectionParams via = banco.Params();
        via.port = relay.Porta();
        teste::RegistrarDefinicao("BancosRelay", via);
        // The hook arms the relay just before the commit, so the connection and the statements
        // pass normally and only the commit loses its answer.
        DefinirAntesDeConfirmarMovimentos([&relay] { relay.Armar(); });
        try {
            c.escrever("BancosRelay");
            ADD_FAILURE() << c.nome << ": reported as done";
        } catch (const std::runtime_error& e) {
            // Only the start is compared, because the database's own text follows it and may vary.
            EXPECT_TRUE(QString::fromStdString(e.what()).startsWith(c.prefixo)) << c.nome;
        }
        // The hook holds a reference to this turn's relay, so it must be cleared before the relay
        // goes out of scope.
        DefinirAntesDeConfirmarMovimentos({});
        // Confirms that the link really was cut, and the exception did not come from some other
        // failure.
        EXPECT_TRUE(relay.Cortou()) << c.nome;
    }
}

}  // namespace
}  // namespace finance
