/*
 * Runs short SQL scripts through the runner against an embedded database and judges each run by
 * the rows it leaves, the errors it counts and the console messages it sends. The fixture gives
 * each of its tests a new connection, an empty table and a runner whose console callback collects
 * messages with their kind. Tests then set the stop and transaction options before running a text,
 * a file or a list of named scripts. The last two tests need no database and check byte decoding
 * and splitting alone.
 */
#include "platform/db/script_runner.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/test_databases.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace platform::db {
namespace {

class ScriptRunnerTest : public ::testing::Test {
protected:
    // RECREATE drops a table left by an earlier test, so row counts start from zero. The callback
    // is set before a script runs, because the tests count messages from the first statement on.
    void SetUp() override {
        conn = std::make_unique<Connection>(testing::EmbeddedDatabase());
        conn->ExecSQL("recreate table script_t (id integer not null primary key, s varchar(20))");
        runner = std::make_unique<ScriptRunner>(*conn);
        runner->onConsolePut = [this](const QString& m, ScriptMessageKind k) {
            messages.append({m, k});
        };
    }
    int Rows() { return conn->ExecScalar("select count(*) from script_t").toInt(); }
    // Filters by kind but keeps the order of arrival, so the size tells how many messages of that
    // kind were sent.
    QStringList OfKind(ScriptMessageKind kind) const {
        QStringList out;
        for (const auto& [m, k] : messages)
            if (k == kind)
                out.append(m);
        return out;
    }
    // The runner keeps a reference to the connection. Members are destroyed in reverse order, so
    // declaring conn first lets runner go before the connection it refers to.
    std::unique_ptr<Connection> conn;
    std::unique_ptr<ScriptRunner> runner;
    QList<QPair<QString, ScriptMessageKind>> messages;
};

const char* kFailingScript =
    "insert into script_t (id, s) values (1, 'a;b');\n"
    "insert into no_such_table values (2);\n"
    "insert into script_t (id, s) values (3, 'c');\n";

TEST_F(ScriptRunnerTest, StopsAtTheFirstError) {
    runner->SetStopOnError(true);
    EXPECT_FALSE(runner->ExecuteText(kFailingScript));
    EXPECT_EQ(Rows(), 1);
    ASSERT_EQ(runner->ErrorCount(), 1);
    EXPECT_TRUE(runner->Errors()[0].contains("linha 2")) << runner->Errors()[0].toStdString();
    // Two commands for one inserted row: the failing statement is also reported as a command, in
    // addition to its error. The third statement is not reported at all.
    EXPECT_EQ(OfKind(ScriptMessageKind::Command).size(), 2);
    EXPECT_EQ(OfKind(ScriptMessageKind::Error).size(), 1);
}

TEST_F(ScriptRunnerTest, GoesOnAndReportsEachError) {
    runner->SetStopOnError(false);
    EXPECT_FALSE(
        runner->ExecuteText(QString(kFailingScript) + "insert into script_t values (1, 'dup');"));
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(runner->ErrorCount(), 2);
    EXPECT_TRUE(runner->Errors()[1].contains("linha 4")) << runner->Errors()[1].toStdString();
}

TEST_F(ScriptRunnerTest, RefusesCommitInsideTheCallersTransaction) {
    conn->StartTransaction();
    runner->SetStopOnError(true);
    runner->SetRefuseTransactionControl(true);
    EXPECT_FALSE(
        runner->ExecuteText("insert into script_t values (1, 'x');\ncommit;\n"
                            "insert into script_t values (2, 'y');"));
    ASSERT_EQ(runner->ErrorCount(), 1);
    EXPECT_EQ(runner->Errors()[0],
              QString::fromUtf8("O script não pode encerrar a transação da atualização "
                                "(COMMIT/ROLLBACK na linha 2)."));
    EXPECT_TRUE(conn->InTransaction());
    conn->Rollback();
    EXPECT_EQ(Rows(), 0);
}

// Inside the procedure body, semicolons must not split and names such as :p_s must reach the
// server as variables, not become statement parameters. The value 'Ação' comes back with the '!'
// the body adds, so the accents survive the whole path from file to row.
TEST_F(ScriptRunnerTest, RunsPsqlBodiesUnderSetTermAndIgnoresIsqlSettings) {
    QTemporaryDir dir;
    const QString path = dir.filePath("UP0001.SQL");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        QString::fromUtf8("SET SQL DIALECT 3;\nSET NAMES ISO8859_1;\nSET AUTODDL ON;\n"
                          "/* a procedure with :variables */\n"
                          "SET TERM ^ ;\n"
                          "CREATE OR ALTER PROCEDURE add_row (p_id INTEGER, p_s VARCHAR(20)) AS\n"
                          "DECLARE v VARCHAR(20);\nBEGIN\n  v = :p_s || '!';\n"
                          "  INSERT INTO script_t (id, s) VALUES (:p_id, :v);\nEND^\n"
                          "SET TERM ; ^\n"
                          "EXECUTE PROCEDURE add_row(7, 'Ação');\n")
            .toUtf8());
    // Closing flushes the buffered bytes to disk; the runner opens the file by its path and could
    // otherwise read an incomplete script.
    f.close();
    EXPECT_TRUE(runner->ExecuteFile(path)) << runner->Errors().join("\n").toStdString();
    EXPECT_EQ(conn->ExecScalar("select s from script_t where id = 7").toString(),
              QString::fromUtf8("Ação!"));
    // The three echoes are the DIALECT, NAMES and AUTODDL settings. Both SET TERM lines are
    // consumed while splitting and give no message, so only CREATE and EXECUTE count as commands.
    EXPECT_EQ(OfKind(ScriptMessageKind::Echo).size(), 3);
    EXPECT_EQ(OfKind(ScriptMessageKind::Command).size(), 2);
    // SetUp recreates only script_t, so the procedure has to be removed here.
    conn->ExecSQL("drop procedure add_row");
}

