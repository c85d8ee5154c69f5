// A writer killed at random moments over a table whose index holds one long chain of equal
// keys, as the RPS table's index of the NFS-e number (null for every RPS not yet authorised):
// after each SIGKILL the engine's online validation (the services API, as "gfix -v -full")
// looks at the file, then a reader of its own process reads the table whole and through the
// index; a reader that dies of a signal is a crashed read. A damaged index is rebuilt before
// the next round so that each kill is counted alone.
//   queda_indice_bench [--quedas N] [--gravacao forcada|assincrona] [--indice cadeia|distinto]
//                      [--leitor] [--pasta DIR]
// forcada (the default) is the file as dbinit leaves it, assincrona as the tests' template;
// cadeia is the index on the column alone, distinto the column with the key appended (every
// key distinct); --leitor keeps a reader attached all along (the list of a second program,
// both on the embedded engine in SuperClassic as platform/db opens a local file).
// Prints one line per damaged round and the totals: kills, damaged indexes, crashed reads.
#include "platform/db/backup_service.h"
#include "platform/db/connection.h"
#include "platform/db/database_admin.h"
#include "platform/db/errors.h"
#include "platform/db/unclean_stop.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

using platform::db::Connection;
using platform::db::ConnectionParams;

ConnectionParams Banco(const QString& arquivo) {
    ConnectionParams p;
    p.database = arquivo;
    p.user = QStringLiteral("SYSDBA");
    return p;
}

// Transactions as the NFS-e writers do them: new RPS without a number, some authorised (the
// number set, leaving the chain), some sent back, some deleted; now and then a large batch.
int Gravar(const QString& arquivo) {
    Connection c(Banco(arquivo));
    c.Open();
    std::printf("pronto\n");
    std::fflush(stdout);
    auto* sorteio = QRandomGenerator::global();
    for (int rodada = 0;; ++rodada) {
        c.StartTransaction();
        const int maior =
            c.ExecScalar(QStringLiteral("select gen_id(GEN_T, 0) from RDB$DATABASE")).toInt();
        if (rodada % 25 == 24) {
            c.ExecSQL(QStringLiteral(
                "execute block as declare i integer = 0; begin while (i < 3000) do begin "
                "insert into T (ID, ID_NFSE, DADOS) values (gen_id(GEN_T, 1), null, "
                "'lote ' || :i); i = i + 1; end end"));
        }
        for (int i = 0; i < 20; ++i)
            c.ExecSQL(QStringLiteral("insert into T (ID, ID_NFSE, DADOS) values "
                                     "(gen_id(GEN_T, 1), null, ?)"),
                      {QStringLiteral("rps %1").arg(i)});
        for (int i = 0; i < 10 && maior > 1; ++i)
            c.ExecSQL(QStringLiteral("update T set ID_NFSE = ID where ID = ? and ID_NFSE is null"),
                      {sorteio->bounded(1, maior)});
        for (int i = 0; i < 4 && maior > 1; ++i)
            c.ExecSQL(QStringLiteral("update T set ID_NFSE = null where ID = ?"),
                      {sorteio->bounded(1, maior)});
        for (int i = 0; i < 6 && maior > 1; ++i)
            c.ExecSQL(QStringLiteral("delete from T where ID = ?"), {sorteio->bounded(1, maior)});
        c.Commit();
    }
}

// Reads every row, without and with the index; the process dies if the engine does.
int Ler(const QString& arquivo, bool semFim) {
    {
        Connection c(Banco(arquivo));
        c.Open();
        do {
            c.ExecScalar(QStringLiteral("select count(*) from T"));
            c.ExecScalar(QStringLiteral("select count(*) from T where ID_NFSE is null"));
            c.ExecScalar(QStringLiteral("select count(*) from T where ID_NFSE > 0"));
            c.ExecScalar(QStringLiteral(
                "select count(DADOS) from (select first 1000 DADOS from T order by ID_NFSE)"));
        } while (semFim);
    }
    // Detached before the engine unloads at exit.
    platform::db::ClearConnectionPool();
    return 0;
}

void CriarTabela(const ConnectionParams& p, bool forcada, bool distinto) {
    platform::db::CreateDatabase(p);
    if (!forcada)
        platform::db::SetForcedWrites(p, false);
    Connection c(p);
    c.ExecSQL(QStringLiteral(
        "create table T (ID integer not null primary key, ID_NFSE integer, DADOS varchar(200))"));
    c.ExecSQL(QStringLiteral("create generator GEN_T"));
    c.ExecSQL(distinto ? QStringLiteral("create index IX_T_ID_NFSE on T (ID_NFSE, ID)")
                       : QStringLiteral("create index IX_T_ID_NFSE on T (ID_NFSE)"));
    c.ExecSQL(QStringLiteral(
        "execute block as declare i integer = 0; begin while (i < 20000) do begin "
        "insert into T (ID, ID_NFSE, DADOS) values (gen_id(GEN_T, 1), null, 'inicial ' || :i); "
        "i = i + 1; end end"));
}

QString Argumento(const QStringList& args, const QString& nome, const QString& padrao) {
    const int i = args.indexOf(nome);
    return i >= 0 && i + 1 < args.size() ? args[i + 1] : padrao;
}

