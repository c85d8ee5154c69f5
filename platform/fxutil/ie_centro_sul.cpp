/*
 * Validates state registrations of the centre-west, south-east and south by recomputing their
 * check digits. Each rule tests the length first, then the prefix where the state has one, and
 * last compares the digits, so the result names the first test that failed. The length test must
 * stay first, because the shared Soma and Digito index the string without checking bounds.
 */
#include "platform/fxutil/ie_regras.h"

namespace platform::fxutil::ie {

namespace {

const std::vector<int> k9a2 = {9, 8, 7, 6, 5, 4, 3, 2};

Resultado Conferir(bool ok) {
    return ok ? Resultado::Valida : Resultado::Digito;
}

}  // namespace

Resultado DF(const QString& d) {
    return TrezeDigitos(d, "07");
}

Resultado ES(const QString& d) {
    return NoveDigitos(d, Dv11);
}

Resultado GO(const QString& d) {
    if (d.size() != 9) {
        return Resultado::Tamanho;
    }
    int prefixo = d.left(2).toInt();
    if (prefixo != 10 && prefixo != 11 && prefixo != 15 && (prefixo < 20 || prefixo > 29)) {
        return Resultado::Prefixo;
    }
    int numero = d.left(8).toInt();
    int dv = Digito(d, 8);
    // The weighted sum of this number is 111, remainder 1, and it lies outside the range below, so
    // the general rule would take only 0. This exception takes 1 as well.
    if (numero == 11094402) {
        return Conferir(dv == 0 || dv == 1);
    }
    int r = Soma(d, 0, k9a2) % 11;
    int esperado = 11 - r;
    if (r == 0) {
        esperado = 0;
    } else if (r == 1) {
        // Remainder 1 would give 11 - 1 = 10, which is not a single digit; the number's range
        // decides whether 1 or 0 replaces it.
        esperado = numero >= 10103105 && numero <= 10119997 ? 1 : 0;
    }
    return Conferir(dv == esperado);
}

Resultado MG(const QString& d) {
    if (d.size() != 13) {
        return Resultado::Tamanho;
    }
    // First digit: a "0" inserted after the municipality code, weights 1, 2, 1, 2 ... from the
    // left, the digits of all products summed, up to the next multiple of ten.
    QString base = d.left(3) + QChar('0') + d.mid(3, 8);
    int soma = 0;
    for (qsizetype i = 0; i < base.size(); ++i) {
        int p = Digito(base, i) * (i % 2 == 0 ? 1 : 2);
        // Adds the digits of the product, not the product: 9 x 2 = 18 adds 1 + 8 = 9.
        soma += p / 10 + p % 10;
    }
    // A sum of 32 gives 8. The outer modulo turns the 10 that a sum of 40 would give into 0.
    int d1 = (10 - soma % 10) % 10;
    int d2 = Dv11(Soma(d.left(11) + QChar('0' + d1), 0, {3, 2, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
    return Conferir(d1 == Digito(d, 11) && d2 == Digito(d, 12));
}

Resultado MS(const QString& d) {
    if (d.size() != 9) {
        return Resultado::Tamanho;
    }
    if (!d.startsWith(QLatin1String("28")) && !d.startsWith(QLatin1String("50"))) {
        return Resultado::Prefixo;
    }
    int r = Soma(d, 0, k9a2) % 11;
    // Remainder 1 gives 10, which the next test turns into 0, so remainders 0 and 1 both end as 0.
    int dv = r == 0 ? 0 : 11 - r;
    if (dv > 9) {
        dv = 0;
    }
    return Conferir(dv == Digito(d, 8));
}

Resultado MT(const QString& entrada) {
    // 11 digits; shorter registrations are completed with zeros on the left.
    if (entrada.size() < 9 || entrada.size() > 11) {
        return Resultado::Tamanho;
    }
    // Padding moves each digit under its proper weight: nine digits get two zeros in front, and
    // the check digit is then at index 10.
    QString d = QString(11 - entrada.size(), QChar('0')) + entrada;
    return Conferir(Dv11(Soma(d, 0, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2})) == Digito(d, 10));
}

Resultado PR(const QString& d) {
    if (d.size() != 10) {
        return Resultado::Tamanho;
    }
    int d1 = Dv11(Soma(d, 0, {3, 2, 7, 6, 5, 4, 3, 2}));
    // The ninth weight covers the first check digit as typed, so a wrong first digit also disturbs
    // the second sum.
    int d2 = Dv11(Soma(d, 0, {4, 3, 2, 7, 6, 5, 4, 3, 2}));
    return Conferir(d1 == Digito(d, 8) && d2 == Digito(d, 9));
}

Resultado RJ(const QString& d) {
    if (d.size() != 8) {
        return Resultado::Tamanho;
    }
    return Conferir(Dv11(Soma(d, 0, {2, 7, 6, 5, 4, 3, 2})) == Digito(d, 7));
}

Resultado RS(const QString& d) {
    if (d.size() != 10) {
        return Resultado::Tamanho;
    }
    return Conferir(Dv11Sem10(Soma(d, 0, {2, 9, 8, 7, 6, 5, 4, 3, 2})) == Digito(d, 9));
}

Resultado SC(const QString& d) {
    return NoveDigitos(d, Dv11);
}

Resultado SP(const QString& d) {
    // Digits are the rightmost digit of (sum mod 11).
    if (d.startsWith(QChar('P'))) {
        // Rural producer: "P", 8 digits, the digit, 3 digits.
        QString r = d.mid(1);
        if (r.size() != 12) {
            return Resultado::Tamanho;
        }
        // Index 8 counts from after the "P". The last three digits take no part in the sum, so an
        // error in them goes unnoticed.
        return Conferir(Soma(r, 0, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10 == Digito(r, 8));
    }
    if (d.size() != 12) {
        return Resultado::Tamanho;
    }
    // Remainder 10 becomes 0 through the second modulo; other remainders are the digit itself,
    // with no subtraction from 11.
    int d1 = Soma(d, 0, {1, 3, 4, 5, 6, 7, 8, 10}) % 11 % 10;
    int d2 = Soma(d, 0, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}) % 11 % 10;
    return Conferir(d1 == Digito(d, 8) && d2 == Digito(d, 11));
}

}  // namespace platform::fxutil::ie
