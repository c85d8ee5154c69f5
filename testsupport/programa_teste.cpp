/*
 * Runs a copy of a program in a folder of its own, with its own config.ini and environment, and
 * checks how it starts and ends. Configurar comes before Executar or Iniciar, as it writes the
 * file and keeps the login that Ambiente passes on. Executar waits for the program to end and
 * returns its output, while Iniciar leaves it running for AguardarSocket to probe. Two ready-made
 * checks build on this: one for refused launches, the other for a clean end on SIGTERM.
 */
#include "testsupport/programa_teste.h"

#include "testsupport/processo_filho.h"

#include "platform/db/connection.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>

#include <signal.h>

namespace testsupport {

ProgramaTeste::ProgramaTeste(const QString& original) {
    programa_ = pasta_.filePath(QFileInfo(original).fileName());
    QFile::copy(original, programa_);
    QFile::setPermissions(programa_, QFile::permissions(programa_) | QFile::ExeOwner);
}

ProgramaTeste::~ProgramaTeste() {
    // Only a process started by Iniciar can still be running here, since Executar waits for or
    // kills its own.
    if (primeiro_ && primeiro_->state() != QProcess::NotRunning) {
        primeiro_->kill();
        primeiro_->waitForFinished(10000);
    }
}

QString ProgramaTeste::Caminho() const {
    // Resolves symbolic links, so the path can differ in text from programa_. It is empty if the
    // copy does not exist.
    return QFileInfo(programa_).canonicalFilePath();
}

void ProgramaTeste::Configurar(const platform::db::ConnectionParams& banco, const QString& extra) {
    // Kept for Ambiente, because the user and password are not written to config.ini.
    banco_ = banco;
    QFile f(pasta_.filePath(QStringLiteral("config.ini")));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return;
    }
    // A port of 0 or less becomes 3050. The extra text lands inside [CONFIG] and must bring its
    // own line breaks. Path and extra go in a single arg call, so a "%4" within the path is not
    // taken for the placeholder.
    f.write(QStringLiteral("[CONFIG]\nBancoServidor=%1\nBancoPorta=%2\nBancoCaminho=%3\n%4")
                .arg(banco.server)
                .arg(banco.port > 0 ? banco.port : 3050)
                .arg(banco.database, extra)
                .toUtf8());
}

void ProgramaTeste::DefinirVariavel(const QString& nome, const QString& valor) {
    variaveis_.insert(nome, valor);
}

QProcessEnvironment ProgramaTeste::Ambiente() const {
    QProcessEnvironment a = QProcessEnvironment::systemEnvironment();
    // Later inserts win: the test's variables override the system's, and the offscreen platform
    // and database login override both.
    a.insert(variaveis_);
    a.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!banco_.user.isEmpty()) {
        a.insert(QStringLiteral("BACKOFFICE_DB_USER"), banco_.user);
        a.insert(QStringLiteral("BACKOFFICE_DB_PASSWORD"), banco_.password);
    }
    return a;
}

ProgramaTeste::Saida ProgramaTeste::Executar(const QStringList& argumentos, int ms) {
    QProcess p;
    p.setProcessEnvironment(Ambiente());
    SemArquivosHerdados(p);
    p.start(programa_, argumentos);
    // Also false when the program could not be started, so that case returns -1 with the same
    // message as a timeout.
    if (!p.waitForFinished(ms)) {
        p.kill();
        p.waitForFinished(10000);
        return {-1, QStringLiteral("o programa não terminou"),
                QString::fromUtf8(p.readAllStandardOutput())};
    }
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()),
            QString::fromUtf8(p.readAllStandardOutput())};
}

QProcess& ProgramaTeste::Iniciar(const QStringList& argumentos) {
    // Replacing the pointer destroys an earlier QProcess, which kills its program if still
    // running, so a reference from a previous call is no longer valid.
    primeiro_ = std::make_unique<QProcess>();
    primeiro_->setProcessEnvironment(Ambiente());
    SemArquivosHerdados(*primeiro_);
    primeiro_->start(programa_, argumentos);
    primeiro_->waitForStarted(10000);
    return *primeiro_;
}

