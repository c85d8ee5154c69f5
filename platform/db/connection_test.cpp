/*
 * Exercises connections against real Firebird databases: lock conflicts, table reservations, typed
 * errors, generators, transaction serials, pooling and named definitions, then the texts of failed
 * attachments and the address forms. The ConnectionTest cases run once per backend and start from
 * a freshly made lock_t holding the single row (1, 0). The later plain tests build their own
 * ConnectionParams, because they need attachments that fail or no attachment at all. Most lock
 * tests drive two connections from one thread, so they depend on transactions that do not wait.
 */
#include "platform/db/connection.h"

#include "platform/db/connection_definitions.h"
#include "platform/db/database_admin.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/test_databases.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <thread>
#include <vector>

namespace platform::db {
namespace {

class ConnectionTest : public testing::BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so this one has to stop by
        // itself before it connects.
        if (IsSkipped())
            return;
        Connection setup(params);
        setup.ExecSQL("recreate table lock_t (id integer not null primary key, v integer)");
        setup.ExecSQL("insert into lock_t (id, v) values (1, 0)");
    }
    // With both connections on one thread, a writer that waited would block the very code that
    // should release the lock; failing at once keeps the tests from hanging.
    static TransactionOptions NoWait() {
        TransactionOptions o;
        o.wait = false;
        return o;
    }
    // The engine's number for the attachment in use: the same number on two Connection objects
    // means that the pool handed the attachment on.
    static qint64 AttachmentId(Connection& c) {
        return c.ExecScalar("select current_connection from rdb$database").toLongLong();
    }
};

TEST_P(ConnectionTest, SecondNowaitWriterOnOneRowFailsAtOnceWithLockConflict) {
    Connection first(params), second(params);
    first.StartTransaction(NoWait());
    // Both transactions are open before either one writes, so the second update meets an
    // uncommitted change and not a finished one.
    second.StartTransaction(NoWait());
    EXPECT_EQ(first.ExecSQL("update lock_t set v = 1 where id = 1"), 1);
    try {
        second.ExecSQL("update lock_t set v = 2 where id = 1");
        ADD_FAILURE() << "second writer was not refused";
    } catch (const LockConflictError& e) {
        EXPECT_NE(e.GdsCode(), 0);
        EXPECT_NE(e.SqlCode(), 0);
        EXPECT_FALSE(e.Mensagem().isEmpty());
    }
    // Ends the refused transaction first, so that the last select runs in a new one and sees the
    // committed 1.
    second.Rollback();
    first.Commit();
    EXPECT_EQ(second.ExecScalar("select v from lock_t where id = 1").toInt(), 1);
}

TEST_P(ConnectionTest, TableReservedForWriteKeepsOtherWritersOut) {
    Connection owner(params), other(params);
    TransactionOptions reserve = NoWait();
    reserve.reservations.append({"lock_t", true, true});
    owner.StartTransaction(reserve);
    other.StartTransaction(NoWait());
    // The owner has written nothing yet; the reservation alone has to refuse this update.
    EXPECT_THROW(other.ExecSQL("update lock_t set v = 5 where id = 1"), LockConflictError);
    other.Rollback();
    owner.ExecSQL("update lock_t set v = 6 where id = 1");
    owner.Commit();
}

// A commit lets go of the reservation: the next writer reserves the table at once and sees
// the committed row.
TEST_P(ConnectionTest, CommitEndsTheReservationWithTheWrites) {
    Connection owner(params), next(params);
    TransactionOptions reserve = NoWait();
    reserve.reservations.append({"lock_t", true, true});
    owner.StartTransaction(reserve);
    owner.ExecSQL("insert into lock_t (id, v) values (2, 7)");
    owner.Commit();
    EXPECT_FALSE(owner.InTransaction());
    next.StartTransaction(reserve);
    EXPECT_EQ(next.ExecScalar("select v from lock_t where id = 2").toInt(), 7);
    next.ExecSQL("update lock_t set v = 8 where id = 2");
    next.Commit();
    // The owner has no transaction open, so this select runs in its own and sees what the other
    // connection just committed.
    EXPECT_EQ(owner.ExecScalar("select v from lock_t where id = 2").toInt(), 8);
}

