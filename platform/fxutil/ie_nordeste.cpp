#include "platform/fxutil/ie_regras.h"

namespace platform::fxutil::ie {

namespace {

const std::vector<int> k9a2 = {9, 8, 7, 6, 5, 4, 3, 2};

int Dv10(int soma) {
    int r = soma % 10;
    return r == 0 ? 0 : 10 - r;
}

// (sum x 10) mod 11, 10 giving 0 (AL and RN).
int DvVezes10(int soma) {
    int dv = (soma * 10) % 11;
    return dv == 10 ? 0 : dv;
}

}  // namespace

Resultado NoveDigitos(const QString& d, int (*dv)(int), const char* prefixo) {
    if (d.size() != 9) {
        return Resultado::Tamanho;
    }
    if (!d.startsWith(QLatin1String(prefixo))) {
        return Resultado::Prefixo;
    }
    return dv(Soma(d, 0, k9a2)) == Digito(d, 8) ? Resultado::Valida : Resultado::Digito;
}

Resultado AL(const QString& d) {
    if (d.size() != 9) {
        return Resultado::Tamanho;
    }
    // "24", then the company type: 0 normal, 3 rural producer, 5 substitute, 7 street vendor,
    // 8 micro-company.
    if (!d.startsWith(QLatin1String("24")) || !QStringLiteral("03578").contains(d[2])) {
        return Resultado::Prefixo;
    }
    return NoveDigitos(d, DvVezes10);
}

Resultado BA(const QString& d) {
    if (d.size() != 8 && d.size() != 9) {
        return Resultado::Tamanho;
    }
    // The first digit (8 digits) or the second (9 digits) chooses modulo 10 or 11; the last
    // digit is computed first, then the one before it over the base plus that last digit.
    bool nove = d.size() == 9;
    QChar seletor = nove ? d[1] : d[0];
    int (*regra)(int) = QStringLiteral("0123458").contains(seletor) ? Dv10 : Dv11;
    qsizetype n = d.size() - 2;  // base digits
    QString base = d.left(n);
    std::vector<int> pesos2;
    for (qsizetype i = 0; i < n; ++i) {
        pesos2.push_back(static_cast<int>(n + 1 - i));
    }
    int d2 = regra(Soma(base, 0, pesos2));
    QString comD2 = base + QChar('0' + d2);
    std::vector<int> pesos1;
    for (qsizetype i = 0; i <= n; ++i) {
        pesos1.push_back(static_cast<int>(n + 2 - i));
    }
    int d1 = regra(Soma(comD2, 0, pesos1));
    return d1 == Digito(d, n) && d2 == Digito(d, n + 1) ? Resultado::Valida : Resultado::Digito;
}

Resultado CE(const QString& d) {
    return NoveDigitos(d, Dv11Sem10);
}

Resultado MA(const QString& d) {
    return NoveDigitos(d, Dv11, "12");
}

Resultado PB(const QString& d) {
    return NoveDigitos(d, Dv11Sem10);
}

Resultado PE(const QString& d) {
    if (d.size() == 9) {
        // e-Fisco: two digits, weights 8..2 and 9..2.
        int d1 = Dv11(Soma(d, 0, {8, 7, 6, 5, 4, 3, 2}));
        int d2 = Dv11(Soma(d, 0, k9a2));
        return d1 == Digito(d, 7) && d2 == Digito(d, 8) ? Resultado::Valida : Resultado::Digito;
    }
    if (d.size() == 14) {
        // Former CACEPE registration: one digit; 10 and 11 count as 0 and 1.
        int dv = 11 - Soma(d, 0, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
        if (dv > 9) {
            dv -= 10;
        }
        return dv == Digito(d, 13) ? Resultado::Valida : Resultado::Digito;
    }
    return Resultado::Tamanho;
}

Resultado PI(const QString& d) {
    return NoveDigitos(d, Dv11Sem10);
}

Resultado RN(const QString& d) {
    if (d.size() == 9) {
        return NoveDigitos(d, DvVezes10, "20");
    }
    if (d.size() != 10) {
        return Resultado::Tamanho;
    }
    if (!d.startsWith(QLatin1String("20"))) {
        return Resultado::Prefixo;
    }
    return DvVezes10(Soma(d, 0, {10, 9, 8, 7, 6, 5, 4, 3, 2})) == Digito(d, 9) ? Resultado::Valida
                                                                               : Resultado::Digito;
}

Resultado SE(const QString& d) {
    return NoveDigitos(d, Dv11Sem10);
}

}  // namespace platform::fxutil::ie
