/*
 * Runs one table of typed texts through the reader and compares each with the exact stored number,
 * or with a refusal.
 */
#include "platform/base/valor_digitado.h"

#include <gtest/gtest.h>

namespace platform::base {
namespace {

// One row: the text typed and the raw amount in ten-thousandths, so "2,5" is 25000. A nullopt
// means that the text must be refused.
struct CasoDigitado {
    const char* texto;
    std::optional<std::int64_t> raw;
};

class ValorDigitado : public ::testing::TestWithParam<CasoDigitado> {};

TEST_P(ValorDigitado, ReadsTheDotAsThousandsAndTheCommaAsDecimals) {
    const auto valor = LerValorDigitado(QString::fromUtf8(GetParam().texto));
    // This has to stop the test on a mismatch, because the comparison below dereferences the
    // expected value.
    ASSERT_EQ(valor.has_value(), GetParam().raw.has_value()) << GetParam().texto;
    if (valor) {
        EXPECT_EQ(valor->Raw(), *GetParam().raw) << GetParam().texto;
    }
}

// "0,00015" is 1.5 ten-thousandths and rounds to the even 2. "1.000a" has a second group of four
// characters, so it is tried as a decimal and refused by the parser, while "1234.567,8" fails
// earlier because its first group is too long and a comma rules out the decimal reading.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ValorDigitado,
    ::testing::Values(
        CasoDigitado{"1.000", 10000000}, CasoDigitado{"1.000,5", 10005000},
        CasoDigitado{"1.234.567", 12345670000}, CasoDigitado{"-1.000", -10000000},
        CasoDigitado{" 12.345,678 ", 123456780}, CasoDigitado{"1000", 10000000},
        CasoDigitado{"1000,5", 10005000}, CasoDigitado{"2,5", 25000}, CasoDigitado{",5", 5000},
        CasoDigitado{"0,0001", 1}, CasoDigitado{"0,00015", 2},
        // A point that cannot group thousands is the decimal point.
        CasoDigitado{"2.5", 25000}, CasoDigitado{"1.25", 12500}, CasoDigitado{"0.5", 5000},
        CasoDigitado{"1.2345", 12345}, CasoDigitado{".500", 5000},
        // Refused: two commas, a point after the comma, misplaced groups.
        CasoDigitado{"1,000,5", std::nullopt}, CasoDigitado{"1,5.0", std::nullopt},
        CasoDigitado{"1.00.000", std::nullopt}, CasoDigitado{"1.2.3", std::nullopt},
        CasoDigitado{"12.34,5", std::nullopt}, CasoDigitado{"1234.567,8", std::nullopt},
        CasoDigitado{"", std::nullopt}, CasoDigitado{"abc", std::nullopt},
        CasoDigitado{"1.000a", std::nullopt}, CasoDigitado{"-", std::nullopt}));

}  // namespace
}  // namespace platform::base