// Numbers taken as the highest plus one under a table reserved for writing: connections
// numbering at once never take the same number, since each waits for the table and then reads
// what the one before committed. In the engine's shared mode a writer let in too early reads a
// stale highest number now and then, so several writers number many times over.
TEST_P(ConnectionTest, HighestPlusOneUnderAReservedTableGivesEveryWriterItsOwnNumber) {
    Connection(params).ExecSQL("recreate table numero_t (id integer not null primary key)");
    TransactionOptions reserva;
    // Read committed lets max(id) see rows committed after this transaction began, which a number
    // taken after waiting for the table relies on.
    reserva.isolation = Isolation::ReadCommitted;
    reserva.wait = true;
    // Bounds the wait, so a table that is never released ends as an error in falhas and not as a
    // hanging test.
    reserva.lockTimeoutSeconds = 30;
    reserva.reservations.append({"numero_t", true, true});
    constexpr int kConexoes = 2;
    constexpr int kPorConexao = 200;
    // One slot per thread, so the writers need no lock; the slots are read only after the joins.
    QString falhas[kConexoes];
    auto numerar = [&](int lado) {
        // An exception that left the thread function would end the whole process, so the database
        // error is kept as text and checked on the main thread.
        try {
            Connection c(params);
            for (int i = 0; i < kPorConexao; ++i) {
                c.StartTransaction(reserva);
                // On the empty table max(id) is null, so coalesce makes the first number 0 + 1 =
                // 1. The read and the insert share one transaction: committing between them would
                // free the table while the number is still unused.
                const int n = c.ExecScalar("select coalesce(max(id), 0) + 1 from numero_t").toInt();
                c.ExecSQL("insert into numero_t (id) values (?)", {n});
                c.Commit();
            }
        } catch (const DbError& e) {
            falhas[lado] = e.Mensagem();
        }
    };
    std::vector<std::thread> escritores;
    for (int lado = 0; lado < kConexoes; ++lado)
        escritores.emplace_back(numerar, lado);
    for (auto& t : escritores)
        t.join();
    for (const QString& f : falhas)
        EXPECT_TRUE(f.isEmpty()) << f.toStdString();
    // Two writers of 200 rows each must leave 400. A repeated number would break the primary key
    // and show up in falhas above.
    EXPECT_EQ(Connection(params).ExecScalar("select count(*) from numero_t").toInt(),
              kConexoes * kPorConexao);
}

TEST_P(ConnectionTest, ConstraintViolationsAreTyped) {
    Connection c(params);
    // The child comes first: a foreign key still standing from an earlier run would keep parent_t
    // from being dropped and made again.
    c.ExecSQL("recreate table child_t (id integer not null primary key, parent_id integer)");
    c.ExecSQL("recreate table parent_t (id integer not null primary key)");
    c.ExecSQL(
        "alter table child_t add constraint fk_child foreign key (parent_id) "
        "references parent_t (id)");
    c.ExecSQL("insert into parent_t (id) values (1)");
    EXPECT_THROW(c.ExecSQL("insert into parent_t (id) values (?)", {1}), UniqueViolationError);
    // No parent has id 99. The parameter is named here and a question mark above, so both forms
    // get used.
    EXPECT_THROW(c.ExecSQL("insert into child_t (id, parent_id) values (1, :p)", {99}),
                 ForeignKeyViolationError);
    // The refused insert ran outside an explicit transaction and must leave no row behind.
    EXPECT_EQ(c.ExecScalar("select count(*) from child_t").toInt(), 0);
}

TEST_P(ConnectionTest, GeneratorsGiveConsecutiveValues) {
    Connection c(params);
    c.ExecSQL("recreate sequence gen_test");
    // The calls move one generator whatever the case of its name: 1, then 1 + 10 = 11, and an
    // increment of 0 reads 11 again without moving it.
    EXPECT_EQ(c.GenId("GEN_TEST"), 1);
    EXPECT_EQ(c.GenId("gen_test", 10), 11);
    EXPECT_EQ(c.GenId("gen_test", 0), 11);
    // A name that is not a plain identifier is refused as misuse, so the text after the semicolon
    // must never run.
    EXPECT_THROW(c.GenId("gen_test; drop table lock_t"), UsageError);
}

