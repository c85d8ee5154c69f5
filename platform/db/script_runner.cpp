/*
 * Runs SQL scripts statement by statement on the caller's connection, reporting commands, errors
 * and progress through callbacks and an optional log file. A text or a file runs directly; named
 * scripts are added first, and ExecuteAll starts the first of them, the others running only where
 * an "@" line calls them. RunStatements does the work, and RunScriptCommand calls it again for a
 * nested script, with stack holding the names in progress. errors_, stopped_, startedHere_ and
 * done_ are shared by all levels and reset when a run starts; a run succeeds when errors_ stays
 * empty.
 */
#include "platform/db/script_runner.h"

#include "platform/base/text_encoding.h"
#include "platform/db/connection.h"
#include "platform/db/errors.h"
#include "platform/db/query.h"
#include "platform/db/sql_parameters.h"

#include <QFile>

namespace platform::db {

// UTF-8 is tried first because accented Windows-1252 text rarely passes for it: there ç is the
// single byte E7, which UTF-8 accepts only with two continuation bytes after it. Plain ASCII reads
// the same either way.
QString DecodeScriptBytes(const QByteArray& bytes) {
    if (base::IsValidUtf8(bytes))
        return QString::fromUtf8(bytes);
    return base::DecodeWindows1252(bytes);
}

ScriptRunner::ScriptRunner(Connection& connection) : connection_(connection) {}

void ScriptRunner::SetStopOnError(bool value) {
    stopOnError_ = value;
}

void ScriptRunner::SetRefuseTransactionControl(bool value) {
    refuseTransactionControl_ = value;
}

void ScriptRunner::SetSpoolFile(const QString& path) {
    spoolPath_ = path;
}

int ScriptRunner::ErrorCount() const {
    return static_cast<int>(errors_.size());
}

QStringList ScriptRunner::Errors() const {
    return errors_;
}

void ScriptRunner::ClearScripts() {
    scripts_.clear();
    parsed_.clear();
    total_ = 0;
}

// Drops the statements already split, so that ExecuteAll splits again and includes the new script.
void ScriptRunner::AddScript(const QString& name, const QStringList& lines) {
    scripts_.append({name, lines});
    parsed_.clear();
}

// Splits the scripts without executing anything. parsed_ runs parallel to scripts_, and
// RunScriptCommand uses an index found in one on the other, so both must keep the same order.
void ScriptRunner::ValidateAll() {
    parsed_.clear();
    total_ = 0;
    for (const NamedScript& s : scripts_) {
        parsed_.append(SplitScript(s.lines.join('\n')));
        total_ += parsed_.last().size();
    }
}

// Appends, so the output of earlier runs stays in the file. When the file cannot be opened,
// DbError is raised before any statement runs.
void ScriptRunner::OpenSpool() {
    CloseSpool();
    if (spoolPath_.isEmpty())
        return;
    auto file = std::make_unique<QFile>(spoolPath_);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Append))
        throw DbError(QString("Não foi possível gravar o arquivo de log %1: %2")
                          .arg(spoolPath_, file->errorString()));
    spool_ = std::move(file);
}

void ScriptRunner::CloseSpool() {
    spool_.reset();
}

void ScriptRunner::Put(const QString& message, ScriptMessageKind kind) {
    if (onConsolePut)
        onConsolePut(message, kind);
    if (spool_) {
        QByteArray line = message.toUtf8() + '\n';
        if (kind == ScriptMessageKind::Error || kind == ScriptMessageKind::Command)
            line += '\n';
        spool_->write(line);
        spool_->flush();  // the log holds the output up to a failure
    }
}

bool ScriptRunner::ExecuteFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Reported through the callback alone, as the log file is opened later, in ExecuteText.
        errors_.clear();
        const QString message =
            QString("Não foi possível ler o script %1: %2").arg(path, file.errorString());
        errors_.append(message);
        if (onConsolePut)
            onConsolePut(message, ScriptMessageKind::Error);
        return false;
    }
    return ExecuteText(DecodeScriptBytes(file.readAll()));
}

