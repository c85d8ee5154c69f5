/*
 * Rounds decimal values under several tie rules. The Currency functions delegate to Currency's own
 * methods; the double versions work on decimal digits, compare with the half under a tolerance, or
 * scale, round and scale back. The two that call nearbyint set the floating-point rounding mode
 * first and restore it afterwards.
 */
#include "platform/fxutil/arredondamento.h"

#include <QByteArray>
#include <cfenv>
#include <cmath>
#include <cstdlib>

namespace platform::fxutil {

using platform::base::Currency;

Currency ArredondarAbnt(Currency valor, int casas) {
    return valor.RoundAbnt5891(casas);
}

Currency ArredondarDelphi(Currency valor, int casas) {
    return valor.RoundHalfEven(casas);
}

Currency TruncarCurrency(Currency valor, int casas) {
    return valor.Truncate(casas);
}

double ArredondarAbnt(double valor, int casas) {
    if (!std::isfinite(valor) || casas < 0 || casas > 15) {
        return valor;
    }
    bool negativo = valor < 0;
    // The 15 significant digits and the exponent: "2.67500000000000e+00".
    QByteArray e = QByteArray::number(negativo ? -valor : valor, 'e', 14);
    qsizetype posE = e.indexOf('e');
    QByteArray digitos = e.left(posE);
    digitos.remove(1, 1);  // the point after the first digit
    int expoente = e.mid(posE + 1).toInt();
    // Fixed notation: integer digits and fraction digits.
    QByteArray inteiro;
    QByteArray fracao;
    if (expoente >= 0) {
        // Zeros complete an integer part longer than 15 digits: exponent 20 needs 21 digits, so 6
        // are added.
        QByteArray todos = digitos + QByteArray(qMax(0, expoente + 1 - 15), '0');
        inteiro = todos.left(expoente + 1);
        fracao = todos.mid(expoente + 1);
    } else {
        inteiro = "0";
        // 0.00123 has exponent -3, so two zeros go before its digits.
        fracao = QByteArray(-expoente - 1, '0') + digitos;
    }
    // Leaves at least one digit to discard, because descartados[0] is read below.
    if (fracao.size() < casas + 1) {
        fracao += QByteArray(casas + 1 - fracao.size(), '0');
    }
    // For 2.675 with 2 places, mantidos is "267" and descartados is a 5 followed by zeros; 7 is
    // odd, so it rises to 2.68.
    QByteArray mantidos = inteiro + fracao.left(casas);
    QByteArray descartados = fracao.mid(casas);
    char primeiro = descartados[0];
    bool restoNaoZero = descartados.mid(1).count('0') != descartados.size() - 1;
    bool sobe = primeiro > '5' || (primeiro == '5' && restoNaoZero) ||
                (primeiro == '5' && (mantidos.back() - '0') % 2 == 1);
    if (sobe) {
        qsizetype i = mantidos.size() - 1;
        while (i >= 0 && mantidos[i] == '9') {
            mantidos[i] = '0';
            --i;
        }
        // Every kept digit was 9: 9.995 goes from "999" to "000" to "1000", and the point, placed
        // from the end, gives 10.00.
        if (i < 0) {
            mantidos.prepend('1');
        } else {
            mantidos[i] = static_cast<char>(mantidos[i] + 1);
        }
    }
    if (casas > 0) {
        mantidos.insert(mantidos.size() - casas, '.');
    }
    double r = std::strtod(mantidos.constData(), nullptr);
    return negativo ? -r : r;
}

double ArredondarAbnt(double valor, int casas, double tolerancia) {
    if (!std::isfinite(valor) || casas < 0 || casas > 15) {
        return valor;
    }
    const bool negativo = valor < 0;
    const double absoluto = std::fabs(valor);
    const double fator = std::pow(10.0, casas);
    double mantido = std::floor(absoluto * fator);
    // For 2.505005 with 2 places, mantido is 250 and meio 2.505; a tolerance of 0.00001 makes it a
    // tie, and 250, being even, stays.
    const double meio = (mantido + 0.5) / fator;
    if (std::fabs(absoluto - meio) <= tolerancia) {
        if (std::fmod(mantido, 2.0) != 0) {
            mantido += 1;
        }
    } else if (absoluto > meio) {
        mantido += 1;
    }
    const double r = mantido / fator;
    return negativo ? -r : r;
}

double ArredondarDelphi(double valor, int casas) {
    double fator = 1.0 / std::pow(10.0, casas);
    int modo = std::fegetround();
    // nearbyint obeys the current rounding mode, so ties go to even only under this one.
    std::fesetround(FE_TONEAREST);
    double r = std::nearbyint(valor / fator) * fator;
    std::fesetround(modo);
    return r;
}

double ArredondarSimplesDelphi(double valor, int casas) {
    double fator = 1.0 / std::pow(10.0, casas);
    // trunc cuts toward zero, so the half takes the value's sign: 12.5 becomes 13 and -12.5
    // becomes -13.
    return valor < 0 ? std::trunc(valor / fator - 0.5) * fator
                     : std::trunc(valor / fator + 0.5) * fator;
}

std::int64_t RoundDelphi(double valor) {
    int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // The rounded value must fit in 64 bits, or the cast is undefined.
    auto r = static_cast<std::int64_t>(std::nearbyint(valor));
    std::fesetround(modo);
    return r;
}

}  // namespace platform::fxutil
