#include "platform/db/script_runner.h"

#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/sql_parameters.h"

#include <QFile>
#include <QStringDecoder>

namespace platform::db {

ScriptRunner::ScriptRunner(Connection& connection) : connection_(connection) {}

void ScriptRunner::SetStopOnError(bool value) {
    stopOnError_ = value;
}

void ScriptRunner::SetRefuseTransactionControl(bool value) {
    refuseTransactionControl_ = value;
}

int ScriptRunner::ErrorCount() const {
    return static_cast<int>(errors_.size());
}

QStringList ScriptRunner::Errors() const {
    return errors_;
}

bool ScriptRunner::ExecuteFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors_.clear();
        const QString message =
            QString("Não foi possível ler o script %1: %2").arg(path, file.errorString());
        errors_.append(message);
        if (onConsolePut)
            onConsolePut(message, ScriptMessageKind::Error);
        return false;
    }
    const QByteArray bytes = file.readAll();
    // Scripts are UTF-8; a file that is not valid UTF-8 is taken as Latin-1.
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    if (decoder.hasError())
        text = QString::fromLatin1(bytes);
    return ExecuteText(text);
}

bool ScriptRunner::ExecuteText(const QString& script) {
    errors_.clear();
    auto put = [this](const QString& message, ScriptMessageKind kind) {
        if (onConsolePut)
            onConsolePut(message, kind);
    };
    auto fail = [&](const QString& message) {
        errors_.append(message);
        put(message, ScriptMessageKind::Error);
        return !stopOnError_;
    };

    bool startedHere = false;
    for (const ScriptStatement& st : SplitScript(script)) {
        const QStringList w = detail::LeadingWords(st.text, 3);
        auto word = [&](int k) { return k < w.size() ? w[k] : QString(); };
        const bool setNames = word(0) == "SET" && word(1) == "NAMES";
        const bool setDialect = word(0) == "SET" && word(1) == "SQL" && word(2) == "DIALECT";
        const bool setAutoddl = word(0) == "SET" && word(1) == "AUTODDL";
        if (setNames || setDialect || setAutoddl) {
            put(QString("Comando ignorado (linha %1): %2").arg(st.line).arg(st.text),
                ScriptMessageKind::Echo);
            continue;
        }
        if (word(0) == "CONNECT" ||
            (word(0) == "CREATE" && (word(1) == "DATABASE" || word(1) == "SCHEMA"))) {
            if (!fail(QString("Erro na linha %1: o script não pode conectar nem criar bancos de "
                              "dados.")
                          .arg(st.line)))
                return false;
            continue;
        }
        const bool commit = word(0) == "COMMIT";
        const bool rollback = word(0) == "ROLLBACK" && word(1) != "TO";
        const bool setTransaction = word(0) == "SET" && word(1) == "TRANSACTION";
        if (commit || rollback || setTransaction) {
            if (refuseTransactionControl_) {
                if (!fail(QString("O script não pode encerrar a transação da atualização "
                                  "(COMMIT/ROLLBACK na linha %1).")
                              .arg(st.line)))
                    return false;
                continue;
            }
            put(st.text, ScriptMessageKind::Command);
            try {
                if (setTransaction) {
                    if (!connection_.InTransaction()) {
                        connection_.StartTransaction();
                        startedHere = true;
                    }
                } else if (connection_.InTransaction()) {
                    commit ? connection_.Commit() : connection_.Rollback();
                    startedHere = false;
                }
            } catch (const DbError& e) {
                if (!fail(QString("Erro na linha %1: %2").arg(st.line).arg(e.Mensagem())))
                    return false;
            }
            continue;
        }

        put(st.text, ScriptMessageKind::Command);
        try {
            Query q(connection_);
            q.SetParamCreate(false);
            q.SetSQL(st.text);
            q.ExecSQL();
        } catch (const DbError& e) {
            if (!fail(QString("Erro na linha %1: %2").arg(st.line).arg(e.Mensagem())))
                return false;
        }
    }
    // A transaction the script opened with SET TRANSACTION ends with it, as in isql.
    if (startedHere && connection_.InTransaction()) {
        try {
            connection_.Commit();
        } catch (const DbError& e) {
            fail(QString("Erro ao confirmar a transação do script: %1").arg(e.Mensagem()));
        }
    }
    return errors_.isEmpty();
}

}  // namespace platform::db
