/*
 * Classifies one line of INI text and turns a number's text into an int. The two functions share
 * no state and do not call each other.
 */
#include "platform/base/ini_linha.h"

#include <QRegularExpression>

namespace platform::base::ini_linha {

Line Parse(const QString& text) {
    const QString t = text.trimmed();
    Line line;
    if (t.startsWith('[')) {
        const qsizetype close = t.indexOf(']');
        // A "[" without a closing "]" stays Kind::Other, while "[]" is a section with an empty
        // name.
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = t.mid(1, close - 1).trimmed();
        }
        return line;
    }
    if (t.startsWith(';')) {
        return line;
    }
    const qsizetype eq = t.indexOf('=');
    // "a = b=c" gives the name "a" and the value "b=c"; "=x" has eq at 0 and stays Kind::Other.
    if (eq > 0) {
        const QString key = t.left(eq).trimmed();
        if (!key.isEmpty()) {
            line.kind = Kind::Key;
            line.name = key;
            line.value = t.mid(eq + 1).trimmed();
        }
    }
    return line;
}

std::optional<int> ParseInteger(const QString& text) {
    QString t = text.trimmed();
    QString hex;
    if (t.size() > 2 && t.at(0) == '0' && (t.at(1) == 'x' || t.at(1) == 'X')) {
        hex = t.mid(2);
    } else if (t.size() > 1 && t.at(0) == '$') {
        hex = t.mid(1);
    }
    if (!hex.isEmpty()) {
        // Eight digits at most keep toUInt within 32 bits, so its failure flag is not needed.
        // "$FFFFFFFF" gives -1.
        static const QRegularExpression hexDigits("^[0-9A-Fa-f]{1,8}$");
        if (!hexDigits.match(hex).hasMatch()) {
            return std::nullopt;
        }
        // Up to 32 bits, wrapping into the signed range as the Windows programs read it.
        return static_cast<int>(static_cast<quint32>(hex.toUInt(nullptr, 16)));
    }
    static const QRegularExpression decimal("^[+-]?[0-9]+$");
    if (!decimal.match(t).hasMatch()) {
        return std::nullopt;
    }
    bool ok = false;
    // The pattern accepts digit runs of any length, so toInt decides the range: "2147483648" gives
    // nothing.
    const int value = t.toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

}  // namespace platform::base::ini_linha