TEST_F(ScriptRunnerTest, RefusesConnectAndCreateDatabase) {
    runner->SetStopOnError(false);
    EXPECT_FALSE(runner->ExecuteText("connect 'x.fdb';\ncreate database 'y.fdb';"));
    EXPECT_EQ(runner->ErrorCount(), 2);
}

// A file that can't be read is a counted error and a false result, not an exception passed to the
// caller.
TEST_F(ScriptRunnerTest, MissingFileIsAnError) {
    EXPECT_FALSE(runner->ExecuteFile("/nonexistent/UP9999.SQL"));
    EXPECT_EQ(runner->ErrorCount(), 1);
}

TEST_F(ScriptRunnerTest, RunsNamedScriptsOfTheListAtTheirRunScriptLines) {
    // Stopping is off because one run has to reach all five errors. Refusing transaction control
    // turns the COMMIT at the end of C.SQL into the fifth.
    runner->SetStopOnError(false);
    runner->SetRefuseTransactionControl(true);
    // "@ c.sql ;" must find C.SQL despite the blank, the lower case and the trailing terminator.
    runner->AddScript("A.SQL", {"insert into script_t values (1, 'A');", "@B.SQL", "@ c.sql ;",
                                "insert into script_t values (4, 'A2');"});
    runner->AddScript("B.SQL", {"insert into script_t values (2, 'B');"});
    // Only the first line succeeds. Calling A.SQL from here would recurse without end, since A is
    // still waiting for C to finish, so a script already on the stack is refused.
    runner->AddScript("C.SQL", {"/* c */ insert into script_t values (3, 'C');", "@/tmp/B.SQL",
                                "@..\\B.SQL", "@D.SQL", "@A.SQL", "commit;"});
    QList<QPair<qint64, qint64>> progress;
    runner->onProgress = [&](qint64 done, qint64 total) { progress.append({done, total}); };
    runner->ValidateAll();
    EXPECT_FALSE(runner->ExecuteAll());
    // A, then B, then C, then the rest of A: the order of the run, read back from the ids the
    // rows were given in the order they were inserted.
    EXPECT_EQ(conn->ExecScalar("select list(s, ',') from (select s from script_t order by id)")
                  .toString(),
              "A,B,C,A2");
    // Two paths, a name outside the list, a script already running and the COMMIT.
    ASSERT_EQ(runner->ErrorCount(), 5) << runner->Errors().join("\n").toStdString();
    EXPECT_TRUE(runner->Errors()[0].contains("não um caminho (/tmp/B.SQL)"));
    EXPECT_TRUE(runner->Errors()[1].contains("não um caminho (..\\B.SQL)"));
    EXPECT_TRUE(runner->Errors()[2].contains("\"D.SQL\" não faz parte desta execução"));
    EXPECT_TRUE(runner->Errors()[3].contains("\"A.SQL\" já está em execução"));
    EXPECT_TRUE(runner->Errors()[4].contains("COMMIT/ROLLBACK na linha 6"));
    ASSERT_FALSE(progress.isEmpty());
    // Eleven is 4 statements of A, 1 of B and 6 of C. Refused lines count as done too, so the
    // progress still reaches its total.
    EXPECT_EQ(progress.last(), qMakePair(qint64(11), qint64(11)));
    conn->ExecSQL("delete from script_t");
}

