/*
 * Compares the wording of numbers and money amounts with full expected phrases, through two
 * parameterized tables. The rows sit at the points where the wording changes: "cem" against
 * "cento", "mil" without "um", singular and plural, the "e" before the last group, "de reais",
 * rounding to cents and negative values.
 */
#include "platform/fxutil/extenso.h"

#include <gtest/gtest.h>

using namespace platform::fxutil;
using platform::base::Currency;

namespace {

struct CasoNumero {
    std::int64_t numero;
    const char* texto;
};
class Numeros : public ::testing::TestWithParam<CasoNumero> {};
TEST_P(Numeros, PorExtenso) {
    // The expected texts carry accents, so they are decoded as UTF-8 before comparing.
    EXPECT_EQ(NumeroPorExtenso(GetParam().numero), QString::fromUtf8(GetParam().texto));
}
// In 3000000000003 the three groups between the ends are zero and are skipped, leaving "três
// trilhões e três". The longest row is the whole part of the largest amount a 64-bit value with
// four decimals can hold; its last group, 477, is neither below one hundred nor round, so no "e"
// precedes it.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Numeros,
    ::testing::Values(
        CasoNumero{0, "zero"}, CasoNumero{1, "um"}, CasoNumero{14, "quatorze"},
        CasoNumero{21, "vinte e um"}, CasoNumero{100, "cem"}, CasoNumero{101, "cento e um"},
        CasoNumero{110, "cento e dez"}, CasoNumero{999, "novecentos e noventa e nove"},
        CasoNumero{1000, "mil"}, CasoNumero{1001, "mil e um"}, CasoNumero{1100, "mil e cem"},
        CasoNumero{1234, "mil duzentos e trinta e quatro"},
        CasoNumero{2500, "dois mil e quinhentos"}, CasoNumero{100000, "cem mil"},
        CasoNumero{1000000, "um milhão"}, CasoNumero{2000001, "dois milhões e um"},
        CasoNumero{1200000, "um milhão e duzentos mil"},
        CasoNumero{1250000, "um milhão duzentos e cinquenta mil"},
        CasoNumero{1000000000, "um bilhão"}, CasoNumero{3000000000003LL, "três trilhões e três"},
        CasoNumero{-15, "menos quinze"},
        CasoNumero{922337203685477LL,
                   "novecentos e vinte e dois trilhões trezentos e trinta e sete bilhões "
                   "duzentos e três milhões seiscentos e oitenta e cinco mil quatrocentos e "
                   "setenta e sete"}));

struct CasoValor {
    // One real is 10000 and one cent is 100.
    std::int64_t raw;  // Currency, four decimals
    const char* texto;
};
class Valores : public ::testing::TestWithParam<CasoValor> {};
TEST_P(Valores, EmReais) {
    // Building from the raw value keeps ties exact: 1250 is precisely 0,125, with no
    // floating-point step before the rounding.
    EXPECT_EQ(ValorPorExtenso(Currency::FromRaw(GetParam().raw)),
              QString::fromUtf8(GetParam().texto));
}
// 1251 lies just above the tie and goes up to 13 cents, while 1250 goes to the even 12. Two
// billion reais is also a multiple of one million, hence its "de".
INSTANTIATE_TEST_SUITE_P(
    Tabela, Valores,
    ::testing::Values(CasoValor{0, "zero reais"}, CasoValor{10000, "um real"},
                      CasoValor{100, "um centavo"}, CasoValor{5000, "cinquenta centavos"},
                      CasoValor{25000, "dois reais e cinquenta centavos"},
                      CasoValor{15000000, "mil e quinhentos reais"},
                      CasoValor{10000000000LL, "um milhão de reais"},
                      CasoValor{20000000000000LL, "dois bilhões de reais"},
                      CasoValor{10000100000LL, "um milhão e dez reais"},
                      CasoValor{12345678900LL,
                                "um milhão duzentos e trinta e quatro mil quinhentos e "
                                "sessenta e sete reais e oitenta e nove centavos"},
                      // Ties to cents by ABNT NBR 5891: 0,125 -> 0,12; 0,135 -> 0,14.
                      CasoValor{1250, "doze centavos"}, CasoValor{1350, "quatorze centavos"},
                      CasoValor{1251, "treze centavos"},
                      CasoValor{-10100, "menos um real e um centavo"}));

}  // namespace
