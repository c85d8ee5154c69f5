// The maintenance programs' long runs beside their baselines in the same run:
// - dbbackup's run (the backup service, the ZIP of backup.fbk, the copy over the chosen
//   archive) on a database of BENCH_MB megabytes (1024 by default), beside gbak's backup of
//   the same database plus a bare libzip compression of the same file; goal within 1.3 times
//   the two together, memory flat (peak resident size printed before and after).
// - scriptrunner's run of a 50,000-statement script in one transaction beside isql-fb
//   running the same script; goal within 2 times.
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/script_runner.h"
#include "testsupport/banco_teste.h"
#include "tools/utilities/dbbackup/core/config_backup.h"
#include "tools/utilities/dbbackup/store/backup_banco.h"

#include <sys/resource.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The figure is the process's high-water mark, which never falls, so two readings differ only when
// the work between them pushed memory above every earlier peak. RUSAGE_SELF leaves child processes
// such as gbak out of it.
long PicoKb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// Runs gbak as a child process and returns the wall-clock milliseconds, process start included. A
// non-zero exit code only prints gbak's error text; the elapsed time is still returned to the
// caller.
qint64 Gbak(const QString& banco, const QString& arquivo) {
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral("gbak"), {QStringLiteral("-b"), QStringLiteral("-user"),
                                     QStringLiteral("SYSDBA"), banco, arquivo});
    // The -1 lifts QProcess's default limit of 30 seconds, which a large database would exceed.
    p.waitForFinished(-1);
    if (p.exitCode() != 0) {
        std::fprintf(stderr, "gbak: %s\n", p.readAllStandardError().constData());
    }
    return t.elapsed();
}

}  // namespace

int Executar();

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Unbuffered output shows each result as soon as it is printed, even when stdout goes to a
    // file or a pipe.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    try {
        return Executar();
    } catch (const platform::base::EErro& e) {
        std::fprintf(stderr, "%s\n", e.Mensagem().toUtf8().constData());
        return 1;
    }
}

