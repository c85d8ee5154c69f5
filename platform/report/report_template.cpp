/*
 * Cuts a text template into tokens in one pass from left to right. Plain characters gather in a
 * pending literal, which becomes a token of its own before each reference and once more at the
 * end, so "Page [Page#] of" gives literal, reference, literal. References are only split into
 * names here: no dataset is looked up, and the fields a preparation fills in keep their defaults.
 */
#include "platform/report/report_template.h"

namespace platform::report::detail {
namespace {

Special SpecialOf(const QString& name) {
    const std::pair<const char*, Special> names[] = {{"Page#", Special::Page},
                                                     {"TotalPages#", Special::TotalPages},
                                                     {"Date", Special::Date},
                                                     {"Time", Special::Time},
                                                     {"Line#", Special::Line}};
    for (const auto& [text, special] : names) {
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
            return special;
        }
    }
    return Special::None;
}

Token LiteralToken(const QString& text) {
    Token t;
    t.text = text;
    return t;
}

}  // namespace

std::vector<Token> ParseTemplate(const QString& text) {
    std::vector<Token> tokens;
    QString literal;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        // Must come before the single "[" test, which would otherwise read the second bracket as
        // part of a name.
        if (c == '[' && i + 1 < text.size() && text.at(i + 1) == '[') {
            literal += '[';
            i += 2;
            continue;
        }
        if (c == '[') {
            const qsizetype end = text.indexOf(']', i + 1);
            // Without a closing bracket the rest, "[" included, joins the pending literal, and the
            // flush after the loop emits it.
            if (end < 0) {
                literal += text.mid(i);
                break;
            }
            if (!literal.isEmpty()) {
                tokens.push_back(LiteralToken(literal));
                literal.clear();
            }
            Token t;
            t.reference = true;
            t.text = text.mid(i + 1, end - i - 1).trimmed();
            const qsizetype dot = t.text.indexOf('.');
            // Only the first dot splits, so "A.B.C" is field "B.C" of dataset "A"; a leading dot
            // leaves the whole text as a plain name.
            if (dot > 0) {
                t.dataset = t.text.left(dot).trimmed();
                t.field = t.text.mid(dot + 1).trimmed();
                // The size check keeps a lone quote from counting as both the opening and the
                // closing one.
                if (t.field.size() >= 2 && t.field.startsWith('"') && t.field.endsWith('"')) {
                    t.field = t.field.mid(1, t.field.size() - 2);
                }
            } else {
                t.field = t.text;
                t.special = SpecialOf(t.text);
            }
            tokens.push_back(std::move(t));
            i = end + 1;
            continue;
        }
        literal += c;
        ++i;
    }
    if (!literal.isEmpty()) {
        tokens.push_back(LiteralToken(literal));
    }
    return tokens;
}

}  // namespace platform::report::detail