TEST_F(ScriptRunnerTest, SpoolsTheConsoleAndStopsTheChainAtTheFirstErrorWhenAsked) {
    QTemporaryDir dir;
    const QString log = dir.filePath("run.log");
    runner->SetSpoolFile(log);
    runner->SetStopOnError(true);
    // The error happens inside B, and the insert after the call in A must not run either: stopping
    // ends the whole chain, not just the script that failed.
    runner->AddScript("A.SQL", {"@B.SQL", "insert into script_t values (9, 'never');"});
    runner->AddScript("B.SQL", {"insert into script_t values (1, 'b');",
                                "insert into no_such_table values (2);"});
    EXPECT_FALSE(runner->ExecuteAll());
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(runner->ErrorCount(), 1);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // A run-script line is spooled with its "@" and, like other commands, is followed by an empty
    // line. The insert appears without its terminator because the splitter removed it.
    EXPECT_TRUE(text.startsWith("@B.SQL\n\ninsert into script_t values (1, 'b')\n\n"))
        << text.toStdString();
    // The line is counted within B.SQL, whose second line fails.
    EXPECT_TRUE(text.contains("Erro na linha 2")) << text.toStdString();
    EXPECT_FALSE(text.contains("never"));
    conn->ExecSQL("delete from script_t");
}

// In the second input, 0xE7 would begin a three-byte UTF-8 sequence but 0xE3 is no continuation
// byte, so the whole text is read as Windows-1252.
TEST(DecodeScriptBytesTest, ReadsUtf8WhenValidElseWindows1252) {
    EXPECT_EQ(DecodeScriptBytes(QByteArray("A\xc3\xa7\xc3\xa3o")), QString::fromUtf8("Ação"));
    // Windows-1252 keeps its own characters in 0x80-0x9F (the euro sign, typographic quotes).
    EXPECT_EQ(DecodeScriptBytes(QByteArray("A\xe7\xe3o \x80 \x93x\x94")),
              QString::fromUtf8("Ação € “x”"));
}

// "@" is a command only where no statement text precedes it. The one in '@x' is quoted and the one
// in "@y" continues an insert, though it begins a line; the last follows only a comment, so it
// counts.
TEST(SplitScriptTest, RunScriptCommandsOnlyStartAStatement) {
    const QList<ScriptStatement> st = SplitScript(
        "-- first\n@ B.SQL\nselect '@x' from rdb$database;\ninsert into t values ('a',\n"
        "@y);\n/* c */ @C.SQL;\n");
    ASSERT_EQ(st.size(), 4);
    EXPECT_TRUE(st[0].runScript);
    EXPECT_EQ(st[0].text, "B.SQL");
    EXPECT_EQ(st[0].line, 2);
    EXPECT_FALSE(st[1].runScript);
    EXPECT_FALSE(st[2].runScript);
    EXPECT_TRUE(st[2].text.contains("@y")) << st[2].text.toStdString();
    EXPECT_TRUE(st[3].runScript);
    EXPECT_EQ(st[3].text, "C.SQL");
}

}  // namespace
}  // namespace platform::db
