/*
 * Checks the digit filter, the grouping and the completeness test with a table of codes, and the
 * SQL form of a date with one example.
 */
#include "framework/startup/core/app_conversions.h"

#include <gtest/gtest.h>

namespace {

struct NcmCase {
    const char* input;
    const char* formatted;
    bool complete;
};

class NcmTest : public ::testing::TestWithParam<NcmCase> {};

TEST_P(NcmTest, FormatsAndChecksTheDigits) {
    const NcmCase& c = GetParam();
    EXPECT_EQ(framework::FormatarCodigoNCM(QString::fromUtf8(c.input)),
              QString::fromUtf8(c.formatted));
    EXPECT_EQ(framework::NCMCompleto(QString::fromUtf8(c.input)), c.complete);
}

// The counts around the limits matter here: 7 digits are grouped but not complete, 8 are both, and
// 9 are cut to 8 without dots yet still count as complete.
INSTANTIATE_TEST_SUITE_P(Codes, NcmTest,
                         ::testing::Values(NcmCase{"8471.30.12", "84.71.30.1.2", true},
                                           NcmCase{"84713012", "84.71.30.1.2", true},
                                           NcmCase{"8471301", "84.71.30.1", false},
                                           NcmCase{"1234", "1234    ", false},
                                           NcmCase{"", "        ", false},
                                           NcmCase{"847130121", "84713012", true},
                                           NcmCase{"NCM: 22-03 00", "220300  ", false}));

TEST(Conversions, DigitsAndSqlDate) {
    // The Arabic-Indic digits at the end must be dropped.
    EXPECT_EQ(framework::SomenteDigitos("CNPJ 12.345.678/0001-99 ١٢"), "12345678000199");
    // A day and month that differ show that the month comes first.
    EXPECT_EQ(framework::DataParaSQL(QDate(2024, 3, 5)), "'03/05/2024'");
}

}  // namespace
