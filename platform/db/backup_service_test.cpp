#include "platform/db/backup_service.h"

#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/errors.h"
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
        Connection c(origem);
        c.ExecSQL("create table bkp_t (id integer not null primary key, s varchar(20))");
        c.ExecSQL("insert into bkp_t values (1, 'um')");
        c.ExecSQL("insert into bkp_t values (2, 'dois')");
    }
    const QString arquivo = dir.filePath("backup.fbk");
    QStringList linhas;
    BackupDatabase(origem, arquivo, [&](const QString& l) { linhas.append(l); });
    EXPECT_GT(QFileInfo(arquivo).size(), 0);
    EXPECT_FALSE(linhas.filter("bkp_t", Qt::CaseInsensitive).isEmpty())
        << linhas.join("\n").toStdString();

    ConnectionParams destino = origem;
    destino.database = dir.filePath("destino.fdb");
    RestoreDatabase(destino, arquivo);
    Connection r(destino);
    EXPECT_EQ(r.ExecScalar("select list(s, ',') from (select s from bkp_t order by id)").toString(),
              "um,dois");
    r.Close();
    DropDatabase(destino);
    DropDatabase(origem);
}

TEST(BackupService, ADatabaseTheServerLacksFails) {
    QTemporaryDir dir;
    ConnectionParams p = testing::EmbeddedDatabase();
    p.database = dir.filePath("nao_existe.fdb");
    const QString arquivo = dir.filePath("backup.fbk");
    try {
        BackupDatabase(p, arquivo);
        FAIL() << "the backup of a missing database succeeded";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.Mensagem().contains("nao_existe.fdb")) << e.Mensagem().toStdString();
    }
}

}  // namespace
}  // namespace platform::db