bool ScriptRunner::ExecuteText(const QString& script) {
    errors_.clear();
    stopped_ = false;
    startedHere_ = false;
    done_ = 0;
    const QList<ScriptStatement> statements = SplitScript(script);
    total_ = statements.size();
    OpenSpool();
    QStringList stack;
    RunStatements(statements, stack);
    CloseSpool();
    return errors_.isEmpty();
}

bool ScriptRunner::ExecuteAll() {
    errors_.clear();
    stopped_ = false;
    startedHere_ = false;
    done_ = 0;
    // The counts differ after AddScript, which empties parsed_; after an earlier ValidateAll they
    // match and its result is reused.
    if (parsed_.size() != scripts_.size())
        ValidateAll();
    OpenSpool();
    if (!scripts_.isEmpty()) {
        // The first script's name goes on the stack so that a call back to it is refused.
        QStringList stack{scripts_.first().name};
        RunStatements(parsed_.first(), stack);
    }
    CloseSpool();
    return errors_.isEmpty();
}

// Runs the script named after "@"; false tells the caller to stop. The name must not be a path,
// must be among the added scripts and must not be running already. Errors found here do not set
// stopped_; RunStatements does that on a false result.
bool ScriptRunner::RunScriptCommand(const ScriptStatement& st, QStringList& stack) {
    Put("@" + st.text, ScriptMessageKind::Command);
    QString name = st.text;
    // Takes off one matching pair of quotes. The length test keeps a lone quote from counting as
    // both opening and closing.
    if (name.size() >= 2 && (name.startsWith('"') || name.startsWith('\'')) &&
        name.endsWith(name.front()))
        name = name.mid(1, name.size() - 2);
    if (name.contains('/') || name.contains('\\') || name.contains(':') || name == "." ||
        name == "..") {
        errors_.append(
            QString("Erro na linha %1: \"@\" aceita apenas o nome de um script desta execução, "
                    "não um caminho (%2).")
                .arg(st.line)
                .arg(name));
        Put(errors_.last(), ScriptMessageKind::Error);
        return !stopOnError_;
    }
    int index = -1;
    for (int k = 0; k < scripts_.size(); ++k)
        if (scripts_[k].name.compare(name, Qt::CaseInsensitive) == 0) {
            // Of names equal but for case, the first one added wins.
            index = k;
            break;
        }
    if (index < 0) {
        errors_.append(QString("Erro na linha %1: o script \"%2\" não faz parte desta execução.")
                           .arg(st.line)
                           .arg(name));
        Put(errors_.last(), ScriptMessageKind::Error);
        return !stopOnError_;
    }
    // Without this check, A calling B and B calling A would recurse without end. A finished script
    // is off the stack and may be called again.
    for (const QString& running : stack)
        if (running.compare(name, Qt::CaseInsensitive) == 0) {
            errors_.append(QString("Erro na linha %1: o script \"%2\" já está em execução.")
                               .arg(st.line)
                               .arg(name));
            Put(errors_.last(), ScriptMessageKind::Error);
            return !stopOnError_;
        }
    stack.append(scripts_[index].name);
    const bool goOn = RunStatements(parsed_[index], stack);
    stack.removeLast();
    return goOn;
}

