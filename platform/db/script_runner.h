#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace platform::db {

class Connection;

enum class ScriptMessageKind { Echo, Error, Command, Info };

// One statement of a script with the line it starts on (1-based). A run-script command
// ("@" followed by a script name, ending at the end of its line) has runScript set and the
// name in text.
struct ScriptStatement {
    QString text;
    int line = 1;
    bool runScript = false;
};

// Splits a script into statements: "--" and "/* */" comments, quoted strings and
// identifiers, SET TERM changing the terminator. SET TERM itself is not returned. A line
// whose statement starts with "@" is a run-script command.
QList<ScriptStatement> SplitScript(const QString& script);

// The text of a script file: UTF-8 when the bytes are valid UTF-8, else Windows-1252.
QString DecodeScriptBytes(const QByteArray& bytes);

// A script of the runner's list: its name and its lines.
struct NamedScript {
    QString name;
    QStringList lines;
};

// Runs SQL scripts (stands for the script component). Statements run in the connection's
// open transaction when there is one, otherwise each commits on its own and COMMIT /
// ROLLBACK statements of the script act on the connection. Every statement and every
// error is reported to the console callback.
class ScriptRunner {
public:
    explicit ScriptRunner(Connection& connection);

    std::function<void(const QString& message, ScriptMessageKind kind)> onConsolePut;
    // The statements of the validated list done so far out of their total.
    std::function<void(qint64 done, qint64 total)> onProgress;
    // Stop at the first error (else go on and report each error).
    void SetStopOnError(bool value);
    // Refuse COMMIT / ROLLBACK / SET TRANSACTION statements (a script run inside the
    // caller's transaction must not end it).
    void SetRefuseTransactionControl(bool value);

    // Every console message is also appended to this file (UTF-8, one line each, an empty
    // line after errors and commands); empty: no spooling. Failing to open the file raises
    // DbError when a run starts.
    void SetSpoolFile(const QString& path);
    QString SpoolFile() const { return spoolPath_; }

    // True when every statement ran without error. Files are read as DecodeScriptBytes
    // says.
    bool ExecuteFile(const QString& path);
    bool ExecuteText(const QString& script);

    // The list of named scripts of one run. "@name" in a script runs the script of this list
    // with that name (letter case ignored); any other name, a path or a script already
    // running is a counted error, and no file is ever read from a script's text.
    void ClearScripts();
    void AddScript(const QString& name, const QStringList& lines);
    QList<NamedScript>& Scripts() { return scripts_; }
    const QList<NamedScript>& Scripts() const { return scripts_; }
    // Splits every script of the list and counts the statements for the progress.
    void ValidateAll();
    // Runs the first script of the list (and the ones it calls); true without errors.
    bool ExecuteAll();

    int ErrorCount() const;
    QStringList Errors() const;

private:
    bool RunStatements(const QList<ScriptStatement>& statements, QStringList& stack);
    bool RunScriptCommand(const ScriptStatement& st, QStringList& stack);
    void Put(const QString& message, ScriptMessageKind kind);
    void OpenSpool();
    void CloseSpool();

    Connection& connection_;
    bool stopOnError_ = true;
    bool refuseTransactionControl_ = false;
    bool stopped_ = false;
    bool startedHere_ = false;
    QStringList errors_;
    QList<NamedScript> scripts_;
    QList<QList<ScriptStatement>> parsed_;
    qint64 total_ = 0;
    qint64 done_ = 0;
    QString spoolPath_;
    std::unique_ptr<QFile> spool_;
};

}  // namespace platform::db