TEST_P(ConnectionTest, CloseRollsBackAnOpenTransaction) {
    Connection c(params);
    c.StartTransaction();
    c.ExecSQL("insert into lock_t (id, v) values (2, 0)");
    EXPECT_TRUE(c.InTransaction());
    c.Close();
    Connection other(params);
    // Only the row from SetUp is left; counting on another connection shows what was committed.
    EXPECT_EQ(other.ExecScalar("select count(*) from lock_t").toInt(), 1);
}

// What a caller keeps of one transaction is told apart from the next by its serial, also on
// two connections and after a rollback.
TEST_P(ConnectionTest, EveryTransactionHasItsOwnSerial) {
    Connection a(params);
    Connection b(params);
    EXPECT_EQ(a.TransactionSerial(), 0u);
    a.StartTransaction();
    const quint64 primeira = a.TransactionSerial();
    EXPECT_NE(primeira, 0u);
    a.ExecSQL("update lock_t set v = 1 where id = 1");
    EXPECT_EQ(a.TransactionSerial(), primeira) << "statements keep the transaction's serial";
    b.StartTransaction();
    // Here a's transaction is still open, so the serials must differ across connections and not
    // just along one.
    EXPECT_NE(b.TransactionSerial(), primeira);
    b.Rollback();
    a.Rollback();
    EXPECT_EQ(a.TransactionSerial(), 0u);
    a.StartTransaction();
    EXPECT_NE(a.TransactionSerial(), primeira);
    a.Commit();
}

TEST_P(ConnectionTest, PoolGivesBackIdleAttachmentsOnly) {
    // Starts from an empty pool, so an attachment seen again later can only be the one closed in
    // the block below.
    ClearConnectionPool();
    qint64 firstId;
    {
        Connection c(params);
        firstId = AttachmentId(c);
    }  // closed with no transaction open: pooled
    Connection again(params);
    EXPECT_EQ(AttachmentId(again), firstId);

    again.StartTransaction();
    again.Close();  // closed with a transaction open: not pooled
    Connection third(params);
    const qint64 thirdId = AttachmentId(third);
    EXPECT_NE(thirdId, firstId);
    // Closed idle, so this attachment goes to the pool; without that, the clearing below would
    // have nothing to prove.
    third.Close();

    ClearConnectionPool();
    Connection fourth(params);
    EXPECT_NE(AttachmentId(fourth), thirdId);
}

TEST_P(ConnectionTest, NamedDefinitionIsReadWhenTheConnectionOpens) {
    auto& defs = ConnectionDefinitions::Global();
    defs.Add("Test_Def", {{"DriverID", "FB"},
                          {"Server", params.server},
                          {"Port", QString::number(params.Embedded() ? 3050 : 1)},
                          {"Database", params.database},
                          {"User_Name", params.user},
                          {"Password", params.password},
                          {"CharacterSet", "ISO8859_1"}});
    // The case differs from the name given to Add on purpose, since names match without regard to
    // it.
    Connection c("test_def");
    if (!params.Embedded()) {
        EXPECT_THROW(c.Open(), ConnectionFailedError);
        // Changes the port alone and keeps the other parameters. The same Connection object then
        // has to attach, which shows that it reads the definition again at each attempt to open.
        defs.SetParams("Test_Def", {{"Port", QString::number(params.port)}});
    }
    EXPECT_EQ(c.ExecScalar("select count(*) from lock_t").toInt(), 1);
    EXPECT_EQ(c.Params().ConnectionText(), params.ConnectionText());
    // The registry is shared by the whole process, so the definition is removed before other tests
    // run.
    defs.Close();
}

// The lambda uses the backend's name as the suffix of each test name, so a failure shows which
// backend it came from.
INSTANTIATE_TEST_SUITE_P(Backend, ConnectionTest, ::testing::Values("embedded", "tcp"),
                         [](const auto& info) { return std::string(info.param); });

