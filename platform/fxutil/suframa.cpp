/*
 * Validates a SUFRAMA registration by stripping the mask, completing 8 digits to 9 and comparing
 * the check digit; the boolean form just tests for an empty message.
 */
#include "platform/fxutil/suframa.h"

#include "platform/fxutil/texto.h"

namespace platform::fxutil {

QString ValidarSUFRAMA(const QString& inscricao) {
    QString t = inscricao.trimmed();
    if (t.isEmpty()) {
        return QStringLiteral("Inscrição SUFRAMA não informada.");
    }
    for (QChar c : t) {
        if (!(c >= QChar('0') && c <= QChar('9')) && !QStringLiteral(".-/ ").contains(c)) {
            return QStringLiteral("Inscrição SUFRAMA deve conter somente números.");
        }
    }
    QString d = SomenteNumeros(t);
    if (d.size() == 8) {
        d.prepend(QChar('0'));
    }
    if (d.size() != 9) {
        return QStringLiteral("Inscrição SUFRAMA deve ter 9 dígitos.");
    }
    int soma = 0;
    for (int i = 0; i < 8; ++i) {
        // For 10000000 the sum is 1 x 9 = 9, the remainder 9 and the check digit 11 - 9 = 2.
        soma += (d[i].unicode() - '0') * (9 - i);
    }
    int resto = soma % 11;
    int dv = resto < 2 ? 0 : 11 - resto;
    // Nine zeros would satisfy the arithmetic (sum 0, digit 0), so repeated digits are refused
    // explicitly.
    if (d == QString(9, d[0]) || dv != d[8].unicode() - '0') {
        return QStringLiteral("Inscrição SUFRAMA inválida.");
    }
    return {};
}

bool SUFRAMAValida(const QString& inscricao) {
    return ValidarSUFRAMA(inscricao).isEmpty();
}

}  // namespace platform::fxutil
