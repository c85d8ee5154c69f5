/*
 * Tests backup, restore and the two output parsers. The first two tests run the service with the
 * embedded engine's parameters on files in a temporary directory. The other two feed byte strings
 * and text lines straight to ReadServiceReply and ReadValidationOutput, as tables of cases with a
 * label that is shown when a case fails.
 */
#include "platform/db/backup_service.h"

#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/errors.h"
#include "platform/db/fb_client.h"
#include "platform/db/test_databases.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTemporaryDir>

namespace platform::db {
namespace {

// A backup through the service holds the rows; a restore of it gives them back.
TEST(BackupService, BacksUpWithVerboseLinesAndRestoresTheRows) {
    QTemporaryDir dir;
    ConnectionParams origem = testing::EmbeddedDatabase();
    origem.database = dir.filePath("origem.fdb");
    CreateDatabase(origem);
    {
        // The inner scope ends this connection object before the service opens the same database.
        Connection c(origem);
        c.ExecSQL("create table bkp_t (id integer not null primary key, s varchar(20))");
        c.ExecSQL("insert into bkp_t values (1, 'um')");
        c.ExecSQL("insert into bkp_t values (2, 'dois')");
    }
    const QString arquivo = dir.filePath("backup.fbk");
    QStringList linhas;
    BackupDatabase(origem, arquivo, [&](const QString& l) { linhas.append(l); });
    EXPECT_GT(QFileInfo(arquivo).size(), 0);
    // The filter ignores case because Firebird stores the unquoted name bkp_t in upper case.
    EXPECT_FALSE(linhas.filter("bkp_t", Qt::CaseInsensitive).isEmpty())
        << linhas.join("\n").toStdString();

    // Keeps the login and changes only the path, since the restore creates its database and fails
    // on an existing one.
    ConnectionParams destino = origem;
    destino.database = dir.filePath("destino.fdb");
    RestoreDatabase(destino, arquivo);
    Connection r(destino);
    // The derived table sorts by id before list() joins the values, so one string checks both
    // rows: 1 'um' and 2 'dois' give "um,dois".
    EXPECT_EQ(r.ExecScalar("select list(s, ',') from (select s from bkp_t order by id)").toString(),
              "um,dois");
    // Firebird drops a database only when no one else is using it, so the connection is closed
    // first.
    r.Close();
    DropDatabase(destino);
    DropDatabase(origem);
}

// The path is never created, so the service fails to open it, and that has to surface as a DbError
// naming the file, not as a normal end without lines.
TEST(BackupService, ADatabaseTheServerLacksFails) {
    QTemporaryDir dir;
    ConnectionParams p = testing::EmbeddedDatabase();
    p.database = dir.filePath("nao_existe.fdb");
    const QString arquivo = dir.filePath("backup.fbk");
    try {
        BackupDatabase(p, arquivo);
        // Reached only when nothing was thrown; FAIL() records the failure and leaves the test.
        FAIL() << "the backup of a missing database succeeded";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Mensagem().contains("nao_existe.fdb")) << e.Mensagem().toStdString();
    }
}

// The answers of the output query as the server sends them: an empty line ends the service only
// when nothing pending follows it; a busy server answers an empty line with "not ready", and the
// backup must go on being read then, or its file is taken before the server has written it.
TEST(ServiceReplies, OnlyAnEmptyLineWithNothingPendingEndsTheService) {
    // Builds one line item: the tag, the length in two bytes with the low one first, then the
    // text. An empty text gives the tag and two zero bytes, the empty line that can end a service.
    const auto linha = [](const QByteArray& texto) {
        QByteArray b(1, char(isc_info_svc_line));
        b.append(char(texto.size() & 0xff)).append(char(texto.size() >> 8)).append(texto);
        return b;
    };
    const QByteArray fim(1, char(isc_info_end));
    // The third case has no end marker, so the walk stops at the end of the buffer and the
    // truncation mark alone keeps the service running. In the last case 0x10 is a single length
    // byte where two are needed: the parser stops with no line and nothing pending, which counts
    // as ended.
    const struct {
        const char* caso;
        QByteArray resposta;
        QStringList linhas;
        bool terminou;
    } casos[] = {
        {"lines then the end",
         linha("gbak:readied database") + linha("gbak:closing") + linha("") + fim,
         {"gbak:readied database", "gbak:closing"},
         true},
        {"an empty line, not ready",
         linha("") + QByteArray(1, char(isc_info_data_not_ready)) + fim,
         {},
         false},
        {"a line cut by the buffer",
         linha("gbak:writing") + QByteArray(1, char(isc_info_truncated)),
         {"gbak:writing"},
         false},
        {"a line, more to come",
         linha("gbak:writing data for table TB") + fim,
         {"gbak:writing data for table TB"},
         false},
        {"nothing at all", fim, {}, true},
        {"a length past the answer", QByteArray(1, char(isc_info_svc_line)) + "\x10", {}, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const ServiceReply r = ReadServiceReply(c.resposta);
        EXPECT_EQ(r.lines, c.linhas);
        EXPECT_EQ(r.ended, c.terminou);
    }
}

// The online validation's own lines, as the engine wrote them for a table with a damaged index
// (one overwritten with another page of the table), a damaged data page and a sound table.
TEST(ValidationOutput, NamesTheDamagedIndexesAndKeepsOtherErrorsApart) {
    // Both tables report index number 2 under different names, so the number must be resolved
    // against the table being read. In the first table a warning and an error concern the same
    // index and must give its name once. The "ERRORS found" summaries must not count as faults.
    const QStringList indiceDanificado = {
        "04:35:32.51 Validation started ",
        "04:35:32.51 Relation 128 (TB_RPS) ",
        "04:35:32.51   process pointer page    0 of    1 ",
        "04:35:32.55 Index 1 (PK_TB_RPS) ",
        "04:35:32.55 Index 2 (IX_TB_RPS_ID_NFSE) ",
        "04:35:32.55 Warning: Index 2 has inconsistent left sibling pointer, page 181 level 1 at "
        "offset 48 ",
        "04:35:32.55 Error: Index 2 is corrupt on page 224 level 0 at offset 0. File: "
        "./src/jrd/validation.cpp, line: 2029 ",
        "04:35:32.55 Relation 128 (TB_RPS) : 1 ERRORS found ",
        "04:35:33.01 Relation 129 (TB_RPS_ITENS) ",
        "04:35:33.02 Index 1 (PK_TB_RPS_ITENS) ",
        "04:35:33.02 Index 2 (FK_TB_RPS_ITENS_RPS) ",
        "04:35:33.02 Error: Index 2 is corrupt {missing entries for record 43320} ",
        "04:35:33.02 Relation 129 (TB_RPS_ITENS) : 1 ERRORS found ",
        "04:35:33.05 Validation finished "};
    // Neither fault speaks of an index. The error counts and the pointer page warning does not,
    // hence one other error.
    const QStringList paginaDeDados = {
        "04:38:47.25 Relation 128 (T) ",
        "04:38:47.25 Error: Data page 200 {sequence 24} is confused ",
        "04:38:47.25 Warning: Pointer page 164 {sequence 0} bits {0x01 full} are not consistent "
        "with data page 200 {sequence 24} state {0x00 } ",
        "04:38:47.26 Index 1 (RDB$PRIMARY1) ", "04:38:47.26 Relation 128 (T) : 1 ERRORS found "};
    // Index headings without a fault line must not be taken for damage.
    const QStringList sadio = {
        "04:34:37.23 Relation 128 (T) ", "04:34:37.25 Index 1 (RDB$PRIMARY1) ",
        "04:34:37.25 Index 2 (IX_T_ID_NFSE) ", "04:34:37.25 Relation 128 (T) is ok "};
    struct Caso {
        const char* nome;
        QStringList linhas;
        QStringList indices;
        // Only the number of other errors is compared, not their text.
        qsizetype outros;
    };
    const Caso casos[] = {
        {"índices de duas tabelas com o mesmo número",
         indiceDanificado,
         {"IX_TB_RPS_ID_NFSE", "FK_TB_RPS_ITENS_RPS"},
         0},
        {"página de dados", paginaDeDados, {}, 1},
        {"tabela sadia", sadio, {}, 0},
    };
    for (const Caso& caso : casos) {
        const ValidationFindings achados = ReadValidationOutput(caso.linhas);
        EXPECT_EQ(achados.damagedIndexes, caso.indices) << caso.nome;
        EXPECT_EQ(achados.otherErrors.size(), caso.outros) << caso.nome;
        // Clean() must agree with both lists, so here it is true for the sound table alone.
        EXPECT_EQ(achados.Clean(), caso.indices.isEmpty() && caso.outros == 0) << caso.nome;
    }
}

}  // namespace
}  // namespace platform::db
