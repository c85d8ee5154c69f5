/*
 * Walks the trimmed text once, gathering digits and skipping separators, then lets the digit count
 * decide between access key and note number.
 */
#include "invoicing/editor/core/termo_busca_documento.h"

namespace invoicing {

bool InterpretarTermoBuscaDocumento(const QString& texto, int& numero, QString& chave) {
    numero = 0;
    chave.clear();
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return true;
    QString digitos;
    for (const QChar c : t) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
        else if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') ||
                 c == QLatin1Char('\n') || c == QLatin1Char('-') || c == QLatin1Char('.'))
            continue;
        else
            return false;
    }
    if (digitos.size() == 44) {
        chave = digitos;
        return true;
    }
    // Comparing with the trimmed text refuses separators in a note number: "12-3" gathers 123 but
    // fails here. Nine digits at most also fit an int.
    if (digitos != t || digitos.size() > 9)
        return false;
    const int n = digitos.toInt();
    if (n <= 0)
        return false;
    numero = n;
    return true;
}

}  // namespace invoicing