TEST(ConnectionFailure, WrongPasswordSaysSoAndNamesTheServerNotThePasswordNorThePath) {
    QString reason;
    auto server = testing::ServerDatabase(&reason);
    if (!server)
        GTEST_SKIP() << reason.toStdString();
    ConnectionParams p = *server;
    // The prefix makes the password wrong whatever the real one is, and gives a fixed marker to
    // search for in the messages.
    p.password = "Wr0ngSecret-" + p.password;
    try {
        Connection(p).Open();
        ADD_FAILURE() << "attached with a wrong password";
    } catch (const ConnectionFailedError& e) {
        // Only the start is compared, because a port other than 3050 adds its number after the
        // server name.
        EXPECT_TRUE(e.Mensagem().startsWith(QString("Servidor \"%1\"").arg(p.server)))
            << e.Mensagem().toStdString();
        EXPECT_TRUE(e.Mensagem().contains("O usuário ou a senha do banco de dados não conferem."))
            << e.Mensagem().toStdString();
        EXPECT_FALSE(e.Mensagem().contains(p.database)) << e.Mensagem().toStdString();
        EXPECT_FALSE(e.Mensagem().contains("Wr0ngSecret")) << e.Mensagem().toStdString();
        EXPECT_FALSE(e.Detalhe().contains("Wr0ngSecret")) << e.Detalhe().toStdString();
    }
}

TEST(ConnectionFailure, UnreachableServerSaysSoWithTheServerAndPort) {
    ConnectionParams p;
    p.server = "127.0.0.1";
    p.port = 1;  // nothing listens there
    p.database = "/nowhere/x.fdb";
    p.user = "SYSDBA";
    p.password = "NotShown-123";
    try {
        Connection(p).Open();
        ADD_FAILURE() << "attached to nothing";
    } catch (const ConnectionFailedError& e) {
        // The whole text is compared, including the port, which appears because it is not 3050.
        EXPECT_EQ(e.Mensagem(),
                  "Servidor \"127.0.0.1\" (porta 1): O servidor não respondeu. Verifique se o "
                  "servidor Firebird está em execução e se o endereço e a porta estão corretos.");
        EXPECT_FALSE(e.Detalhe().contains("NotShown")) << e.Detalhe().toStdString();
    }
}

// An embedded file that cannot be opened: the reason in Portuguese, without the path or
// Firebird's English text, which stays in the detail for the log.
TEST(ConnectionFailure, EmbeddedFileThatCannotBeOpenedSaysWhyWithoutThePath) {
    QTemporaryDir dir;
    QFile garbage(dir.filePath("garbage.fdb"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // The file exists and can be read but has no Firebird header, so the format reason is expected
    // and not the missing file one.
    garbage.write(QByteArray(32768, 'x'));
    garbage.close();
    struct Case {
        QString file;
        QString reason;
    } cases[] = {
        {dir.filePath("missing.fdb"), "O arquivo do banco de dados não foi encontrado."},
        {dir.filePath("no/folder/x.fdb"), "O arquivo do banco de dados não foi encontrado."},
        {garbage.fileName(), "O arquivo informado não é um banco de dados Firebird."},
    };
    for (const Case& c : cases) {
        // The server stays empty, which selects the embedded engine and leaves the server prefix
        // out of the message.
        ConnectionParams p;
        p.database = c.file;
        p.user = "SYSDBA";
        try {
            Connection(p).Open();
            ADD_FAILURE() << "opened " << c.file.toStdString();
        } catch (const ConnectionFailedError& e) {
            EXPECT_EQ(e.Mensagem(), c.reason) << e.Detalhe().toStdString();
            EXPECT_FALSE(e.Mensagem().contains(dir.path()));
            EXPECT_TRUE(e.Detalhe().contains(c.file)) << e.Detalhe().toStdString();
        }
    }
}

TEST(ConnectionParamsText, FollowsTheFirebirdAddressForms) {
    ConnectionParams p;
    p.server = "srv";
    p.database = "C:/dados/DADOS.FDB";
    EXPECT_EQ(p.ConnectionText(), "srv:C:/dados/DADOS.FDB");
    p.port = 3051;
    EXPECT_EQ(p.ConnectionText(), "srv/3051:C:/dados/DADOS.FDB");
    // Without a server the address is the path alone; the port is still 3051 and must be ignored.
    p.server.clear();
    p.database = "/abs/DADOS.FDB";
    EXPECT_EQ(p.ConnectionText(), "/abs/DADOS.FDB");
    p.database = "DADOS.FDB";
    // The program folder differs between machines, so only the two ends of the resolved path are
    // checked.
    EXPECT_TRUE(p.ResolvedDatabase().endsWith("/DADOS.FDB"));
    EXPECT_TRUE(p.ResolvedDatabase().startsWith('/'));
}

}  // namespace
}  // namespace platform::db
