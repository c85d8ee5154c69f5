/*
 * Reduces code texts to their ASCII digits before grouping or counting them, so punctuation in the
 * input has no effect, and writes dates as quoted SQL text.
 */
#include "framework/startup/core/app_conversions.h"

namespace framework {

QString SomenteDigitos(const QString& texto) {
    QString digitos;
    digitos.reserve(texto.size());
    for (const QChar c : texto) {
        // QChar::isDigit would also accept the decimal digits of other scripts.
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digitos += c;
        }
    }
    return digitos;
}

QString FormatarCodigoNCM(const QString& texto) {
    const QString d = SomenteDigitos(texto);
    if (d.size() == 7) {
        return QStringLiteral("%1.%2.%3.%4")
            .arg(d.mid(0, 2), d.mid(2, 2), d.mid(4, 2), d.mid(6, 1));
    }
    if (d.size() == 8) {
        return QStringLiteral("%1.%2.%3.%4.%5")
            .arg(d.mid(0, 2), d.mid(2, 2), d.mid(4, 2), d.mid(6, 1), d.mid(7, 1));
    }
    // The last argument permits cutting: "847130121" becomes "84713012", without dots, and an
    // empty text becomes eight blanks.
    return d.leftJustified(8, QLatin1Char(' '), true);
}

bool NCMCompleto(const QString& texto) {
    return SomenteDigitos(texto).size() > 7;
}

QString DataParaSQL(const QDate& data) {
    return QLatin1Char('\'') + data.toString(QStringLiteral("MM/dd/yyyy")) + QLatin1Char('\'');
}

}  // namespace framework
