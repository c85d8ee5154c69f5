// Delivery orders on a real database: the new delivery order in one commit, the delivery
// before the issue, an edit another user changed meanwhile (refused, nothing held locked),
// finishing and cancelling for both origins with their checks, a change between the check and
// the update, lost commits, and the delivery list by delivery day and customer.
#include "sales/deliveries/store/ordem_entrega_firedac.h"

#include "platform/base/erro.h"
#include "platform/db/errors.h"
#include "sales/orders/testing/banco_pedidos_teste.h"
#include "testsupport/relay_tcp.h"

#include <gtest/gtest.h>

namespace sales {
namespace {

using platform::base::EErro;
using platform::db::DbError;
namespace msg = mensagens_ordem_entrega;

// This fixed moment is passed to Carregar and compared for equality with the stored issue and
// delivery times, so no result depends on the real clock.
const QDateTime kAgora(QDate(2026, 5, 4), QTime(10, 30, 15));

// GoogleTest builds a new fixture object for each TEST_F, so banco is constructed again and ultimo
// starts again at 1000.
class OrdemEntregaTest : public ::testing::Test {
protected:
    // User 2 issues the orders that Ordem() writes and user 3 delivers them. Customer 8 is there
    // for the customer filter of the delivery list.
    void SetUp() override {
        banco.Cliente(7, "CLIENTE SETE");
        banco.Cliente(8, "CLIENTE OITO");
        banco.Usuario(2, "OPERADOR");
        banco.Usuario(3, "ENTREGADOR");
    }
    // A stored delivery order written directly: documents as number:delivered.
    qint64 Ordem(TOrigemEntrega origem, const QString& status,
                 const QList<QPair<int, QString>>& documentos, const QString& obsEntrega = {},
                 const QString& obsCancelamento = {}, int cliente = 7,
                 const QDateTime& entrega = kAgora) {
        // The increment comes first, so the first order of a test is 1001.
        const qint64 codigo = ++ultimo;
        // The issue is fixed one day before kAgora, so it never falls on the default delivery day.
        // A null QString is bound as SQL NULL, which is how a case asks for a missing observation.
        banco.Exec(
            "insert into TB_ORDEMENTREGA (ID_TB_ORDEMENTREGA, ID_TIPO, ID_CLIENTE, ID_STATUS, "
            "DTHR_EMISSAO, USER_EMISSAO, DTHR_ENTREGA, USER_ENTREGA, OBS_ENTREGA, "
            "OBS_CANCELAMENTO) values (?, 'A', ?, ?, ?, 2, ?, 3, ?, ?)",
            {codigo, cliente, status, kAgora.addDays(-1), entrega,
             obsEntrega.isNull() ? QVariant() : QVariant(obsEntrega),
             obsCancelamento.isNull() ? QVariant() : QVariant(obsCancelamento)});
        const TTabelaDocumentosOrdem t = TabelaDocumentosOrdem(origem);
        // Table and column names can't be bound as parameters, so they are put into the text. The
        // row key combines order and document: document 42 of order 1001 gets 100142, which stays
        // unique while document numbers are below 100.
        for (const auto& d : documentos)
            banco.Exec(QStringLiteral("insert into %1 (%2, ID_TB_ORDEMENTREGA, %3, ENTREGUE) "
                                      "values (?, ?, ?, ?)")
                           .arg(t.Tabela, t.Chave, t.Documento),
                       {codigo * 100 + d.first, codigo, d.first, d.second});
        return codigo;
    }
    // Packs the situation into one text: status, closing user, cancelling user, then one mark for
    // each closing and cancelling time. An open order reads "A:-:-:--", one finished by user 9
    // "F:9:-:F-", one cancelled by user 9 "C:-:9:-C". coalesce is needed because a NULL operand
    // would make the whole concatenation NULL.
    QString Situacao(qint64 codigo) {
        return banco
            .Scalar(
                "select ID_STATUS || ':' || coalesce(USER_FECHAMENTO, '-') || ':' || "
                "coalesce(USER_CANCELAMENTO, '-') || ':' || iif(DTHR_FECHAMENTO is null, "
                "'-', 'F') || iif(DTHR_CANCELAMENTO is null, '-', 'C') from "
                "TB_ORDEMENTREGA where ID_TB_ORDEMENTREGA = ?",
                {codigo})
            .toString();
    }
    teste::BancoPedidos banco{testsupport::BancoTeste::Modo::Embarcado, "EntregasTeste"};
    qint64 ultimo = 1000;
};

TEST_F(OrdemEntregaTest, ANewDeliveryOrderIsStoredWithItsDocumentInOneCommit) {
    // Both origins share TB_ORDEMENTREGA and differ in the link table and its document column, so
    // one body covers both with the names taken from t.
    for (TOrigemEntrega origem : {TOrigemEntrega::oeCondicional, TOrigemEntrega::oePedido}) {
        const TTabelaDocumentosOrdem t = TabelaDocumentosOrdem(origem);
        TEdicaoOrdemEntrega e(origem, banco.Definicao());
        // The third argument is the delivery order code, and 0 starts a new one for customer 7 and
        // document 42. Tests of stored orders do the reverse: 0, 0 and the code.
        e.Carregar(7, 42, 0, 2, kAgora);
        EXPECT_TRUE(e.Nova());
        EXPECT_EQ(banco.Scalar("select count(*) from TB_ORDEMENTREGA").toInt(), 0)
            << "nothing is stored before the save";
        QString erro;
        ASSERT_TRUE(e.Salvar("OPERADOR", erro)) << erro.toStdString();
        EXPECT_FALSE(e.Nova());
        const qint64 codigo = e.Codigo();
        ASSERT_GT(codigo, 0);
        // "AA" is status followed by type, 7 the customer, and the two 2s show that the issuing
        // user is also the default deliverer. "agora" needs both stored times to equal kAgora
        // exactly.
        EXPECT_EQ(banco
                      .Scalar("select ID_STATUS || ID_TIPO || ':' || ID_CLIENTE || ':' || "
                              "USER_EMISSAO || ':' || USER_ENTREGA || ':' || "
                              "iif(DTHR_EMISSAO = ? and DTHR_ENTREGA = ?, 'agora', 'outra') "
                              "from TB_ORDEMENTREGA where ID_TB_ORDEMENTREGA = ?",
                              {kAgora, kAgora, codigo})
                      .toString(),
                  "AA:7:2:2:agora");
        // One link row is expected, and its document starts as not delivered.
        EXPECT_EQ(banco
                      .Scalar(QStringLiteral("select list(%1 || ':' || ENTREGUE) from %2 where "
                                             "ID_TB_ORDEMENTREGA = ?")
                                  .arg(t.Documento, t.Tabela),
                              {codigo})
                      .toString(),
                  "42:N");
        // The second pass again expects an empty table before its save, so the order of the first
        // pass has to go.
        banco.Exec("delete from TB_ORDEMENTREGA");
    }
}

TEST_F(OrdemEntregaTest, ADeliveryBeforeTheIssueIsRefusedBeforeAnythingIsStored) {
    TEdicaoOrdemEntrega e(TOrigemEntrega::oeCondicional, banco.Definicao());
    e.Carregar(7, 42, 0, 2, kAgora);
    // One second early is enough to be refused. Together with the save at exactly kAgora below,
    // this pins the limit as inclusive.
    e.DefinirEntrega(kAgora.addSecs(-1));
    QString erro;
    try {
        e.Salvar("OPERADOR", erro);
        ADD_FAILURE() << "stored";
    } catch (const DbError& x) {
        // The user name given to Salvar is the start of the message, so the text is compared as a
        // whole.
        EXPECT_EQ(x.Mensagem(), "OPERADOR" + msg::kEntregaAntesEmissao);
    }
    EXPECT_EQ(banco.Scalar("select count(*) from TB_ORDEMENTREGA").toInt(), 0);
    // The same object is corrected and saved again, which shows that a refused save leaves it
    // usable and does not mark it as indeterminate.
    e.DefinirEntrega(kAgora);
    EXPECT_TRUE(e.Salvar("OPERADOR", erro)) << erro.toStdString();
}

TEST_F(OrdemEntregaTest, AnEditStoresItsFieldsAndAChangeByAnotherUserIsRefusedWithoutALock) {
    const qint64 codigo = Ordem(TOrigemEntrega::oePedido, "A", {{5, "N"}, {6, "N"}});
    TEdicaoOrdemEntrega e(TOrigemEntrega::oePedido, banco.Definicao());
    e.Carregar(0, 0, codigo, 2);
    EXPECT_FALSE(e.Nova());
    ASSERT_EQ(e.Documentos().RowCount(), 2);
    e.DefinirObservacaoEntrega("entregue na portaria");
    e.DefinirEntregador(2);
    // The first argument is a zero-based row, not a document number: row 1 is document 6, as
    // "5N,6S" confirms below.
    e.DefinirEntregue(1, true);
    QString erro;
    ASSERT_TRUE(e.Salvar("OPERADOR", erro)) << erro.toStdString();
    // The observation is typed in lower case and expected in upper case, so the save path converts
    // it. The inner select sorts the documents first to give list() a stable order.
    EXPECT_EQ(banco
                  .Scalar("select OBS_ENTREGA || ':' || USER_ENTREGA || ':' || (select "
                          "list(ID_PEDIDO || ENTREGUE) from (select ID_PEDIDO, ENTREGUE from "
                          "TB_ORDEMENTREGA_PEDIDO where ID_TB_ORDEMENTREGA = O.ID_TB_ORDEMENTREGA "
                          "order by ID_PEDIDO)) from TB_ORDEMENTREGA O where ID_TB_ORDEMENTREGA "
                          "= ?",
                          {codigo})
                  .toString(),
              "ENTREGUE NA PORTARIA:2:5N,6S");

    // Another user finishes the delivery order after this tab loaded it.
    TEdicaoOrdemEntrega antiga(TOrigemEntrega::oePedido, banco.Definicao());
    // antiga now holds status A in memory. The direct update that follows makes that copy stale
    // without antiga knowing.
    antiga.Carregar(0, 0, codigo, 2);
    banco.Exec("update TB_ORDEMENTREGA set ID_STATUS = 'F' where ID_TB_ORDEMENTREGA = ?", {codigo});
    // The edit touches a different column from the one the other user changed. It must still be
    // refused, so a check limited to the edited columns would not pass here.
    antiga.DefinirObservacaoCancelamento("outra coisa");
    // A conflict with another user comes back as false with the text in erro, while the date check
    // above throws DbError. Callers have to handle both ways.
    EXPECT_FALSE(antiga.Salvar("OPERADOR", erro));
    EXPECT_TRUE(erro.startsWith(msg::kErroConfirmar + "\r\n\r\n")) << erro.toStdString();
    EXPECT_TRUE(erro.endsWith("\r\n\r\n" + msg::kProcessoCancelado));
    // A refusal is a known outcome, so the object must not be put in the indeterminate state that
    // a lost commit causes.
    EXPECT_FALSE(antiga.Controle().FIndeterminada);
    // While the warning shows, nothing is held: another connection locks the row at once.
    platform::db::Connection outra(banco.Params());
    platform::db::TransactionOptions o = outra.DefaultTransactionOptions();
    // Without waiting, a lock left behind by the refused save makes the update below throw at once
    // instead of blocking the test.
    o.wait = false;
    outra.StartTransaction(o);
    EXPECT_NO_THROW(outra.ExecSQL(
        "update TB_ORDEMENTREGA set OBS = 'X' where ID_TB_ORDEMENTREGA = ?", {codigo}));
    outra.Rollback();
    // The coalesce gives "-" for NULL, so this proves that the refused observation was not
    // written.
    EXPECT_EQ(banco
                  .Scalar("select coalesce(OBS_CANCELAMENTO, '-') from TB_ORDEMENTREGA where "
                          "ID_TB_ORDEMENTREGA = ?",
                          {codigo})
                  .toString(),
              "-");
}

TEST_F(OrdemEntregaTest, AMissingDeliveryOrderIsNotLoaded) {
    TEdicaoOrdemEntrega e(TOrigemEntrega::oePedido, banco.Definicao());
    // Carregar itself must throw. ADD_FAILURE catches the case where it returns normally, which
    // the catch block alone would not notice.
    try {
        e.Carregar(0, 0, 99999, 2);
        ADD_FAILURE() << "loaded";
    } catch (const DbError& x) {
        EXPECT_EQ(x.Mensagem(), msg::kNaoLocalizada);
    }
}

TEST_F(OrdemEntregaTest, FinishingAndCancellingOrdersOfSalesOrders) {
    // This text is 18 characters long, but 14 without the outer spaces. Its refusal shows that the
    // spaces don't count towards the 15 characters required.
    const QString quatorze = "  12345678901234  ";
    const QString quinze = "123456789012345";
    // A row holds the stored order, the action to try and the expected result. depois uses the
    // format of Situacao(), so a refused row repeats its starting status with no user and no time.
    struct Caso {
        const char* nome;
        QString status;
        QList<QPair<int, QString>> documentos;
        QString obsEntrega, obsCancelamento;
        int acao;
        QString erro;  // empty: done
        QString depois;
    } casos[] = {
        {"finish, 14 characters",
         "A",
         {{1, "S"}},
         quatorze,
         {},
         kAcaoFinalizarOrdem,
         msg::kObservacaoEntrega,
         "A:-:-:--"},
        {"finish, 15 characters", "A", {{1, "S"}}, quinze, {}, kAcaoFinalizarOrdem, {}, "F:9:-:F-"},
        {"finish, one not delivered",
         "A",
         {{1, "S"}, {2, "N"}},
         quinze,
         {},
         kAcaoFinalizarOrdem,
         msg::kPedidoNaoEntregue,
         "A:-:-:--"},
        {"cancel, one delivered",
         "A",
         {{1, "S"}, {2, "N"}},
         {},
         quinze,
         kAcaoCancelarOrdem,
         msg::kPedidoEntregue,
         "A:-:-:--"},
        {"cancel, none delivered", "A", {{1, "N"}}, {}, quinze, kAcaoCancelarOrdem, {}, "C:-:9:-C"},
        {"cancel, 14 characters",
         "A",
         {{1, "N"}},
         {},
         quatorze,
         kAcaoCancelarOrdem,
         msg::kMotivoCancelamento,
         "A:-:-:--"},
        {"cancel a finished one",
         "F",
         {{1, "N"}},
         {},
         quinze,
         kAcaoCancelarOrdem,
         msg::kNaoAberta,
         "F:-:-:--"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 codigo = Ordem(TOrigemEntrega::oePedido, c.status, c.documentos, c.obsEntrega,
                                    c.obsCancelamento);
        // The check alone changes nothing.
        if (c.erro.isEmpty()) {
            // With true the call stops after the checks and returns 1. With false it goes on to
            // the update and returns 0 when it is done.
            EXPECT_EQ(AlterarSituacaoOrdemEntrega(banco.Definicao(), 9, c.acao, true, codigo), 1);
        }
        // For rows that should succeed, this proves the check wrote nothing. For the others it
        // confirms the starting state.
        EXPECT_EQ(Situacao(codigo), c.status + ":-:-:--");
        // Both outcomes are covered: a call that returns although a refusal was expected fails on
        // isEmpty(), and an unexpected refusal fails on the message comparison.
        try {
            EXPECT_EQ(AlterarSituacaoOrdemEntrega(banco.Definicao(), 9, c.acao, false, codigo), 0);
            EXPECT_TRUE(c.erro.isEmpty());
        } catch (const EErro& x) {
            EXPECT_EQ(x.Mensagem(), c.erro);
        }
        EXPECT_EQ(Situacao(codigo), c.depois);
    }
    // A code with no row gets the same message as an order that is not open, even when just the
    // check is asked for.
    try {
        AlterarSituacaoOrdemEntrega(banco.Definicao(), 9, kAcaoFinalizarOrdem, true, 424242);
        ADD_FAILURE() << "an absent order passed";
    } catch (const EErro& x) {
        EXPECT_EQ(x.Mensagem(), msg::kNaoAberta);
    }
}

TEST_F(OrdemEntregaTest, AChangeBetweenTheCheckAndTheUpdateIsRefused) {
    const QString quinze = "123456789012345";
    // Another user finishes it, or marks a document not delivered, or clears the observation.
    const char* mudancas[] = {
        "update TB_ORDEMENTREGA set ID_STATUS = 'F' where ID_TB_ORDEMENTREGA = ?",
        "update TB_ORDEMENTREGA_PEDIDO set ENTREGUE = 'N' where ID_TB_ORDEMENTREGA = ?",
        "update TB_ORDEMENTREGA set OBS_ENTREGA = 'CURTA' where ID_TB_ORDEMENTREGA = ?",
    };
    for (const char* mudanca : mudancas) {
        SCOPED_TRACE(mudanca);
        const qint64 codigo = Ordem(TOrigemEntrega::oePedido, "A", {{1, "S"}}, quinze);
        // The change goes through its own connection, and so outside the transaction of the call
        // under test. The lambda captures codigo and mudanca by reference, which is valid only
        // within this pass.
        DefinirAntesDeAtualizarOrdemEntrega([&] {
            platform::db::Connection outra(banco.Params());
            outra.ExecSQL(QString::fromLatin1(mudanca), {codigo});
        });
        try {
            AlterarSituacaoOrdemEntrega(banco.Definicao(), 9, kAcaoFinalizarOrdem, false, codigo);
            ADD_FAILURE() << "finished";
        } catch (const EErro& x) {
            // Whichever condition broke, the answer is the general "changed" message and not the
            // message of that particular check.
            EXPECT_EQ(x.Mensagem(), msg::kOrdemAlterada);
        }
        // The hook stays set until it is replaced. Left in place, it would refer to variables of a
        // finished pass.
        DefinirAntesDeAtualizarOrdemEntrega({});
        // The status can't be used as evidence here, because the first change sets it to F itself.
        // A closing time would come from the call under test alone.
        EXPECT_EQ(banco
                      .Scalar("select count(*) from TB_ORDEMENTREGA where ID_TB_ORDEMENTREGA = "
                              "? and DTHR_FECHAMENTO is not null",
                              {codigo})
                      .toInt(),
                  0);
    }
}

TEST_F(OrdemEntregaTest, FinishingAndCancellingOrdersOfConsignments) {
    const QString quinze = "123456789012345";
    // Orders of consignments go through two separate functions with no check-only mode, and
    // cancelar chooses between them. They throw DbError where the sales order function throws
    // EErro, and have their own texts for some refusals.
    struct Caso {
        const char* nome;
        QString status;
        QList<QPair<int, QString>> documentos;
        QString obsEntrega, obsCancelamento;
        bool cancelar;
        QString erro;
        QString depois;
    } casos[] = {
        {"finish", "A", {{42, "S"}}, quinze, {}, false, {}, "F:9:-:F-"},
        {"finish, 14 characters",
         "A",
         {{42, "S"}},
         " 12345678901234 ",
         {},
         false,
         msg::kObservacaoEntrega,
         "A:-:-:--"},
        {"finish, one not delivered",
         "A",
         {{42, "S"}, {43, "N"}},
         quinze,
         {},
         false,
         msg::kCondicionalNaoEntregue,
         "A:-:-:--"},
        {"cancel", "A", {{42, "N"}}, {}, quinze, true, {}, "C:-:9:-C"},
        {"cancel, one delivered",
         "A",
         {{42, "S"}},
         {},
         quinze,
         true,
         msg::kCondicionalEntregue,
         "A:-:-:--"},
        {"cancel, no reason", "A", {{42, "N"}}, {}, {}, true, msg::kMotivoCancelamento, "A:-:-:--"},
        {"cancel a cancelled one",
         "C",
         {{42, "N"}},
         {},
         quinze,
         true,
         msg::kPrecisaEstarAberta,
         "C:-:-:--"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 codigo = Ordem(TOrigemEntrega::oeCondicional, c.status, c.documentos,
                                    c.obsEntrega, c.obsCancelamento);
        try {
            if (c.cancelar)
                CancelarOrdemEntregaCondicional(9, codigo, banco.Definicao());
            else
                FinalizarOrdemEntregaCondicional(9, codigo, banco.Definicao());
            EXPECT_TRUE(c.erro.isEmpty());
        } catch (const DbError& x) {
            EXPECT_EQ(x.Mensagem(), c.erro);
        }
        EXPECT_EQ(Situacao(codigo), c.depois);
    }
}

TEST_F(OrdemEntregaTest, AConsignmentDeliveryOrderLockedElsewhereFailsAtOnce) {
    // The document is not delivered and the reason has 15 characters, so the lock is the one thing
    // that can stop the cancelling.
    const qint64 codigo =
        Ordem(TOrigemEntrega::oeCondicional, "A", {{42, "N"}}, {}, "123456789012345");
    platform::db::Connection outra(banco.Params());
    platform::db::TransactionOptions o = outra.DefaultTransactionOptions();
    o.wait = false;
    outra.StartTransaction(o);
    // The uncommitted update keeps the row locked until the rollback.
    outra.ExecSQL("update TB_ORDEMENTREGA set OBS = 'X' where ID_TB_ORDEMENTREGA = ?", {codigo});
    // The lock is released by this same thread further down, so a call that waited for it without
    // a limit would hang the test.
    EXPECT_THROW(CancelarOrdemEntregaCondicional(9, codigo, banco.Definicao()), DbError);
    outra.Rollback();
    EXPECT_EQ(Situacao(codigo), "A:-:-:--");
    // The same call succeeds once the lock is gone, so the earlier failure came from the lock and
    // not from the checks.
    CancelarOrdemEntregaCondicional(9, codigo, banco.Definicao());
    EXPECT_EQ(Situacao(codigo), "C:-:9:-C");
}

TEST_F(OrdemEntregaTest, TheDeliveryListTakesWholeDeliveryDaysAndOneCustomerOrAll) {
    // The orders below are issued on 3 May, outside every period queried, so a filter on the issue
    // date would find nothing.
    const QDate dia(2026, 5, 10);
    Ordem(TOrigemEntrega::oePedido, "A", {{1, "N"}, {2, "N"}}, "OBS", {}, 7,
          QDateTime(dia, QTime(0, 0)));
    // The fraction of 900 ms catches an upper limit written as 23:59:59, which would lose this
    // order. The next one, at midnight of the following day, catches a limit that includes one
    // moment too many.
    Ordem(TOrigemEntrega::oePedido, "C", {{3, "N"}}, {}, "MOTIVO", 8,
          QDateTime(dia, QTime(23, 59, 59, 900)));
    Ordem(TOrigemEntrega::oePedido, "F", {{4, "S"}}, {}, {}, 7,
          QDateTime(dia.addDays(1), QTime(0, 0)));
    Ordem(TOrigemEntrega::oePedido, "A", {{5, "N"}}, {}, {}, 7,
          QDateTime(dia.addDays(-1), QTime(23, 59, 59)));
    // This order lies inside the day but belongs to the other origin, so it must stay out of the
    // sales order lists.
    Ordem(TOrigemEntrega::oeCondicional, "A", {{42, "N"}}, {}, {}, 7, QDateTime(dia, QTime(9, 0)));

    TConsultaRelacaoEntregasFireDAC consulta(banco.Definicao());
    // The list has one item per document, so an order with two documents gives two entries. Both
    // observations are appended to the text, which shows either of them.
    auto linhas = [&](TOrigemEntrega origem, QDate inicio, QDate fim, int cliente) {
        QVector<TItemRelacaoEntregas> itens;
        ConsultarRelacaoEntregas(consulta, {origem, inicio, fim, cliente}, itens);
        QStringList t;
        for (const auto& i : itens)
            t << QString::number(i.Documento) + ":" + i.Situacao + ":" + i.Cliente + ":" +
                     i.Observacao + i.ObservacaoCancelamento;
        // Sorting the finished texts keeps the comparison independent of the row order of the
        // query.
        t.sort();
        return t.join(" | ");
    };
    // The issue (the day before) does not count; the delivery day does, whole.
    EXPECT_EQ(linhas(TOrigemEntrega::oePedido, dia, dia, -1),
              "1:ABERTA:CLIENTE SETE:OBS | 2:ABERTA:CLIENTE SETE:OBS | "
              "3:CANCELADA:CLIENTE OITO:MOTIVO");
    // Customer 7 drops document 3 of customer 8, and the longer period brings in document 4,
    // delivered at the first moment of 11 May.
    EXPECT_EQ(linhas(TOrigemEntrega::oePedido, dia, dia.addDays(1), 7),
              "1:ABERTA:CLIENTE SETE:OBS | 2:ABERTA:CLIENTE SETE:OBS | 4:FECHADA:CLIENTE SETE:");
    EXPECT_EQ(linhas(TOrigemEntrega::oeCondicional, dia, dia, -1), "42:ABERTA:CLIENTE SETE:");

    // The last row is a valid period without deliveries: an empty result is reported as an error,
    // not as an empty list.
    struct Recusa {
        QDate inicio, fim;
        QString texto;
    } recusas[] = {
        {QDate(), dia, msg::kInformeDatas},
        {dia, QDate(), msg::kInformeDatas},
        {dia, dia.addDays(-1), msg::kDataFinal},
        {dia.addDays(5), dia.addDays(6), msg::kNenhumaEntrega},
    };
    for (const Recusa& r : recusas) {
        QVector<TItemRelacaoEntregas> itens;
        try {
            ConsultarRelacaoEntregas(consulta, {TOrigemEntrega::oePedido, r.inicio, r.fim, -1},
                                     itens);
            ADD_FAILURE() << "listed";
        } catch (const EErro& x) {
            EXPECT_EQ(x.Mensagem(), r.texto);
        }
    }
}

TEST(OrdemEntregaServidorTest, LostCommitsDisableTheSaveAndReportTheSituationChange) {
    // GTEST_SKIP returns from the test, so nothing below runs without a server.
    if (!testsupport::BancoTeste::ServidorDisponivel())
        GTEST_SKIP() << "needs the Firebird server (BO_TEST_FB_*) to cut a TCP link";
    teste::BancoPedidos banco(testsupport::BancoTeste::Modo::Servidor, "EntregasServidor");
    banco.Cliente(7, "CLIENTE");
    banco.Usuario(2, "OPERADOR");

    EXPECT_TRUE(testsupport::GravacaoForcada(banco.Params()));
    testsupport::RelayTcp relay(banco.Params().port);
    // via differs from the direct parameters in the port alone. The code under test goes through
    // the relay, while banco keeps its direct connection.
    platform::db::ConnectionParams via = banco.Params();
    via.port = relay.Porta();
    teste::RegistrarDefinicao("EntregasRelay", via);
    TEdicaoOrdemEntrega e(TOrigemEntrega::oePedido, "EntregasRelay");
    e.Carregar(7, 5, 0, 2, kAgora);
    // The relay is armed just before the commit, so loading and inserting still pass through it
    // and the answer to the commit is what gets lost.
    DefinirAntesDeConfirmarOrdemEntrega([&relay] { relay.Armar(); });
    QString erro;
    try {
        e.Salvar("OPERADOR", erro);
        ADD_FAILURE() << "reported as stored";
    } catch (const DbError& x) {
        // The commit may or may not have reached the server, so the message must claim neither
        // success nor failure.
        EXPECT_EQ(x.Mensagem(), msg::kGravacaoIndeterminada);
    }
    // The hook holds a reference to relay and would otherwise also fire in later saves.
    DefinirAntesDeConfirmarOrdemEntrega({});
    EXPECT_TRUE(relay.Cortou());
    EXPECT_TRUE(e.Controle().FIndeterminada);
    // Saving stays disabled: the next call does nothing.
    try {
        EXPECT_FALSE(e.Salvar("OPERADOR", erro));
    } catch (const DbError& x) {
        EXPECT_EQ(x.Mensagem(), msg::kGravacaoIndeterminada);
    }

    const qint64 codigo = 77;
    // The order has no documents and an observation of exactly 15 characters, so finishing it
    // passes the checks and reaches the commit.
    banco.Exec(
        "insert into TB_ORDEMENTREGA (ID_TB_ORDEMENTREGA, ID_CLIENTE, ID_STATUS, OBS_ENTREGA) "
        "values (?, 7, 'A', '123456789012345')",
        {codigo});
    // The first link has already been cut, so the second half uses a new relay under a definition
    // name of its own.
    testsupport::RelayTcp relay2(banco.Params().port);
    via.port = relay2.Porta();
    teste::RegistrarDefinicao("EntregasRelay2", via);
    DefinirAntesDeConfirmarOrdemEntrega([&relay2] { relay2.Armar(); });
    // The situation change reports a lost commit through its result, 2, where Salvar throws. The
    // other results are 0 for done and 1 for a passed check.
    EXPECT_EQ(AlterarSituacaoOrdemEntrega("EntregasRelay2", 2, kAcaoFinalizarOrdem, false, codigo),
              2);
    DefinirAntesDeConfirmarOrdemEntrega({});
    EXPECT_TRUE(relay2.Cortou());
}

}  // namespace
}  // namespace sales