bool ProgramaTeste::AguardarSocket(const QString& nome, int ms) {
    QElapsedTimer relogio;
    relogio.start();
    // Stops early if the program ends, and returns false at once if Iniciar was not called. The
    // time is checked only between rounds, each taking up to 500 ms to connect and 200 ms to wait,
    // so the limit can be passed by about 700 ms.
    while (primeiro_ && primeiro_->state() == QProcess::Running && relogio.elapsed() < ms) {
        QLocalSocket sonda;
        sonda.connectToServer(nome);
        const bool ok = sonda.waitForConnected(500);
        sonda.abort();
        if (ok) {
            return true;
        }
        // Serves as the pause between probes and also lets QProcess notice that the program ended,
        // as no event loop runs here.
        primeiro_->waitForFinished(200);
    }
    return false;
}

QString LinhaTokenExecucao(const QString& token) {
    return QStringLiteral("TokenExecucao=%1\n").arg(token);
}

platform::db::ConnectionParams BancoInexistente(const QString& programa) {
    platform::db::ConnectionParams p;
    p.database = QDir::temp().filePath(QStringLiteral("nao-existe-%1.fdb").arg(programa));
    return p;
}

std::vector<ProgramaTeste::Saida> ConferirLancamentoRecusado(
    const QString& original, const QString& token, const QString& codigoErro,
    const QList<QStringList>& outrosArgumentos) {
    struct Caso {
        QString configurado;
        QStringList argumentos;
    };
    // The token is configured but not passed, then passed in lower case, then passed correctly
    // with none configured. The second case differs from a right launch only if the token has an
    // upper-case letter.
    std::vector<Caso> casos = {
        {token, {}},
        {token, {token.toLower()}},
        {QString(), {token}},
    };
    for (const QStringList& argumentos : outrosArgumentos)
        casos.push_back({token, argumentos});
    const QString recusa = QString::fromUtf8(
                               "Não foi possível abrir o aplicativo. Contate o suporte Técnico, "
                               "Código do Erro: ") +
                           codigoErro;
    std::vector<ProgramaTeste::Saida> saidas;
    for (const Caso& caso : casos) {
        // A new copy for each case, so no config.ini is carried over from the one before.
        ProgramaTeste programa(original);
        programa.Configurar(BancoInexistente(QFileInfo(original).fileName()),
                            LinhaTokenExecucao(caso.configurado));
        const ProgramaTeste::Saida s = programa.Executar(caso.argumentos);
        // EXPECT rather than ASSERT, so a failing case does not stop the others and the result has
        // one entry per case, in order.
        EXPECT_EQ(s.codigo, 1) << caso.argumentos.join(' ').toStdString();
        EXPECT_TRUE(s.erro.contains(recusa)) << s.erro.toStdString();
        saidas.push_back(s);
    }
    return saidas;
}

void ConferirEncerradoPorSinal(const QString& original, const platform::db::ConnectionParams& banco,
                               const std::function<QString(const QString& caminho)>& nomeSocket,
                               const QString& extra, const QStringList& argumentos) {
    // This process keeps its own connection to the file all along, as backoffice does while
    // the programs it starts run: an embedded file is shared between processes.
    platform::db::Connection outro(banco);
    // Running a query proves that this connection is really attached before the program starts.
    ASSERT_GT(outro.ExecScalar(QStringLiteral("select current_connection from rdb$database"))
                  .toLongLong(),
              0);
    ProgramaTeste programa(original);
    programa.Configurar(banco, extra);
    QProcess& p = programa.Iniciar(argumentos);
    ASSERT_TRUE(programa.AguardarSocket(nomeSocket(programa.Caminho())))
        << p.readAllStandardError().toStdString();
    // A program that cannot open the file ends at once with its message.
    EXPECT_FALSE(p.waitForFinished(3000)) << p.readAllStandardError().toStdString();
    ASSERT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();
    // The program's own connection is there beside this one.
    QElapsedTimer espera;
    espera.start();
    int outras = 0;
    // Counts user attachments other than this one, for up to 60 seconds or until the program ends;
    // the wait in the body is the pause between queries.
    while ((outras = outro
                         .ExecScalar(QStringLiteral(
                             "select count(*) from mon$attachments where mon$system_flag = 0 "
                             "and mon$attachment_id <> current_connection"))
                         .toInt()) == 0 &&
           espera.elapsed() < 60000 && p.state() == QProcess::Running)
        p.waitForFinished(200);
    EXPECT_GE(outras, 1) << p.readAllStandardError().toStdString();
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    ASSERT_TRUE(p.waitForFinished(30000));
    // A program killed by an unhandled SIGTERM would report CrashExit, so this requires it to
    // catch the signal and leave by itself with code 0.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

}  // namespace testsupport
