/*
 * Exercises the date and decimal parsers with one table of accepted texts each, plus separate
 * tests for the texts they refuse. Refused dates must throw ErroConversao, while refused decimals
 * must come back as an empty optional.
 */
#include "platform/fxutil/conversao.h"

#include <gtest/gtest.h>

using namespace platform::fxutil;

namespace {

struct CasoData {
    const char* texto;
    const char* formato;
    QDateTime esperado;
};

class ParserDeData : public ::testing::TestWithParam<CasoData> {};
TEST_P(ParserDeData, LeComoEscrito) {
    EXPECT_EQ(ConverterDataHora(GetParam().texto, GetParam().formato), GetParam().esperado)
        << GetParam().texto;
}
// The rows with -03:00 and +05:30 expect the same clock time, so a conversion to UTC or local time
// would fail here. The row with lower-case "t" and "z" and outer blanks depends on trimming and
// upper-casing before the text is split.
INSTANTIATE_TEST_SUITE_P(
    Tabela, ParserDeData,
    ::testing::Values(
        CasoData{"2024-05-07", "YYYY/MM/DD", QDateTime(QDate(2024, 5, 7), QTime(0, 0))},
        // The offset is dropped, the clock time kept as written.
        CasoData{"2024-05-07T10:20:30-03:00", "YYYY/MM/DD",
                 QDateTime(QDate(2024, 5, 7), QTime(10, 20, 30))},
        CasoData{"2024-05-07T10:20:30+05:30", "YYYY/MM/DD",
                 QDateTime(QDate(2024, 5, 7), QTime(10, 20, 30))},
        CasoData{" 2024-05-07t23:59:59z ", "YYYY/MM/DD",
                 QDateTime(QDate(2024, 5, 7), QTime(23, 59, 59))},
        CasoData{"2024-05-07 08:09:10.123", "YYYY/MM/DD",
                 QDateTime(QDate(2024, 5, 7), QTime(8, 9, 10))},
        CasoData{"2024/05/07 08:09", "YYYY/MM/DD", QDateTime(QDate(2024, 5, 7), QTime(8, 9))},
        CasoData{"20240507", "YYYY/MM/DD", QDateTime(QDate(2024, 5, 7), QTime(0, 0))},
        CasoData{"07/05/2024", "DD/MM/YYYY", QDateTime(QDate(2024, 5, 7), QTime(0, 0))},
        CasoData{"05/07/2024", "MM/DD/YYYY", QDateTime(QDate(2024, 5, 7), QTime(0, 0))},
        CasoData{"0000-00-00", "YYYY/MM/DD", DataHoraZero()},
        CasoData{"0000-00-00T00:00:00", "YYYY/MM/DD", DataHoraZero()}));

TEST(ParserDeData, TextosQueNaoSaoDatas) {
    EXPECT_THROW(ConverterDataHora("2024-13-01"), ErroConversao);
    EXPECT_THROW(ConverterDataHora("2024-02-30"), ErroConversao);
    // No separator and not eight characters long, so the split yields one field instead of three.
    EXPECT_THROW(ConverterDataHora("abc"), ErroConversao);
    EXPECT_THROW(ConverterDataHora("2024-05-07T25:00:00"), ErroConversao);
    // Under the default picture this reads as year 7, month 5, day 2024, and the day makes the
    // date invalid.
    EXPECT_THROW(ConverterDataHora("07/05/2024"), ErroConversao);  // wrong order for the picture
    EXPECT_TRUE(EhDataHoraZero(DataHoraZero()));
    EXPECT_EQ(DataHoraZero().date(), QDate(1899, 12, 30));
}

struct CasoDecimal {
    const char* texto;
    double esperado;
};
class ParserDecimal : public ::testing::TestWithParam<CasoDecimal> {};
TEST_P(ParserDecimal, PontoEVirgula) {
    auto v = ConverterDecimal(GetParam().texto);
    // ASSERT ends the test on an empty optional, so the next line never dereferences one.
    ASSERT_TRUE(v.has_value()) << GetParam().texto;
    EXPECT_DOUBLE_EQ(*v, GetParam().esperado);
}
// The last separator counts as the decimal one even when it looks like grouping: "1.234.567" reads
// as 1234.567, not as a million.
INSTANTIATE_TEST_SUITE_P(Tabela, ParserDecimal,
                         ::testing::Values(CasoDecimal{"10.50", 10.5}, CasoDecimal{"10,50", 10.5},
                                           CasoDecimal{"1.234,56", 1234.56},
                                           CasoDecimal{"1,234.56", 1234.56},
                                           CasoDecimal{"1.234.567", 1234.567},
                                           CasoDecimal{" -0,005 ", -0.005},
                                           CasoDecimal{"42", 42.0}));

TEST(ParserDecimal, Falhas) {
    EXPECT_FALSE(ConverterDecimal("").has_value());
    EXPECT_FALSE(ConverterDecimal("abc").has_value());
    // The whole text must be a number; the valid start "1,2" is not enough.
    EXPECT_FALSE(ConverterDecimal("1,2x").has_value());
    EXPECT_FALSE(ConverterDecimal("inf").has_value());
}

}  // namespace
