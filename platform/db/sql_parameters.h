#pragma once

// Internal to platform/db: turns the :NAME parameters of a statement into the positional
// markers the Firebird API takes.

#include <QString>
#include <QStringList>
#include <vector>

namespace platform::db::detail {

struct ParsedSql {
    QString sql;                // the text sent to Firebird ('?' at every parameter place)
    QStringList names;          // distinct parameter names in order of first use
    std::vector<int> bindings;  // for every '?' of `sql`, the index into `names`
    bool psql = false;          // a PSQL body passed on unchanged
};

// Rewrites ":NAME" to "?" outside quoted strings, quoted identifiers and comments; a name
// used twice is bound at both places (names compare case-insensitively). A positional "?"
// becomes a parameter named after its position among the positional ones ("1", "2" ...).
// Module DDL (CREATE/ALTER/RECREATE PROCEDURE, TRIGGER, FUNCTION, PACKAGE) is passed on
// unchanged, since ":var" there refers to PSQL variables; in EXECUTE BLOCK only the input
// parameter list in parentheses after the keywords is rewritten.
ParsedSql ParseSqlParameters(const QString& sql);

// True when the statement is module DDL or EXECUTE BLOCK (detected on its first words).
bool IsPsqlStatement(const QString& sql);

// Length of the quoted string, quoted identifier or comment starting at `i`; 0 when none.
int QuotedOrCommentLength(const QString& sql, int i);

// The first words of a statement in upper case, comments and blanks skipped.
QStringList LeadingWords(const QString& sql, int count);

}  // namespace platform::db::detail
