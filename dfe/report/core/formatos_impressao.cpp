/*
 * Turns postal codes, phone numbers and address parts into the text shown on auxiliary fiscal
 * prints. Codes and phones are first reduced to their digits, so input that already has
 * punctuation gives the same result as bare digits. Phones then pick a mask by digit count and
 * fill it from the right.
 */
#include "dfe/report/core/formatos_impressao.h"

namespace dfe {
namespace {

// isDigit() accepts decimal digits of other scripts too, not just 0 to 9.
QString Digitos(const QString& texto) {
    QString out;
    for (const QChar c : texto) {
        if (c.isDigit()) {
            out += c;
        }
    }
    return out;
}

// The digits right-aligned in the mask's places, missing places as 0.
QString PreencherDaDireita(const QString& mascara, const QString& digitos) {
    // Cutting or padding to exactly this many digits keeps d.at(i++) in range. "1234567" in
    // "****-****" becomes "0123-4567", and surplus digits are dropped on the left.
    const int lugares = static_cast<int>(mascara.count('*'));
    QString d =
        digitos.size() > lugares ? digitos.right(lugares) : digitos.rightJustified(lugares, '0');
    QString out;
    int i = 0;
    for (const QChar c : mascara) {
        out += c == '*' ? d.at(i++) : c;
    }
    return out;
}

}  // namespace

QString FormatarCEPImpresso(const QString& cep) {
    QString d = Digitos(cep);
    if (d.isEmpty()) {
        return QString();
    }
    // "1310" becomes "01310", then "01310000", and prints as "01310-000". Six digits skip this
    // step and are padded to eight: "131020" gives "00131-020".
    if (d.size() < 5) {
        d = d.rightJustified(5, '0');
    }
    if (d.size() == 5) {
        d += QStringLiteral("000");
    } else if (d.size() < 8) {
        d = d.rightJustified(8, '0');
    }
    return d.left(5) + '-' + d.mid(5);
}

QString FormatarCEPImpresso(int cep) {
    // A number has lost its leading zeros and the padding restores them: 1310100 prints as
    // "01310-100". Zero is not empty here and gives "00000-000".
    return FormatarCEPImpresso(QString::number(cep));
}

QString FormatarFoneImpresso(const QString& fone) {
    const QString todos = Digitos(fone);
    // Must be read before the zeros are stripped, as the ten-digit case depends on it.
    const bool comecaComZero = todos.startsWith('0');
    QString d = todos;
    while (d.startsWith('0')) {
        d.remove(0, 1);
    }
    if (d.isEmpty()) {
        return QString();
    }
    // "55 011 3333 4444" has 13 digits; dropping the zero after "55" leaves 12, printed as
    // "+55(11)3333-4444".
    if (d.size() > 12) {
        QString resto = d.mid(2);
        while (resto.startsWith('0')) {
            resto.remove(0, 1);
        }
        d = d.left(2) + resto;
    }
    QString mascara;
    switch (d.size()) {
        case 9:
            mascara = QStringLiteral("*****-****");
            break;
        case 10:
            // "0800 123 4567" arrives as 8001234567; the eleven-place mask pads the zero back,
            // giving "0800-123-4567".
            mascara = comecaComZero && d.mid(1, 2) == QStringLiteral("00")
                          ? QStringLiteral("****-***-****")
                          : QStringLiteral("(**)****-****");
            break;
        case 11:
            mascara = QStringLiteral("(**)*****-****");
            break;
        case 12:
            mascara = QStringLiteral("+**(**)****-****");
            break;
        default:
            mascara =
                d.size() >= 13 ? QStringLiteral("+**(**)*****-****") : QStringLiteral("****-****");
            break;
    }
    return PreencherDaDireita(mascara, d);
}

QString EnderecoImpresso(const QString& xLgr, const QString& nro, const QString& xCpl,
                         const QString& antesComplemento) {
    QString endereco = xLgr;
    // The comparison is exact: "00" would be printed.
    if (nro != QStringLiteral("0"))
        endereco += QStringLiteral(", ") + nro;
    if (!xCpl.isEmpty())
        endereco += antesComplemento + xCpl;
    return endereco;
}

}  // namespace dfe