int Executar() {
    // An unset, non-numeric, zero or negative BENCH_MB falls back to 1024, because the Qt call
    // yields 0 when it cannot read a number.
    const int mb = qEnvironmentVariableIntValue("BENCH_MB") > 0
                       ? qEnvironmentVariableIntValue("BENCH_MB")
                       : 1024;
    // Declared before the connections in this function, so the folder is deleted only after they
    // have been destroyed.
    QTemporaryDir pasta;
    platform::db::ConnectionParams p;
    p.database = pasta.filePath(QStringLiteral("grande.fdb"));
    p.user = QStringLiteral("SYSDBA");
    platform::db::CreateDatabase(p);
    platform::db::SetForcedWrites(p, false);
    {
        platform::db::Connection c(p);
        c.ExecSQL(
            QStringLiteral("create table TBCONTROLE (VERSAO_BANCO integer, DTULTIMO_BKP date)"));
        c.ExecSQL(QStringLiteral("insert into TBCONTROLE values (2521, null)"));
        c.ExecSQL(
            QStringLiteral("create table BENCH_T (ID integer not null primary key, "
                           "S varchar(240))"));
        int lote = 0;
        // The size is read afresh between batches, so the file may pass the target by up to one
        // batch. Batch 0 writes IDs 0 to 199999 and batch 1 starts at 200000, which keeps the
        // primary key unique. Each S holds four 36-character UUIDs, 144 characters in all, whose
        // random text gives the compression real work.
        while (QFileInfo(p.database).size() < qint64(mb) * 1024 * 1024) {
            c.ExecSQL(QStringLiteral(
                          "execute block (base integer = ?) as declare i integer = 0; begin "
                          "while (i < 200000) do begin insert into BENCH_T values (:base + :i, "
                          "uuid_to_char(gen_uuid()) || uuid_to_char(gen_uuid()) || "
                          "uuid_to_char(gen_uuid()) || uuid_to_char(gen_uuid())); i = i + 1; end "
                          "end"),
                      {lote * 200000});
            ++lote;
        }
    }
    platform::db::ClearConnectionPool();
    const qint64 tamanho = QFileInfo(p.database).size();
    std::printf("database: %lld MB\n", static_cast<long long>(tamanho / (1024 * 1024)));

    const qint64 tGbak = Gbak(p.database, pasta.filePath(QStringLiteral("gbak.fbk")));
    // The unnamed QFile creates an empty zip.tmp and closes it at the end of the statement, so the
    // compression is handed a destination that already exists.
    QFile(pasta.filePath(QStringLiteral("zip.tmp"))).open(QIODevice::WriteOnly);
    QElapsedTimer t;
    t.start();
    tools::dbbackup::CompactarArquivo(pasta.filePath(QStringLiteral("gbak.fbk")),
                                      pasta.filePath(QStringLiteral("zip.tmp")),
                                      QStringLiteral("backup.fbk"));
    const qint64 tZip = t.elapsed();
    QFile::remove(pasta.filePath(QStringLiteral("gbak.fbk")));
    QFile::remove(pasta.filePath(QStringLiteral("zip.tmp")));

    // Read after the bare compression, which ran in this same process, so that work is already
    // part of the "before" peak.
    const long antes = PicoKb();
    t.restart();
    tools::dbbackup::TExecucaoBackup execucao;
    execucao.Executar(p, {pasta.filePath(QStringLiteral("MRL_X.zip")),
                          pasta.filePath(QStringLiteral("backup.fbk")),
                          pasta.filePath(QStringLiteral("MRLX.tmp"))});
    const qint64 tNosso = t.elapsed();
    // With gbak at 800 ms, libzip at 200 ms and dbbackup at 1300 ms the ratio is 1.30, just on the
    // goal. The floor of 1 avoids a division by zero.
    std::printf(
        "backup: dbbackup %lld ms; gbak %lld ms + libzip %lld ms = %lld ms; ratio %.2f "
        "(goal <= 1.30); peak RSS %ld KB before, %ld KB after\n",
        static_cast<long long>(tNosso), static_cast<long long>(tGbak), static_cast<long long>(tZip),
        static_cast<long long>(tGbak + tZip),
        double(tNosso) / double(std::max<qint64>(tGbak + tZip, 1)), antes, PicoKb());

    // 50,000 statements.
    {
        platform::db::Connection c(p);
        c.ExecSQL(
            QStringLiteral("create table SCRIPT_T (ID integer not null primary key, "
                           "S varchar(60))"));
    }
    QStringList linhas;
    for (int i = 0; i < 50000; ++i) {
        // One arg call fills both %1 marks: i = 7 gives values (7, 'LINHA 7 DO SCRIPT').
        linhas.append(
            QStringLiteral("insert into SCRIPT_T values (%1, 'LINHA %1 DO SCRIPT');").arg(i));
    }
    {
        QFile f(pasta.filePath(QStringLiteral("isql.sql")));
        f.open(QIODevice::WriteOnly);
        // The delete before the commit leaves SCRIPT_T empty again; otherwise the second runner
        // would insert the same IDs 0 to 49999 and break the primary key.
        f.write(
            ("set names ISO8859_1;\n" + linhas.join('\n') + "\ndelete from SCRIPT_T;\ncommit;\n")
                .toUtf8());
    }
    platform::db::ClearConnectionPool();
    t.restart();
    QProcess isql;
    isql.start(QStringLiteral("isql-fb"),
               {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), p.database,
                QStringLiteral("-i"), pasta.filePath(QStringLiteral("isql.sql"))});
    isql.waitForFinished(-1);
    const qint64 tIsql = t.elapsed();
    platform::db::ClearConnectionPool();
    t.restart();
    // Connecting falls inside the timed span, as it does for isql-fb, whose time also covers its
    // own start.
    platform::db::Connection c(p);
    c.Open();
    c.StartTransaction();
    platform::db::ScriptRunner motor(c);
    // Execution goes on past a failing statement, and the count of errors is printed beside the
    // time, so a fast run full of failures can be told apart.
    motor.SetStopOnError(false);
    motor.SetRefuseTransactionControl(true);
    motor.SetSpoolFile(pasta.filePath(QStringLiteral("scriptrunner.log")));
    motor.AddScript(QStringLiteral("A.SQL"), linhas);
    motor.ValidateAll();
    motor.ExecuteAll();
    // The transaction belongs to this function, not to the script. Undoing the 50,000 inserts is
    // part of the measured time, as the delete and commit are for isql-fb.
    c.Rollback();
    const qint64 tScript = t.elapsed();
    std::printf(
        "script: scriptrunner %lld ms (%d errors); isql-fb %lld ms; ratio %.2f (goal <= "
        "2.00)\n",
        static_cast<long long>(tScript), motor.ErrorCount(), static_cast<long long>(tIsql),
        double(tScript) / double(std::max<qint64>(tIsql, 1)));
    // The engine lets its attachments go before the folder goes.
    c.Close();
    platform::db::DropDatabase(p);
    return 0;
}
