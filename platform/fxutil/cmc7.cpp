/*
 * Gathers the digits of a cheque line, verifies the three check digits, then builds the band and
 * cuts the fields out of it. Saida is written only after every check passes, so a failed read
 * leaves it untouched.
 */
#include "platform/fxutil/cmc7.h"

namespace platform::fxutil {

int DigitoCMC7(const QString& Digitos, bool ComecaComDois) {
    int soma = 0;
    bool dois = ComecaComDois;
    for (QChar c : Digitos) {
        int p = (c.unicode() - '0') * (dois ? 2 : 1);
        if (p > 9)
            p = p / 10 + p % 10;
        soma += p;
        dois = !dois;
    }
    // The outer modulo turns the 10 that a sum ending in 0 would give into 0.
    return (10 - soma % 10) % 10;
}

TResultadoCMC7 LerCMC7(const QString& Texto, TCMC7* Saida) {
    QString d;
    for (QChar c : Texto)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d.append(c);
    if (d.size() != 30)
        return TResultadoCMC7::QuantidadeInvalida;
    const auto digito = [&d](int posicao) { return d.at(posicao - 1).unicode() - '0'; };
    // Digits are numbered from 1 as the band's description gives them.
    if (digito(8) != DigitoCMC7(d.mid(8, 10), false) ||
        digito(19) != DigitoCMC7(d.mid(0, 7), true) ||
        digito(30) != DigitoCMC7(d.mid(19, 10), false))
        return TResultadoCMC7::DigitoInvalido;
    if (Saida) {
        Saida->Banda = QLatin1Char('<') + d.mid(0, 8) + QLatin1Char('<') + d.mid(8, 10) +
                       QLatin1Char('>') + d.mid(18, 12) + QLatin1Char(':');
        Saida->Banco = Saida->Banda.mid(1, 3);
        Saida->Agencia = Saida->Banda.mid(4, 4);
        // Band offsets count the marks: two marks, eight digits and the three clearing digits
        // precede the cheque number, hence 13.
        Saida->Numero = Saida->Banda.mid(13, 6);
        Saida->Conta = Saida->Banda.mid(22, 10);
    }
    return TResultadoCMC7::Valido;
}

}  // namespace platform::fxutil
