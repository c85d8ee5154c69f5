/*
 * Reduces text to upper-case ASCII letters and digits, using explicit ranges because Qt's own
 * letter tests accept other scripts.
 */
#include "dfe/base/core/validador_documento.h"

namespace dfe {

QString SomenteAlfanumericos(const QString& text) {
    QString out;
    for (const QChar c : text) {
        // Tested before upper-casing, so "ı", whose capital is ASCII, is dropped.
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
            (c >= QLatin1Char('a') && c <= QLatin1Char('z')))
            out += c.toUpper();
    }
    return out;
}

}  // namespace dfe
