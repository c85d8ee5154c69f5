#pragma once

#include "platform/db/connection_params.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

namespace testsupport {

// A small program run as a user's start runs it: a copy of the program in a folder of its
// own, with the config.ini written beside it, offscreen, with the installation's database
// login in the environment.
class ProgramaTeste {
public:
    explicit ProgramaTeste(const QString& original);
    ~ProgramaTeste();
    ProgramaTeste(const ProgramaTeste&) = delete;
    ProgramaTeste& operator=(const ProgramaTeste&) = delete;

    // The copy's path as the program sees itself (the single-instance guard names it so).
    QString Caminho() const;

    // config.ini: [CONFIG] with the database's address (an empty server for an embedded
    // file), then the lines of `extra` under [CONFIG] too.
    void Configurar(const platform::db::ConnectionParams& banco, const QString& extra = {});

    // An environment variable of the program's runs (beside the database login).
    void DefinirVariavel(const QString& nome, const QString& valor);

    struct Saida {
        int codigo = -1;
        QString erro;   // standard error
        QString saida;  // standard output
    };
    // Runs the program to its end (at most `ms`, a minute by default).
    Saida Executar(const QStringList& argumentos, int ms = 60000);

    // Starts a first instance and leaves it running (ended with the object).
    QProcess& Iniciar(const QStringList& argumentos);
    // Waits, while the started instance runs, until a local socket of the name answers.
    bool AguardarSocket(const QString& nome, int ms = 120000);

private:
    QProcessEnvironment Ambiente() const;

    QTemporaryDir pasta_;
    QString programa_;
    platform::db::ConnectionParams banco_;
    QProcessEnvironment variaveis_;
    std::unique_ptr<QProcess> primeiro_;
};

// The program started on `banco` (config.ini's `extra` lines, `argumentos`) while this process
// holds a connection of its own to the same database: it reaches its window (the
// single-instance guard's socket, named from the copy's path by `nomeSocket`, answers) and
// stays up with its database open beside this connection; then SIGTERM ends it in order, with
// code 0.
void ConferirEncerradoPorSinal(const QString& original, const platform::db::ConnectionParams& banco,
                               const std::function<QString(const QString& caminho)>& nomeSocket,
                               const QString& extra = {}, const QStringList& argumentos = {});

// The config.ini line of the launch token the programs started by backoffice check.
QString LinhaTokenExecucao(const QString& token);

// An embedded database file that does not exist, named after the program: a start that must
// end before it reaches the database.
platform::db::ConnectionParams BancoInexistente(const QString& programa);

// The launch check of a program backoffice starts with its token: with `token` configured and
// no argument or the token in other letter case, and with no token configured and the token
// given, the program ends with code 1 and the refusal text naming `codigoErro`, before it
// reaches the database; `outrosArgumentos` are further argument lists refused the same way.
// Gives each run's output, for checks of the program's own.
std::vector<ProgramaTeste::Saida> ConferirLancamentoRecusado(
    const QString& original, const QString& token, const QString& codigoErro,
    const QList<QStringList>& outrosArgumentos = {});

}  // namespace testsupport
