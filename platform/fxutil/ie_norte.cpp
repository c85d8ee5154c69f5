/*
 * Provides the weighted sum and modulo-11 arithmetic that the state registration rules share, and
 * applies them to the northern states. A rule checks length and prefix, multiplies the leading
 * digits by its weights, turns the sum into the expected digit and compares it with the one typed.
 * The helpers check neither length nor content, so callers must pass a long enough string of
 * digits.
 */
#include "platform/fxutil/ie_regras.h"

namespace platform::fxutil::ie {

// The number of weights decides how many digits are read from inicio on. Digits 1, 2, 3 with
// weights 3, 2 give 1 x 3 + 2 x 2 = 7, and the third is ignored.
int Soma(const QString& d, int inicio, const std::vector<int>& pesos) {
    int s = 0;
    for (std::size_t i = 0; i < pesos.size(); ++i) {
        s += Digito(d, inicio + static_cast<qsizetype>(i)) * pesos[i];
    }
    return s;
}

int Dv11(int soma) {
    int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// For non-negative sums this gives the same digit as Dv11: a sum of 40 leaves 7 and gives 4 in
// both, and remainders 0 and 1 give 0 in both.
int Dv11Sem10(int soma) {
    int dv = 11 - soma % 11;
    return dv >= 10 ? 0 : dv;
}

int Digito(const QString& d, qsizetype i) {
    return d[i].unicode() - '0';
}

namespace {

const std::vector<int> k9a2 = {9, 8, 7, 6, 5, 4, 3, 2};

}  // namespace

Resultado TrezeDigitos(const QString& d, const char* prefixo) {
    if (d.size() != 13) {
        return Resultado::Tamanho;
    }
    if (!d.startsWith(QLatin1String(prefixo))) {
        return Resultado::Prefixo;
    }
    int d1 = Dv11Sem10(Soma(d, 0, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    // The twelfth weight covers the first check digit, so this sum depends on it too.
    int d2 = Dv11Sem10(Soma(d, 0, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return d1 == Digito(d, 11) && d2 == Digito(d, 12) ? Resultado::Valida : Resultado::Digito;
}

Resultado AC(const QString& d) {
    return TrezeDigitos(d, "01");
}

Resultado AM(const QString& d) {
    if (d.size() != 9) {
        return Resultado::Tamanho;
    }
    int s = Soma(d, 0, k9a2);
    // Sums from 2 to 10 give the same digit as Dv11. The difference is eight zeros: the sum 0
    // gives 11, which equals no digit, so an all-zero number is refused.
    int dv = s < 11 ? 11 - s : Dv11(s);
    return dv == Digito(d, 8) ? Resultado::Valida : Resultado::Digito;
}

Resultado AP(const QString& d) {
    if (d.size() != 9) {
        return Resultado::Tamanho;
    }
    if (!d.startsWith(QLatin1String("03"))) {
        return Resultado::Prefixo;
    }
    int numero = d.left(8).toInt();
    int p = 0;
    int dd = 0;
    // The number's range sets p, added to the sum, and dd, the digit used when the remainder is 0.
    // Outside both ranges p and dd stay 0.
    if (numero >= 3000001 && numero <= 3017000) {
        p = 5;
    } else if (numero >= 3017001 && numero <= 3019022) {
        p = 9;
        dd = 1;
    }
    int dv = 11 - (p + Soma(d, 0, k9a2)) % 11;
    if (dv == 10) {
        dv = 0;
    } else if (dv == 11) {
        dv = dd;
    }
    return dv == Digito(d, 8) ? Resultado::Valida : Resultado::Digito;
}

Resultado PA(const QString& d) {
    if (d.size() != 9) {
        return Resultado::Tamanho;
    }
    if (!d.startsWith(QLatin1String("15"))) {
        return Resultado::Prefixo;
    }
    return Dv11(Soma(d, 0, k9a2)) == Digito(d, 8) ? Resultado::Valida : Resultado::Digito;
}

Resultado RO(const QString& d) {
    int dv = 0;
    if (d.size() == 14) {
        dv = 11 - Soma(d, 0, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    } else if (d.size() == 9) {
        // Before 2000: municipality (3), company (5) and the digit over the company only.
        dv = 11 - Soma(d, 3, {6, 5, 4, 3, 2}) % 11;
    } else {
        return Resultado::Tamanho;
    }
    // Here 10 becomes 0 and 11 becomes 1, unlike Dv11, which gives 0 for both.
    if (dv >= 10) {
        dv -= 10;
    }
    return dv == Digito(d, d.size() - 1) ? Resultado::Valida : Resultado::Digito;
}

Resultado RR(const QString& d) {
    if (d.size() != 9) {
        return Resultado::Tamanho;
    }
    if (!d.startsWith(QLatin1String("24"))) {
        return Resultado::Prefixo;
    }
    // The remainder itself is the digit, so a registration ending in 9 is never valid. For
    // 24000000 the sum is 2 + 8 = 10 and the digit 1.
    return Soma(d, 0, {1, 2, 3, 4, 5, 6, 7, 8}) % 9 == Digito(d, 8) ? Resultado::Valida
                                                                    : Resultado::Digito;
}

Resultado TO(const QString& d) {
    QString base;
    if (d.size() == 9) {
        base = d;
    } else if (d.size() == 11) {
        // The old form carries the company type (01, 02, 03 or 99) in digits 3-4, outside
        // the check digit.
        QString tipo = d.mid(2, 2);
        if (tipo != QLatin1String("01") && tipo != QLatin1String("02") &&
            tipo != QLatin1String("03") && tipo != QLatin1String("99")) {
            return Resultado::Prefixo;
        }
        // Dropping the two type digits leaves nine, so both forms share the check below.
        base = d.left(2) + d.mid(4);
    } else {
        return Resultado::Tamanho;
    }
    return Dv11(Soma(base, 0, k9a2)) == Digito(base, 8) ? Resultado::Valida : Resultado::Digito;
}

}  // namespace platform::fxutil::ie
