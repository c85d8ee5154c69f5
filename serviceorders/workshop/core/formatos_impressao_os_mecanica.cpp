/*
 * Turns stored order numbers, documents, phones, postal codes and plates into printed text, with
 * no state and no error path. Apart from the order number, each function strips or normalises a
 * working copy, picks a mask by its length or pattern, and returns the untouched argument when
 * none fits, so odd data still prints.
 */
#include "serviceorders/workshop/core/formatos_impressao_os_mecanica.h"
#include "platform/fxutil/texto.h"

#include <QRegularExpression>

namespace serviceorders {

namespace {}  // namespace

QString NumeroImpressaoOSMecanica(int Numero) {
    // Six is a minimum width: 1234567 keeps all its digits and prints as "1234.567".
    const QString n = QStringLiteral("%1").arg(Numero, 6, 10, QLatin1Char('0'));
    return n.left(n.size() - 3) + QLatin1Char('.') + n.right(3);
}

QString DocumentoImpressaoOSMecanica(const QString& Documento) {
    QString d;
    // Lowercase letters are dropped like punctuation, so they do not count towards the length.
    for (const QChar c : Documento)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
            (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            d += c;
    // "12ABC34501DE35" becomes "12.ABC.345/01DE-35".
    if (d.size() == 14)
        return QStringLiteral("%1.%2.%3/%4-%5")
            .arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
    if (d.size() == 11)
        return QStringLiteral("%1.%2.%3-%4")
            .arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
    return Documento;
}

QString FoneImpressaoOSMecanica(const QString& Fone) {
    const QString d = platform::fxutil::SomenteNumeros(Fone);
    if (d.size() == 10)
        return QStringLiteral("(0xx%1) %2.%3").arg(d.mid(0, 2), d.mid(2, 4), d.mid(6, 4));
    if (d.size() == 11)
        return QStringLiteral("(0xx%1) %2.%3").arg(d.mid(0, 2), d.mid(2, 5), d.mid(7, 4));
    return Fone;
}

QString CEPImpressaoOSMecanica(const QString& CEP) {
    const QString d = platform::fxutil::SomenteNumeros(CEP);
    if (d.size() == 8)
        return QStringLiteral("%1.%2-%3").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3));
    return CEP;
}

QString PlacaImpressaoOSMecanica(const QString& Placa) {
    // The pattern is built once and sees trimmed, uppercased text: " abc1234 " gives "ABC-1234".
    static const QRegularExpression antiga(QStringLiteral("^([A-Z]{3})-?([0-9]{4})$"));
    const QRegularExpressionMatch m = antiga.match(Placa.trimmed().toUpper());
    if (m.hasMatch())
        return m.captured(1) + QLatin1Char('-') + m.captured(2);
    return Placa;
}

}  // namespace serviceorders