int Executar(const QStringList& args) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const int quedas = Argumento(args, QStringLiteral("--quedas"), QStringLiteral("100")).toInt();
    const bool forcada = Argumento(args, QStringLiteral("--gravacao"), QStringLiteral("forcada")) !=
                         QLatin1String("assincrona");
    const bool distinto = Argumento(args, QStringLiteral("--indice"), QStringLiteral("cadeia")) ==
                          QLatin1String("distinto");
    const bool leitor = args.contains(QStringLiteral("--leitor"));
    QTemporaryDir temporaria;
    const QString pasta = Argumento(args, QStringLiteral("--pasta"), temporaria.path());
    const QString arquivo = QDir(pasta).absoluteFilePath(QStringLiteral("queda.fdb"));
    QFile::remove(arquivo);
    const ConnectionParams p = Banco(arquivo);
    CriarTabela(p, forcada, distinto);
    std::printf("gravação %s (o arquivo diz %s), índice %s%s, %d quedas\n",
                forcada ? "forçada" : "assíncrona",
                platform::db::ForcedWrites(p) ? "forçada" : "assíncrona",
                distinto ? "de chaves distintas" : "de uma cadeia de nulos",
                leitor ? ", leitor concorrente" : "", quedas);
    platform::db::ClearConnectionPool();

    QProcess concorrente;
    if (leitor)
        concorrente.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--ler-sempre"), arquivo});
    int danificadas = 0, indicesDanificados = 0, leiturasQuebradas = 0, outrosDanos = 0;
    int comErroDeIndice = 0, soAvisos = 0, persistentes = 0;
    QElapsedTimer relogio;
    relogio.start();
    auto* sorteio = QRandomGenerator::global();
    for (int queda = 1; queda <= quedas; ++queda) {
        QProcess gravador;
        gravador.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gravar"), arquivo});
        gravador.waitForReadyRead(30000);
        QThread::msleep(sorteio->bounded(20, 700));
        gravador.kill();  // SIGKILL
        gravador.waitForFinished(-1);
        // The killed writer's marker: this round's check is the tool's own.
        QFile::remove(arquivo + QStringLiteral(".em-uso.") + QString::number(gravador.processId()));
        if (leitor && concorrente.state() == QProcess::NotRunning) {
            if (concorrente.exitStatus() == QProcess::CrashExit) {
                ++leiturasQuebradas;
                std::printf("queda %d: o leitor concorrente quebrou\n", queda);
            }
            concorrente.start(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--ler-sempre"), arquivo});
        }
        const auto achados = platform::db::ValidateDatabase(p);
        QProcess leitura;
        leitura.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--ler"), arquivo});
        leitura.waitForFinished(-1);
        const bool quebrou = leitura.exitStatus() == QProcess::CrashExit;
        if (!achados.Clean() || quebrou) {
            ++danificadas;
            indicesDanificados += static_cast<int>(achados.damagedIndexes.size());
            outrosDanos += static_cast<int>(achados.otherErrors.size());
            if (quebrou)
                ++leiturasQuebradas;
            if (!achados.lines.filter(QStringLiteral("Error: Index")).isEmpty())
                ++comErroDeIndice;
            else if (!achados.damagedIndexes.isEmpty() &&
                     achados.lines.filter(QStringLiteral("Error:")).isEmpty())
                ++soAvisos;
            std::printf("queda %d: índices %s; outros erros %lld; leitura %s\n", queda,
                        qUtf8Printable(achados.damagedIndexes.join(QStringLiteral(", "))),
                        static_cast<long long>(achados.otherErrors.size()),
                        quebrou ? "quebrou" : "ok");
            for (const QString& linha : achados.lines)
                if (linha.contains(QStringLiteral("Error:")) ||
                    linha.contains(QStringLiteral("Warning:")))
                    std::printf("    %s\n", qUtf8Printable(linha.trimmed()));
            for (const QString& indice : achados.damagedIndexes)
                platform::db::RebuildIndex(p, indice);
            platform::db::ClearConnectionPool();
            if (!achados.damagedIndexes.isEmpty() && !platform::db::ValidateDatabase(p).Clean()) {
                ++persistentes;
                std::printf("queda %d: o dano ficou depois da reconstrução\n", queda);
            }
        }
    }
    if (leitor) {
        concorrente.kill();
        concorrente.waitForFinished(-1);
    }
    std::printf(
        "quedas %d; rodadas com dano %d (com erro de índice %d, só avisos de índice %d); "
        "índices danificados %d; outros erros %d; leituras quebradas %d; dano depois da "
        "reconstrução %d; %.1f s\n",
        quedas, danificadas, comErroDeIndice, soAvisos, indicesDanificados, outrosDanos,
        leiturasQuebradas, persistentes, double(relogio.elapsed()) / 1000.0);
    platform::db::ClearConnectionPool();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 3 && args[1] == QLatin1String("--gravar"))
            return Gravar(args[2]);
        if (args.size() == 3 && args[1] == QLatin1String("--ler"))
            return Ler(args[2], false);
        if (args.size() == 3 && args[1] == QLatin1String("--ler-sempre"))
            return Ler(args[2], true);
        return Executar(args);
    } catch (const platform::db::DbError& e) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(e.Mensagem()));
        platform::db::ClearConnectionPool();
        return 1;
    }
}
