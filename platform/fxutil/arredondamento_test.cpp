#include "platform/fxutil/arredondamento.h"

#include <gtest/gtest.h>

using namespace platform::fxutil;
using platform::base::Currency;

namespace {

struct CasoDouble {
    double valor;
    int casas;
    double abnt;
    double delphi;   // RoundTo
    double simples;  // SimpleRoundTo
};
class ArredondamentoDouble : public ::testing::TestWithParam<CasoDouble> {};
TEST_P(ArredondamentoDouble, TresRegras) {
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(ArredondarAbnt(c.valor, c.casas), c.abnt) << c.valor;
    EXPECT_DOUBLE_EQ(ArredondarDelphi(c.valor, c.casas), c.delphi) << c.valor;
    EXPECT_DOUBLE_EQ(ArredondarSimplesDelphi(c.valor, c.casas), c.simples) << c.valor;
}
INSTANTIATE_TEST_SUITE_P(
    Tabela, ArredondamentoDouble,
    ::testing::Values(
        // Ties: ABNT keeps the kept digit even; 0.125 and 0.375 are exact in binary.
        CasoDouble{0.125, 2, 0.12, 0.12, 0.13}, CasoDouble{0.375, 2, 0.38, 0.38, 0.38},
        // 2.675 is 2.67499999... in binary: ABNT reads it as the tie it was written as; 1.015
        // is 1.01499999... and RoundTo and SimpleRoundTo see it below the tie.
        CasoDouble{2.675, 2, 2.68, 2.68, 2.68}, CasoDouble{1.015, 2, 1.02, 1.01, 1.01},
        CasoDouble{2.665, 2, 2.66, 2.66, 2.67}, CasoDouble{1.2251, 2, 1.23, 1.23, 1.23},
        CasoDouble{1.2249, 2, 1.22, 1.22, 1.22}, CasoDouble{-0.125, 2, -0.12, -0.12, -0.13},
        CasoDouble{9.995, 2, 10.0, 9.99, 9.99}, CasoDouble{2.5, 0, 2.0, 2.0, 3.0},
        CasoDouble{3.5, 0, 4.0, 4.0, 4.0}, CasoDouble{0.1 + 0.2, 2, 0.3, 0.3, 0.3},
        CasoDouble{123456789.125, 2, 123456789.12, 123456789.12, 123456789.13}));

// With a tie tolerance: values within it of the half are ties (kept digit even), the others
// round to the nearer side.
TEST(ArredondamentoAbntTolerancia, EmpatesDentroDaTolerancia) {
    struct Caso {
        double valor;
        double esperado;
    };
    const Caso casos[] = {
        {20.0 / 7.0, 2.86}, {2.5, 2.5},           {2.505, 2.50},    {2.515, 2.52},
        {2.504995, 2.50},   {2.505005, 2.50},     {2.504985, 2.50}, {2.505015, 2.51},
        {2.50498, 2.50},    {0.125, 0.12},        {-2.515, -2.52},  {-20.0 / 7.0, -2.86},
        {9.995, 10.0},      {2.5049999999, 2.50}, {0.0, 0.0},
    };
    for (const Caso& c : casos)
        EXPECT_DOUBLE_EQ(ArredondarAbnt(c.valor, 2, 0.00001), c.esperado) << c.valor;
    // Without tolerance a value just beside the half is not a tie.
    EXPECT_DOUBLE_EQ(ArredondarAbnt(2.505005, 2, 0.0), 2.51);
    EXPECT_DOUBLE_EQ(ArredondarAbnt(2.5, 0, 0.00001), 2.0);
    EXPECT_DOUBLE_EQ(ArredondarAbnt(3.5, 0, 0.00001), 4.0);
}

TEST(ArredondamentoCurrency, AbntDelphiETruncamento) {
    // 1,2250 -> 1,22 (tie, even); 1,2350 -> 1,24; 1,2251 -> 1,23.
    EXPECT_EQ(ArredondarAbnt(Currency::FromRaw(12250), 2), Currency::FromRaw(12200));
    EXPECT_EQ(ArredondarAbnt(Currency::FromRaw(12350), 2), Currency::FromRaw(12400));
    EXPECT_EQ(ArredondarAbnt(Currency::FromRaw(12251), 2), Currency::FromRaw(12300));
    EXPECT_EQ(ArredondarAbnt(Currency::FromRaw(-12250), 2), Currency::FromRaw(-12200));
    EXPECT_EQ(ArredondarDelphi(Currency::FromRaw(25000), 0), Currency::FromRaw(20000));
    EXPECT_EQ(ArredondarDelphi(Currency::FromRaw(35000), 0), Currency::FromRaw(40000));
    EXPECT_EQ(TruncarCurrency(Currency::FromRaw(12999), 2), Currency::FromRaw(12900));
    // Large values keep their precision.
    Currency grande = Currency::FromRaw(9223372036854774LL * 100 + 50);  // ...,0050
    EXPECT_EQ(ArredondarAbnt(grande, 2).Raw(), 9223372036854774LL * 100);
    EXPECT_EQ(ArredondarAbnt(Currency::FromRaw(9223372036854773LL * 100 + 50), 2).Raw(),
              9223372036854774LL * 100);
}

TEST(RoundDelphi, EmpatesParaPar) {
    EXPECT_EQ(RoundDelphi(0.5), 0);
    EXPECT_EQ(RoundDelphi(1.5), 2);
    EXPECT_EQ(RoundDelphi(2.5), 2);
    EXPECT_EQ(RoundDelphi(-2.5), -2);
    EXPECT_EQ(RoundDelphi(2.5000001), 3);
}

}  // namespace
