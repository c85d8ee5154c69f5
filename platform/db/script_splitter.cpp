/*
 * Cuts a script into statements in one pass from left to right, keeping the current terminator,
 * the start of the pending statement and whether that statement has any content yet. Quoted text
 * and comments are jumped over as a whole, so terminators inside them don't split. At a terminator
 * the pending text goes to a local helper, which either stores it or, for SET TERM, changes the
 * terminator for the rest of the pass.
 */
#include "platform/db/script_runner.h"
#include "platform/db/sql_parameters.h"

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace platform::db {

namespace {

bool IsNameChar(QChar c) {
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

}  // namespace

QList<ScriptStatement> SplitScript(const QString& script) {
    QList<ScriptStatement> out;
    std::vector<int> lineStarts{0};
    for (int i = 0; i < script.size(); ++i)
        if (script[i] == '\n')
            lineStarts.push_back(i + 1);
    // Counts the line starts at or before pos, which is the 1-based line. With starts {0, 10},
    // position 9 gives 1 and position 10 gives 2.
    auto lineOf = [&](int pos) {
        auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), pos);
        return static_cast<int>(it - lineStarts.begin());
    };

    QString terminator = ";";
    const int n = script.size();
    int start = 0;

    auto emitStatement = [&](int end) {
        // Leading blanks and comments are not part of the statement.
        int first = start;
        while (first < end) {
            if (script[first].isSpace()) {
                ++first;
                continue;
            }
            const QChar c = script[first];
            if (c == '-' || c == '/') {
                if (int k = detail::QuotedOrCommentLength(script, first); k > 0) {
                    first += k;
                    continue;
                }
            }
            break;
        }
        // Nothing but blanks and comments, as between the semicolons of ";;", yields no statement.
        if (first >= end)
            return;
        const QString text = script.mid(first, end - first).trimmed();
        const QStringList words = detail::LeadingWords(text, 2);
        if (words.size() == 2 && words[0] == "SET" && words[1] == "TERM") {
            const int at = text.indexOf(QStringLiteral("TERM"), 0, Qt::CaseInsensitive);
            // The old terminator is already cut off, so "SET TERM ^ ;" leaves "^". An empty value
            // or one with blanks inside keeps the current terminator, and the statement is dropped
            // all the same.
            const QString next = text.mid(at + 4).trimmed();
            if (!next.isEmpty() && !next.contains(QRegularExpression("\\s")))
                terminator = next;
            return;
        }
        out.append({text, lineOf(first)});
    };

    int i = 0;
    // Whether the statement begun at `start` has anything but blanks and comments yet.
    bool content = false;
    while (i < n) {
        const QChar c = script[i];
        const bool quoteStart = c == '\'' || c == '"' || c == '-' || c == '/' ||
                                ((c == 'q' || c == 'Q') && (i == 0 || !IsNameChar(script[i - 1])));
        if (quoteStart) {
            if (int k = detail::QuotedOrCommentLength(script, i); k > 0) {
                if (c != '-' && c != '/')
                    content = true;
                i += k;
                continue;
            }
        }
        if (c == '@' && !content) {
            // A run-script command: the rest of the line names the script.
            int eol = script.indexOf('\n', i);
            if (eol < 0)
                eol = n;
            QString name = script.mid(i + 1, eol - i - 1).trimmed();
            if (name.endsWith(terminator, Qt::CaseInsensitive))
                name = name.left(name.size() - terminator.size()).trimmed();
            out.append({name, lineOf(i), true});
            // Stops on the newline, which the loop then passes as a blank; the command needs no
            // terminator.
            i = eol;
            start = i;
            continue;
        }
        if (QStringView(script).mid(i).startsWith(terminator, Qt::CaseInsensitive)) {
            // Taken before emitStatement, which may replace the terminator. After "set term ; !!"
            // both old characters must be passed; the new length of 1 would leave a "!" at the
            // head of the next statement.
            const int length = static_cast<int>(terminator.size());
            emitStatement(i);  // may change the terminator
            i += length;
            start = i;
            content = false;
            continue;
        }
        if (!c.isSpace())
            content = true;
        ++i;
    }
    // The last statement may lack a terminator.
    emitStatement(n);
    return out;
}

}  // namespace platform::db
