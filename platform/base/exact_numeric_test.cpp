#include "platform/base/exact_numeric.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace platform::base {
namespace {

struct DivisionCase {
    __int128 num;
    __int128 den;
    __int128 towardZero;
    __int128 halfAway;
};

class ExactNumericDivision : public ::testing::TestWithParam<DivisionCase> {};

TEST_P(ExactNumericDivision, TruncatesTowardZeroAndRoundsHalfAwayFromZero) {
    const DivisionCase& c = GetParam();
    const auto d = [](__int128 v) { return static_cast<double>(v); };
    EXPECT_TRUE(DivideTowardZero(c.num, c.den) == c.towardZero)
        << d(c.num) << " / " << d(c.den) << " -> " << d(DivideTowardZero(c.num, c.den));
    EXPECT_TRUE(DivideHalfAwayFromZero(c.num, c.den) == c.halfAway)
        << d(c.num) << " / " << d(c.den) << " -> " << d(DivideHalfAwayFromZero(c.num, c.den));
    // The 64-bit forms give the same quotients where the operands fit.
    constexpr __int128 kMax = std::numeric_limits<std::int64_t>::max();
    if (c.num <= kMax && c.num >= -kMax) {
        const auto n = static_cast<std::int64_t>(c.num);
        const auto m = static_cast<std::int64_t>(c.den);
        EXPECT_EQ(DivideTowardZero(n, m), static_cast<std::int64_t>(c.towardZero));
        EXPECT_EQ(DivideHalfAwayFromZero(n, m), static_cast<std::int64_t>(c.halfAway));
    }
}

constexpr __int128 kLargest = std::numeric_limits<std::int64_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Table, ExactNumericDivision,
    ::testing::Values(
        // Exact quotients: nothing to drop or round.
        DivisionCase{0, 7, 0, 0}, DivisionCase{42, 6, 7, 7}, DivisionCase{-42, 6, -7, -7},
        // Below half, half and above half, on both sides of zero.
        DivisionCase{7, 3, 2, 2}, DivisionCase{-7, 3, -2, -2}, DivisionCase{5, 2, 2, 3},
        DivisionCase{-5, 2, -2, -3}, DivisionCase{8, 3, 2, 3}, DivisionCase{-8, 3, -2, -3},
        DivisionCase{1, 3, 0, 0}, DivisionCase{-1, 3, 0, 0}, DivisionCase{2, 3, 0, 1},
        DivisionCase{-2, 3, 0, -1},
        // A negative divisor: the sign of the quotient, the same magnitudes.
        DivisionCase{5, -2, -2, -3}, DivisionCase{-5, -2, 2, 3}, DivisionCase{7, -3, -2, -2},
        // Scale: four decimals to two (12.3450 -> 12.35, 12.3449 -> 12.34), six to two
        // (1.234999 -> 1.23, -1.235000 -> -1.24), eight to four (1234.56785 -> 1234.5679).
        DivisionCase{123450, 100, 1234, 1235}, DivisionCase{123449, 100, 1234, 1234},
        DivisionCase{-123450, 100, -1234, -1235}, DivisionCase{1234999, 10000, 123, 123},
        DivisionCase{-1235000, 10000, -123, -124},
        DivisionCase{123456785000, 10000, 12345678, 12345679},
        // Beyond 64 bits: a product of two amounts of four decimals before its division.
        DivisionCase{kLargest * 10000 + 5000, 10000, kLargest, kLargest + 1},
        DivisionCase{-(kLargest * 10000 + 4999), 10000, -kLargest, -kLargest}));

}  // namespace
}  // namespace platform::base
