/*
 * Reads SQL just far enough to tell words, quoted text and comments apart, and turns named
 * parameters into the "?" form. One length function recognises quoted and commented runs, and the
 * word reader, the parameter rewriting and the script splitter all rely on it to leave such runs
 * alone. The leading words decide how a statement is treated: module definitions pass unchanged,
 * EXECUTE BLOCK is rewritten only up to the end of its input list, and other statements are
 * rewritten throughout.
 */
#include "platform/db/sql_parameters.h"

namespace platform::db::detail {

namespace {

bool IsNameStart(QChar c) {
    return c.isLetter() || c == '_';
}
bool IsNameChar(QChar c) {
    return c.isLetterOrNumber() || c == '_' || c == '$';
}

// Length of the quoted or commented run starting at i (0 when none starts there).
int SkipLength(const QString& s, int i) {
    const int n = s.size();
    // Reads s[i] at once, so i must lie inside the text.
    const QChar c = s[i];
    if (c == '-' && i + 1 < n && s[i + 1] == '-') {
        int j = i + 2;
        while (j < n && s[j] != '\n')
            ++j;
        // The newline is not part of the run: "--ab" before a newline gives 4.
        return j - i;
    }
    if (c == '/' && i + 1 < n && s[i + 1] == '*') {
        int j = s.indexOf("*/", i + 2);
        return (j < 0 ? n : j + 2) - i;
    }
    // Q-strings: q'<x>...<y>' where <y> closes <x>.
    if ((c == 'q' || c == 'Q') && i + 2 < n && s[i + 1] == '\'' &&
        (i == 0 || !IsNameChar(s[i - 1]))) {
        QChar open = s[i + 2];
        QChar close = open == '('   ? ')'
                      : open == '[' ? ']'
                      : open == '{' ? '}'
                      : open == '<' ? '>'
                                    : open;
        // A lone quote doesn't end the run, only the closing character followed by a quote does:
        // q'{it's}' is one run of 9 characters.
        int j = i + 3;
        while (j + 1 < n && !(s[j] == close && s[j + 1] == '\''))
            ++j;
        return (j + 1 < n ? j + 2 : n) - i;
    }
    if (c == '\'' || c == '"') {
        int j = i + 1;
        while (j < n) {
            if (s[j] == c) {
                // A doubled quote stands for one quote inside the text, so 'it''s' is a single run
                // of 7 characters.
                if (j + 1 < n && s[j + 1] == c) {
                    j += 2;
                    continue;
                }
                return j + 1 - i;
            }
            ++j;
        }
        return n - i;
    }
    return 0;
}

}  // namespace

int QuotedOrCommentLength(const QString& sql, int i) {
    return SkipLength(sql, i);
}

// Returns up to count words in upper case, skipping comments, and fewer when the text ends first,
// so callers check the size. A character that can't start a name becomes a word by itself: "@x"
// gives "@" and "X".
QStringList LeadingWords(const QString& sql, int count) {
    QStringList words;
    const int n = sql.size();
    int i = 0;
    while (i < n && words.size() < count) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if ((c == '-' || c == '/') && SkipLength(sql, i) > 0) {
            i += SkipLength(sql, i);
            continue;
        }
        if (IsNameStart(c)) {
            int j = i;
            while (j < n && IsNameChar(sql[j]))
                ++j;
            words.append(sql.mid(i, j - i).toUpper());
            i = j;
            continue;
        }
        words.append(QString(c));
        ++i;
    }
    return words;
}

bool IsPsqlStatement(const QString& sql) {
    // Four words are needed for the longest form tested, CREATE OR ALTER followed by the module
    // kind.
    const QStringList w = LeadingWords(sql, 4);
    auto at = [&](int k) { return k < w.size() ? w[k] : QString(); };
    static const QStringList kModules = {"PROCEDURE", "TRIGGER", "FUNCTION", "PACKAGE"};
    if (at(0) == "EXECUTE" && at(1) == "BLOCK")
        return true;
    if (at(0) == "CREATE" || at(0) == "ALTER" || at(0) == "RECREATE") {
        if (kModules.contains(at(1)))
            return true;
        if (at(0) == "CREATE" && at(1) == "OR" && at(2) == "ALTER" && kModules.contains(at(3)))
            return true;
    }
    return false;
}