// Executes the statements in order; false means that the whole run stops, and the outer levels
// return false in turn. With stopOnError_ off, a failed statement is recorded and the loop goes
// on.
bool ScriptRunner::RunStatements(const QList<ScriptStatement>& statements, QStringList& stack) {
    // Records an error; false when the run stops there.
    auto fail = [&](const QString& message) {
        errors_.append(message);
        Put(message, ScriptMessageKind::Error);
        if (stopOnError_)
            stopped_ = true;
        return !stopOnError_;
    };
    // Called before the statement runs, so an "@" line is counted ahead of the statements it
    // calls.
    auto step = [&] {
        ++done_;
        if (onProgress)
            onProgress(done_, total_);
    };

    for (const ScriptStatement& st : statements) {
        if (stopped_)
            return false;
        if (st.runScript) {
            step();
            if (!RunScriptCommand(st, stack)) {
                stopped_ = true;
                return false;
            }
            continue;
        }
        step();
        const QStringList w = detail::LeadingWords(st.text, 3);
        // A missing word reads as empty, so a bare COMMIT can be tested like a longer statement.
        auto word = [&](int k) { return k < w.size() ? w[k] : QString(); };
        // These three are commands of the isql tool that the connection has no use for, so they
        // are noted and skipped without counting as errors.
        const bool setNames = word(0) == "SET" && word(1) == "NAMES";
        const bool setDialect = word(0) == "SET" && word(1) == "SQL" && word(2) == "DIALECT";
        const bool setAutoddl = word(0) == "SET" && word(1) == "AUTODDL";
        if (setNames || setDialect || setAutoddl) {
            Put(QString("Comando ignorado (linha %1): %2").arg(st.line).arg(st.text),
                ScriptMessageKind::Echo);
            continue;
        }
        // Either would ask for another database, while the script must stay on the connection it
        // was given.
        if (word(0) == "CONNECT" ||
            (word(0) == "CREATE" && (word(1) == "DATABASE" || word(1) == "SCHEMA"))) {
            if (!fail(QString("Erro na linha %1: o script não pode conectar nem criar bancos de "
                              "dados.")
                          .arg(st.line)))
                return false;
            continue;
        }
        const bool commit = word(0) == "COMMIT";
        // ROLLBACK TO a savepoint leaves the transaction open, so it is passed on as an ordinary
        // statement.
        const bool rollback = word(0) == "ROLLBACK" && word(1) != "TO";
        const bool setTransaction = word(0) == "SET" && word(1) == "TRANSACTION";
        if (commit || rollback || setTransaction) {
            // For a caller that holds the transaction around the script: the command is refused
            // before it reaches the connection, so that transaction stays open.
            if (refuseTransactionControl_) {
                Put(st.text, ScriptMessageKind::Command);
                if (!fail(QString("O script não pode encerrar a transação da atualização "
                                  "(COMMIT/ROLLBACK na linha %1).")
                              .arg(st.line)))
                    return false;
                continue;
            }
            Put(st.text, ScriptMessageKind::Command);
            try {
                if (setTransaction) {
                    // SET TRANSACTION inside a transaction changes nothing, nor does COMMIT or
                    // ROLLBACK outside one. startedHere_ remembers that the script opened the
                    // transaction, which decides the commit at the end.
                    if (!connection_.InTransaction()) {
                        connection_.StartTransaction();
                        startedHere_ = true;
                    }
                } else if (connection_.InTransaction()) {
                    commit ? connection_.Commit() : connection_.Rollback();
                    startedHere_ = false;
                }
            } catch (const DbError& e) {
                if (!fail(QString("Erro na linha %1: %2").arg(st.line).arg(e.Mensagem())))
                    return false;
            }
            continue;
        }

        Put(st.text, ScriptMessageKind::Command);
        try {
            Query q(connection_);
            // The text goes as written, because the :names in a trigger or procedure body are
            // variables and not parameters to bind.
            q.SetParamCreate(false);
            q.SetSQL(st.text);
            q.ExecSQL();
        } catch (const DbError& e) {
            if (!fail(QString("Erro na linha %1: %2").arg(st.line).arg(e.Mensagem())))
                return false;
        }
    }
    // A transaction the script opened with SET TRANSACTION ends with it, as in isql.
    if (stack.size() <= 1 && startedHere_ && connection_.InTransaction()) {
        // In ExecuteAll a called script has at least two names on the stack, so it leaves this
        // commit to the first script. A transaction that was open before the run is not touched,
        // as startedHere_ is false for it.
        startedHere_ = false;
        try {
            connection_.Commit();
        } catch (const DbError& e) {
            // The caller learns of this through errors_, which makes the run return false.
            fail(QString("Erro ao confirmar a transação do script: %1").arg(e.Mensagem()));
        }
    }
    return true;
}

}  // namespace platform::db
