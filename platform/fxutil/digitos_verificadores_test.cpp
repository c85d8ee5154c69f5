/*
 * Checks the check-digit arithmetic and the GTIN validators against digits worked out by hand. The
 * CalcDigito tests set weights, formula and Docto, call Calcular and then read the results from
 * the object's fields, so the order set, calculate, read matters. Later cases in one test reuse
 * the object and inherit the settings they don't change. The free functions get the same figures
 * in one call, and a parameterized table covers GTIN check digits and prefixes.
 */
#include "platform/fxutil/digitos_verificadores.h"

#include <gtest/gtest.h>

#include "platform/fxutil/gtin.h"

using namespace platform::fxutil;

namespace {

TEST(CalcDigito, Modulo11PadraoEPesoFinal) {
    CalcDigito c;
    c.CalculoPadrao();
    c.Docto = "0900000000001";  // carteira 09 + nosso número 00000000001
    c.Calcular();
    // Counted from the right, the 1 gets weight 2; the cycle of eight weights starts again at the
    // 9th character, so the 9 in 12th place gets 5: 2 + 45 = 47, 47 % 11 = 3 and 11 - 3 = 8.
    EXPECT_EQ(c.SomaDigitos, 47);
    EXPECT_EQ(c.ModuloFinal, 3);
    EXPECT_EQ(c.DigitoFinal, 8);

    // Weights 2..7 from the right: the 1 gets 2, the 9 (12th from the right) gets 7.
    c.MultFim = 7;
    c.Docto = "0900000000001";
    c.Calcular();
    EXPECT_EQ(c.SomaDigitos, 2 + 9 * 7);
    // 65 % 11 is 10, so the digit is 1.
    EXPECT_EQ(c.DigitoFinal, 11 - (65 % 11));
}

TEST(CalcDigito, RestosZeroEUm) {
    CalcDigito c;
    c.CalculoPadrao();
    c.Docto = "11";  // 1*2 + 1*3 = 5 -> 6
    c.Calcular();
    EXPECT_EQ(c.DigitoFinal, 6);
    c.Docto = "0";  // remainder 0 -> 0
    c.Calcular();
    EXPECT_EQ(c.DigitoFinal, 0);
    c.Docto = "6";  // 12 -> remainder 1 -> 0
    c.Calcular();
    EXPECT_EQ(c.ModuloFinal, 1);
    EXPECT_EQ(c.DigitoFinal, 0);
    // Only the formula changes here: Docto is still "6" and the weights are still 2 to 9.
    c.FormulaDigito = CalcDigito::Formula::Modulo10PIS;
    c.Calcular();
    EXPECT_EQ(c.DigitoFinal, 0);
}

TEST(CalcDigito, Modulo10DaLinhaDigitavel) {
    // Weights 2,1,2,1 from the right; 18 counts as 9.
    CalcDigito c;
    c.MultIni = 1;
    c.MultFim = 2;
    // The starting weight lies within 1 to 2, so the rightmost character is multiplied by 2 and
    // the weights then alternate 2, 1, 2, 1.
    c.MultAtu = 2;
    c.FormulaDigito = CalcDigito::Formula::Modulo10;
    c.Docto = "9";  // 18 -> 9 -> 1
    c.Calcular();
    EXPECT_EQ(c.SomaDigitos, 9);
    EXPECT_EQ(c.DigitoFinal, 1);
    EXPECT_EQ(Modulo10("001905009"), 5);  // 2*9+0+2*0+5+2*0+9+2*1+0+0 -> 9+5+9+2 = 25 -> 5
    EXPECT_EQ(Modulo10("0000"), 0);
}

// With MultIni above MultFim the weights count down. Eight characters use up 9 to 2 (44 in all)
// and the ninth gets 9 again, giving 53.
TEST(CalcDigito, PesosDecrescentes) {
    CalcDigito c;
    c.MultIni = 9;
    c.MultFim = 2;
    c.Docto = "111111111";  // from the right 9,8,...,2, then back to 9
    c.Calcular();
    EXPECT_EQ(c.SomaDigitos, 9 + 8 + 7 + 6 + 5 + 4 + 3 + 2 + 9);
}

TEST(Modulos, AjudantesSoltos) {
    EXPECT_EQ(Modulo11("0900000000001"), 8);
    // 1*1 + 2*2 + 3*3 = 14, with the weights paired from the left, unlike the two modulo
    // functions.
    EXPECT_EQ(SomaPonderada("123", {1, 2, 3}), 14);
    EXPECT_EQ(SomaPonderada("12", {1, 2, 3}), -1);
}

// The two verdicts are independent: a code can have a correct check digit and a prefix that is
// refused, or the reverse.
struct CasoGtin {
    const char* gtin;
    bool valido;
    bool prefixoValido;
};
class Gtins : public ::testing::TestWithParam<CasoGtin> {};
TEST_P(Gtins, DigitoEPrefixo) {
    EXPECT_EQ(ValidarGTIN(GetParam().gtin), GetParam().valido) << GetParam().gtin;
    EXPECT_EQ(ValidarPrefixoGTIN(GetParam().gtin), GetParam().prefixoValido) << GetParam().gtin;
}
INSTANTIATE_TEST_SUITE_P(
    Tabela, Gtins,
    ::testing::Values(CasoGtin{"7891000315507", true, true},    // Brazil 789
                      CasoGtin{"4006381333931", true, true},    // Germany 400
                      CasoGtin{"96385074", true, true},         // GTIN-8
                      CasoGtin{"036000291452", true, true},     // GTIN-12 (UPC-A)
                      CasoGtin{"9788576082675", true, true},    // Bookland 978
                      CasoGtin{"7891000315508", false, true},   // wrong digit, prefix fine
                      CasoGtin{"2000000000008", true, false},   // restricted circulation
                      CasoGtin{"0400000000000", false, false},  // 040 restricted within company
                      CasoGtin{"9900000000004", true, false},   // coupon
                      CasoGtin{"1500000000000", false, false},  // unassigned 150
                      CasoGtin{"20000004", true, false},        // GTIN-8 restricted
                      CasoGtin{"789100031550", false, true},    // 12 digits: 0789...
                      CasoGtin{"78910003155", false, false},    // 11 digits
                      CasoGtin{"SEM GTIN", false, false}, CasoGtin{"", false, false}));

TEST(Gtin, Gtin14ComIndicadorECalculo) {
    QString base = "1789100031550";
    int d = CalcularDigitoGTIN(base);
    // Stops the test on -1, which would otherwise be appended to the base as text.
    ASSERT_GE(d, 0);
    // The leading 1 takes weight 3 and raises the weighted sum from 73 to 76, so the digit is 4
    // here and not the 7 of the same code without indicator.
    QString g14 = base + QString::number(d);
    EXPECT_TRUE(ValidarGTIN(g14));
    EXPECT_TRUE(ValidarPrefixoGTIN(g14));  // prefix taken after the indicator: 789
    EXPECT_EQ(CalcularDigitoGTIN("789100031550"), 7);
    EXPECT_EQ(CalcularDigitoGTIN("78A"), -1);
}

}  // namespace
