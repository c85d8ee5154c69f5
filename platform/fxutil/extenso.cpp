/*
 * Writes whole numbers and money amounts as Portuguese words. A magnitude is cut into groups of
 * three digits; Grupo words one group, and Positivo joins them from the highest to the lowest with
 * the group names and the right connective. The sign is taken off first and comes back as "menos",
 * with the magnitude kept unsigned so that the lowest 64-bit value fits. ValorPorExtenso rounds to
 * cents, then words reais and centavos separately through the same Positivo.
 */
#include "platform/fxutil/extenso.h"

#include <QStringList>

namespace platform::fxutil {

namespace {

// In these tables the index is the digit itself, which is why unused places hold empty strings;
// Grupo tests the digit before reading, so it doesn't pick one.
const char* const kUnidades[] = {"",      "um",   "dois", "três", "quatro",
                                 "cinco", "seis", "sete", "oito", "nove"};
const char* const kDezAteDezenove[] = {"dez",    "onze",      "doze",      "treze",   "quatorze",
                                       "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kDezenas[] = {"",          "",         "vinte",   "trinta",  "quarenta",
                                "cinquenta", "sessenta", "setenta", "oitenta", "noventa"};
const char* const kCentenas[] = {
    "",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
    "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};
// Names of the groups of three digits from the thousands up: singular and plural.
const char* const kGrupos[][2] = {
    {"mil", "mil"},          {"milhão", "milhões"},         {"bilhão", "bilhões"},
    {"trilhão", "trilhões"}, {"quatrilhão", "quatrilhões"}, {"quintilhão", "quintilhões"}};

QString Grupo(int n) {  // 1..999
    // Exactly one hundred is "cem"; the table's "cento" serves 101 to 199.
    if (n == 100) {
        return QStringLiteral("cem");
    }
    QStringList partes;
    if (n >= 100) {
        partes << QString::fromUtf8(kCentenas[n / 100]);
    }
    int resto = n % 100;
    // 10 to 19 are single words, so 115 gives "cento e quinze", while 342 gives three parts:
    // "trezentos e quarenta e dois".
    if (resto >= 10 && resto <= 19) {
        partes << QString::fromUtf8(kDezAteDezenove[resto - 10]);
    } else {
        if (resto >= 20) {
            partes << QString::fromUtf8(kDezenas[resto / 10]);
        }
        if (resto % 10 != 0) {
            partes << QString::fromUtf8(kUnidades[resto % 10]);
        }
    }
    return partes.join(QStringLiteral(" e "));
}

QString Positivo(std::uint64_t n) {
    if (n == 0) {
        return QStringLiteral("zero");
    }
    // Groups of three digits, lowest first.
    QList<int> grupos;
    for (std::uint64_t v = n; v > 0; v /= 1000) {
        grupos << static_cast<int>(v % 1000);
    }
    int menor = 0;
    // Ends within the list because n is above zero, so the highest group isn't zero.
    while (grupos[menor] == 0) {
        ++menor;
    }
    QString r;
    for (qsizetype i = grupos.size() - 1; i >= 0; --i) {
        int g = grupos[i];
        if (g == 0) {
            continue;
        }
        QString texto;
        if (i == 0) {
            texto = Grupo(g);
        } else if (i == 1) {
            // One thousand is plain "mil", without "um".
            texto = g == 1 ? QStringLiteral("mil") : Grupo(g) + QStringLiteral(" mil");
        } else {
            // Group 2 is the millions, at index 1 of kGrupos. The largest 64-bit value has seven
            // groups, so i reaches 6 and the index 5, the last entry.
            texto = Grupo(g) + QChar(' ') + QString::fromUtf8(kGrupos[i - 1][g == 1 ? 0 : 1]);
        }
        if (!r.isEmpty()) {
            // "e" before the last group when it is below one hundred or a round hundred.
            bool comE = i == menor && (g < 100 || g % 100 == 0);
            // 1200000 has 200 as its lowest non-zero group and gives "um milhão e duzentos mil";
            // with 1250000 that group is 250, so only a space is written.
            r += comE ? QStringLiteral(" e ") : QStringLiteral(" ");
        }
        r += texto;
    }
    return r;
}

QString Magnitude(std::int64_t n) {
    // Subtracting in unsigned arithmetic gives the magnitude even of the lowest std::int64_t,
    // whose negation would overflow as a signed value.
    return n < 0 ? QStringLiteral("menos ") + Positivo(0 - static_cast<std::uint64_t>(n))
                 : Positivo(static_cast<std::uint64_t>(n));
}

}  // namespace

QString NumeroPorExtenso(std::int64_t numero) {
    return Magnitude(numero);
}

QString ValorPorExtenso(platform::base::Currency valor) {
    // Raw counts ten-thousandths; after rounding to two decimals the last two digits are zero, so
    // the division is exact: 0,125 is 1250, rounded to 1200, then 12 cents.
    std::int64_t centavosTotais = valor.RoundAbnt5891(2).Raw() / 100;
    // Read after the rounding, so an amount that rounds to zero gives "zero reais" without
    // "menos".
    bool negativo = centavosTotais < 0;
    std::uint64_t absoluto =
        negativo ? 0 - static_cast<std::uint64_t>(centavosTotais) : centavosTotais;
    std::uint64_t reais = absoluto / 100;
    int centavos = static_cast<int>(absoluto % 100);

    QString r;
    // Zero is written as "zero reais", but fifty cents leaves the reais out: "cinquenta centavos".
    if (reais > 0 || centavos == 0) {
        r = Positivo(reais);
        if (reais == 1) {
            r += QStringLiteral(" real");
        } else if (reais >= 1000000 && reais % 1000000 == 0) {
            // Whole millions take "de": "um milhão de reais", but 1000010 gives "um milhão e dez
            // reais".
            r += QStringLiteral(" de reais");
        } else {
            r += QStringLiteral(" reais");
        }
    }
    if (centavos > 0) {
        if (!r.isEmpty()) {
            r += QStringLiteral(" e ");
        }
        r += Positivo(static_cast<std::uint64_t>(centavos)) +
             (centavos == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    }
    return negativo ? QStringLiteral("menos ") + r : r;
}

}  // namespace platform::fxutil
