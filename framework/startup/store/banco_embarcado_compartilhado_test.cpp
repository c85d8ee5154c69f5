// The programs of the suite open the embedded database together: backoffice keeps its
// connection while a small program (here a child process, this test program again) writes and
// reads the same file, and each sees the other's committed rows.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "testsupport/banco_teste.h"
#include "testsupport/processo_filho.h"

namespace framework {
namespace {

using platform::db::Connection;
using platform::db::ConnectionParams;

ConnectionParams Embarcado(const QString& arquivo) {
    ConnectionParams p;
    p.database = arquivo;
    p.user = QStringLiteral("SYSDBA");
    return p;
}

int ContarOrigem(Connection& c, const QString& origem) {
    return c
        .ExecScalar(QStringLiteral("select count(*) from COMPARTILHADO where ORIGEM = :O"),
                    {origem})
        .toInt();
}

// The child: runs only when started by the test below.
TEST(BancoEmbarcadoCompartilhado, Filho) {
    const QString arquivo = qEnvironmentVariable("BO_COMPARTILHADO_BANCO");
    if (arquivo.isEmpty())
        GTEST_SKIP() << "the process the shared-file test starts";
    Connection c(Embarcado(arquivo));
    c.ExecSQL(QStringLiteral("insert into COMPARTILHADO (ORIGEM) values ('filho')"));
    EXPECT_EQ(ContarOrigem(c, QStringLiteral("pai")), 1);
    c.ExecSQL(QStringLiteral("update COMPARTILHADO set VISTO = 1 where ORIGEM = 'pai'"));
}

TEST(BancoEmbarcadoCompartilhado, OutroProgramaEscreveELeEnquantoEsteMantemAConexao) {
    testsupport::BancoTeste banco;
    Connection pai(Embarcado(banco.Params().ResolvedDatabase()));
    pai.ExecSQL(QStringLiteral(
        "recreate table COMPARTILHADO (ORIGEM varchar(10) not null, VISTO smallint)"));
    pai.ExecSQL(QStringLiteral("insert into COMPARTILHADO (ORIGEM) values ('pai')"));
    ASSERT_TRUE(pai.IsOpen());

    for (int vez = 0; vez < 2; ++vez) {
        QProcess filho;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("BO_COMPARTILHADO_BANCO"),
                        banco.Params().ResolvedDatabase());
        filho.setProcessEnvironment(ambiente);
        filho.setProcessChannelMode(QProcess::MergedChannels);
        testsupport::SemArquivosHerdados(filho);
        filho.start(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(),
                    {QStringLiteral("--gtest_filter=BancoEmbarcadoCompartilhado.Filho")});
        ASSERT_TRUE(filho.waitForStarted(-1) && filho.waitForFinished(120000));
        const QString saida = QString::fromUtf8(filho.readAll());
        EXPECT_EQ(filho.exitStatus(), QProcess::NormalExit) << saida.toStdString();
        EXPECT_EQ(filho.exitCode(), 0) << saida.toStdString();
        EXPECT_FALSE(saida.contains(QStringLiteral("SKIPPED"))) << saida.toStdString();

        // This connection stayed open all along and sees the child's rows.
        ASSERT_TRUE(pai.IsOpen());
        EXPECT_EQ(ContarOrigem(pai, QStringLiteral("filho")), vez + 1);
        EXPECT_EQ(
            pai.ExecScalar(QStringLiteral("select VISTO from COMPARTILHADO where ORIGEM = 'pai'"))
                .toInt(),
            1);
        pai.ExecSQL(QStringLiteral("update COMPARTILHADO set VISTO = 0 where ORIGEM = 'pai'"));
    }
}

}  // namespace
}  // namespace framework
