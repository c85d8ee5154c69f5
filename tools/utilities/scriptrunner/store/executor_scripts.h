#pragma once

#include "framework/startup/core/login_banco.h"
#include "platform/db/connection_params.h"
#include "platform/db/script_runner.h"
#include "tools/utilities/scriptrunner/core/config_bd.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tools::scriptrunner {

inline const QString kTituloPrograma = QStringLiteral("Executor de Scripts");
inline const QString kMensagemSemPasta =
    QStringLiteral("Informe a pasta onde se encontram os scripts que deseja executar!");
inline const QString kMensagemSemBanco =
    QStringLiteral("Informe o banco de dados onde deseja executar o script escolhido!");
inline const QString kMensagemSemScript =
    QString::fromUtf8("Nenhum script foi selecionado para execução!");
inline const QString kMensagemSucesso = QStringLiteral("Script executado corretamente!");
inline const QString kMensagemGravadas =
    QStringLiteral("Script executado com erros, alterações foram GRAVADAS!");
inline const QString kMensagemDesfeitas =
    QStringLiteral("Script executado com erros, alterações foram DESFEITAS!");

// Where an entry connects: the server parameter "server/port" over TCP and the database
// path; an empty server opens the file through the embedded engine, as the installation
// does. ISO8859_1, with the installation's login.
platform::db::ConnectionParams ParametrosConexao(const TConfigBD& banco,
                                                 const framework::LoginBanco& login);

// The selection of a database: the label "Conectado a: " with the entry's connection text,
// then "       Versão: " and the schema version read from the database. A connection or
// reading failure raises after `rotulo` got the connection text.
void SelecionarBanco(const TConfigBD& banco, const framework::LoginBanco& login, QString& rotulo);

// How a run ended.
enum class TFimExecucao {
    Recusada,  // no folder or no database: nothing was touched
    SemErros,  // committed
    Gravada,   // errors, committed on the user's Yes
    Desfeita,  // errors, rolled back on the user's No
    Falhou     // a failure: rolled back
};

// One run of the selected scripts against one database, in one transaction that only the
// end of the run commits or rolls back. Messages go through the message service.
class TExecutorScripts {
public:
    explicit TExecutorScripts(framework::LoginBanco login) : login_(std::move(login)) {}

    // The engine's output (echo, error, command) and progress.
    std::function<void(const QString& mensagem, platform::db::ScriptMessageKind tipo)> AoSaida;
    std::function<void(qint64 feito, qint64 total)> AoProgresso;

    // Runs the `arquivos` (names in `pasta`, in list order) as one chain against `banco`
    // (null: none selected), spooling to `arquivoLog`, which is deleted first.
    TFimExecucao Executar(const QString& pasta, const TConfigBD* banco, const QStringList& arquivos,
                          const QString& arquivoLog);
    // True when the last run opened its connection (the window then selects the database
    // again to show the version after the scripts).
    bool Conectou() const { return conectou_; }
    int Erros() const { return erros_; }

private:
    framework::LoginBanco login_;
    bool conectou_ = false;
    int erros_ = 0;
};

}  // namespace tools::scriptrunner
