#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform::db {

class Connection;

enum class ScriptMessageKind { Echo, Error, Command, Info };

// One statement of a script with the line it starts on (1-based).
struct ScriptStatement {
    QString text;
    int line = 1;
};

// Splits a script into statements: "--" and "/* */" comments, quoted strings and
// identifiers, SET TERM changing the terminator. SET TERM itself is not returned.
QList<ScriptStatement> SplitScript(const QString& script);

// Runs SQL scripts (stands for the script component). Statements run in the connection's
// open transaction when there is one, otherwise each commits on its own and COMMIT /
// ROLLBACK statements of the script act on the connection. Every statement and every
// error is reported to the console callback.
class ScriptRunner {
public:
    explicit ScriptRunner(Connection& connection);

    std::function<void(const QString& message, ScriptMessageKind kind)> onConsolePut;
    // Stop at the first error (else go on and report each error).
    void SetStopOnError(bool value);
    // Refuse COMMIT / ROLLBACK / SET TRANSACTION statements (a script run inside the
    // caller's transaction must not end it).
    void SetRefuseTransactionControl(bool value);

    // True when every statement ran without error. Files are read as UTF-8.
    bool ExecuteFile(const QString& path);
    bool ExecuteText(const QString& script);
    int ErrorCount() const;
    QStringList Errors() const;

private:
    Connection& connection_;
    bool stopOnError_ = true;
    bool refuseTransactionControl_ = false;
    QStringList errors_;
};

}  // namespace platform::db
