/*
 * Checks the positions returned by Add and the number built from a date and time.
 */
#include "framework/forms/core/parametros_selecao.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(ParametrosSelecaoTest, KeepsOnlyTextsThatAreNotBlank) {
    TParametrosSelecao p;
    EXPECT_EQ(p.Add("CLI_ATIVO = 'S'"), 0);
    // Blank texts return the count, 1; the next text kept then gets that same 1 as its position.
    EXPECT_EQ(p.Add("   "), 1);
    EXPECT_EQ(p.Add(""), 1);
    EXPECT_EQ(p.Add(" X "), 1);
    ASSERT_EQ(p.Count(), 2);
    EXPECT_EQ(p[1], " X ");
}

TEST(ParametrosSelecaoTest, BatchNumberLosesTheLeadingZeroOfTheMonth) {
    // The text is "0325031409", which as an integer is 325031409.
    EXPECT_EQ(GetNumeroLote(QDateTime(QDate(2025, 3, 3), QTime(14, 9))), 325031409);
    EXPECT_EQ(GetNumeroLote(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59))), 1224312359);
}

}  // namespace
}  // namespace framework
