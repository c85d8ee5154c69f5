/*
 * Punctuates documents, postal codes and telephone numbers for display. Each formatter first
 * strips the input to its significant characters, then picks a mask by their count and fills it
 * through AplicarMascara. For a length without a mask, the CPF, CNPJ and CEP formatters return the
 * caller's text untouched, whereas FormatarFone returns the stripped digits.
 */
#include "platform/fxutil/formatadores.h"

#include "platform/fxutil/texto.h"

namespace platform::fxutil {

QString AplicarMascara(const QString& mascara, const QString& texto) {
    QString r;
    qsizetype i = 0;
    for (QChar m : mascara) {
        // Tested before the mask character is written, so no punctuation trails: "123" in the CPF
        // mask gives "123", not "123.".
        if (i >= texto.size()) {
            break;
        }
        if (m == QChar('*')) {
            r.append(texto[i++]);
        } else {
            r.append(m);
        }
    }
    return r;
}

QString FormatarDocumento(const QString& documento) {
    QString d = DigitosDocumento(documento);
    switch (d.size()) {
        case 11:
            return AplicarMascara(QStringLiteral("***.***.***-**"), d);
        case 14:
            return AplicarMascara(QStringLiteral("**.***.***/****-**"), d);
        case 15:
            return AplicarMascara(QStringLiteral("***.***.***/****-**"), d);
        default:
            // Fourteen places without punctuation: shorter values come out whole, longer ones are
            // cut to 14 characters.
            return AplicarMascara(QStringLiteral("**************"), d);
    }
}

QString FormatarCPF(const QString& cpf) {
    QString d = DigitosDocumento(cpf);
    return d.size() == 11 ? AplicarMascara(QStringLiteral("***.***.***-**"), d) : cpf;
}

QString FormatarCNPJ(const QString& cnpj) {
    QString d = DigitosDocumento(cnpj);
    return d.size() == 14 ? AplicarMascara(QStringLiteral("**.***.***/****-**"), d) : cnpj;
}

QString FormatarCPFouCNPJ(const QString& documento) {
    // Lengths other than 11 go to FormatarCNPJ, which itself returns the text unchanged unless it
    // has 14 characters.
    return DigitosDocumento(documento).size() == 11 ? FormatarCPF(documento)
                                                    : FormatarCNPJ(documento);
}

QString FormatarCEP(const QString& cep, bool comPonto) {
    QString d = SomenteNumeros(cep);
    if (d.size() != 8) {
        return cep;
    }
    return AplicarMascara(comPonto ? QStringLiteral("**.***-***") : QStringLiteral("*****-***"), d);
}

QString FormatarFone(const QString& fone) {
    QString d = SomenteNumeros(fone);
    // Must come before the count: "011 3333 4444" has 11 digits, but 10 without the zero, and so
    // gets the landline mask with area code.
    while (d.startsWith(QLatin1Char('0'))) {
        d.remove(0, 1);
    }
    switch (d.size()) {
        case 8:
            return AplicarMascara(QStringLiteral("****-****"), d);
        case 9:
            return AplicarMascara(QStringLiteral("*****-****"), d);
        case 10:
            return AplicarMascara(QStringLiteral("(**) ****-****"), d);
        case 11:
            return AplicarMascara(QStringLiteral("(**) *****-****"), d);
        case 12:
            return AplicarMascara(QStringLiteral("+** (**) ****-****"), d);
        case 13:
            return AplicarMascara(QStringLiteral("+** (**) *****-****"), d);
        default:
            return d;
    }
}

}  // namespace platform::fxutil