// For "a = :x or b = :X" the result is "a = ? or b = ?", with names {x} and bindings {0, 0}: one
// binding per "?" in order, each an index into names.
ParsedSql ParseSqlParameters(const QString& sql) {
    ParsedSql out;
    const QStringList w = LeadingWords(sql, 2);
    const bool executeBlock = w.size() == 2 && w[0] == "EXECUTE" && w[1] == "BLOCK";
    out.psql = IsPsqlStatement(sql);
    // In a module body ":v" is a variable of the body, so the text stays as it is and names and
    // bindings stay empty.
    if (out.psql && !executeBlock) {
        out.sql = sql;
        return out;
    }

    const int n = sql.size();
    int rewriteEnd = n;
    int i = 0;
    if (executeBlock) {
        // Only the input parameter list "(...)" right after EXECUTE BLOCK takes parameters.
        int seen = 0;
        while (i < n && seen < 2) {
            if (sql[i].isSpace()) {
                ++i;
            } else if (int k = SkipLength(sql, i); k > 0 && sql[i] != '\'' && sql[i] != '"') {
                i += k;
            } else {
                while (i < n && IsNameChar(sql[i]))
                    ++i;
                ++seen;
            }
        }
        int j = i;
        while (j < n &&
               (sql[j].isSpace() || (SkipLength(sql, j) > 0 && sql[j] != '\'' && sql[j] != '"'))) {
            j += sql[j].isSpace() ? 1 : SkipLength(sql, j);
        }
        // Without an input list nothing after BLOCK is rewritten.
        rewriteEnd = i;
        if (j < n && sql[j] == '(') {
            // Depth is needed for types such as varchar(20) inside the list; only the parenthesis
            // that brings it back to 0 ends the list.
            int depth = 0;
            int k = j;
            while (k < n) {
                if (int skip = SkipLength(sql, k); skip > 0) {
                    k += skip;
                    continue;
                }
                if (sql[k] == '(')
                    ++depth;
                else if (sql[k] == ')' && --depth == 0) {
                    ++k;
                    break;
                }
                ++k;
            }
            rewriteEnd = k;
        }
        // The scan starts over because the head before the list must be copied to the result too.
        i = 0;
    }

    QString result;
    result.reserve(n);
    int positional = 0;
    // Names match without regard to case and keep their first spelling, so a repeated name shares
    // one entry but still adds its own "?" and binding.
    auto bind = [&](const QString& name) {
        int index = -1;
        for (int k = 0; k < out.names.size(); ++k)
            if (out.names[k].compare(name, Qt::CaseInsensitive) == 0)
                index = k;
        if (index < 0) {
            out.names.append(name);
            index = out.names.size() - 1;
        }
        out.bindings.push_back(index);
        result.append('?');
    };
    while (i < n) {
        // From here on the body of an EXECUTE BLOCK is copied untouched, with its ":" variables.
        if (i >= rewriteEnd) {
            result.append(QStringView(sql).mid(i));
            break;
        }
        if (int k = SkipLength(sql, i); k > 0) {
            result.append(QStringView(sql).mid(i, k));
            i += k;
            continue;
        }
        const QChar c = sql[i];
        // A colon after a name character or before a digit is no parameter, so the array slice
        // "a[1:2]" keeps its colon.
        if (c == ':' && i + 1 < n && IsNameStart(sql[i + 1]) &&
            (i == 0 || !IsNameChar(sql[i - 1]))) {
            int j = i + 1;
            while (j < n && IsNameChar(sql[j]))
                ++j;
            bind(sql.mid(i + 1, j - i - 1));
            i = j;
            continue;
        }
        if (c == '?') {
            // Each "?" gets its own number as its name. It can't clash with a ":" name, since
            // those don't start with a digit.
            bind(QString::number(++positional));
            ++i;
            continue;
        }
        if (IsNameChar(c)) {
            // Copy a whole word so that q'...' detection only sees word starts.
            int j = i;
            while (j < n && IsNameChar(sql[j]))
                ++j;
            result.append(QStringView(sql).mid(i, j - i));
            i = j;
            continue;
        }
        result.append(c);
        ++i;
    }
    out.sql = result;
    return out;
}

}  // namespace platform::db::detail
