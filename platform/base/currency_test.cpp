/*
 * Exercises Currency from the outside: reading text, writing it, rounding, arithmetic and
 * conversion from double. Most amounts are built by a small helper that goes through
 * Currency::Parse, so a fault in parsing shows up in nearly every test here, not just in the
 * parsing table. Results are mostly compared by Raw(), in ten-thousandths, which keeps the
 * comparison exact: 2,25 is 22500. Rounding and parsing are table-driven, one row per case, while
 * text output, arithmetic, doubles and overflow have plain tests of their own.
 */
#include "platform/base/currency.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace platform::base {
namespace {

// Text that cannot be parsed marks the running test as failed but does not stop it: the expression
// goes on with a zero amount instead of dereferencing an empty optional.
Currency C(const char* text) {
    const auto value = Currency::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Currency());
}

enum class Rule { HalfEven, HalfAway, Abnt, Truncate };

// Both input and expected go through C(), so they are compared as amounts and not as text: "1,00"
// and "1" would be the same expectation.
struct RoundCase {
    const char* input;
    int decimals;
    Rule rule;
    const char* expected;
};

class CurrencyRounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(CurrencyRounding, AppliesItsRule) {
    const RoundCase& c = GetParam();
    // Parse already rounds to four decimals, half to even. The row "0,00015" therefore arrives
    // here as raw 2, and RoundHalfEven(4) has nothing left to round.
    const Currency v = C(c.input);
    Currency r;
    // There is no default branch, so a rule added to the enum without a case here would leave r at
    // zero.
    switch (c.rule) {
        case Rule::HalfEven:
            r = v.RoundHalfEven(c.decimals);
            break;
        case Rule::HalfAway:
            r = v.RoundHalfAwayFromZero(c.decimals);
            break;
        case Rule::Abnt:
            r = v.RoundAbnt5891(c.decimals);
            break;
        case Rule::Truncate:
            r = v.Truncate(c.decimals);
            break;
    }
    EXPECT_EQ(r.Raw(), C(c.expected).Raw()) << c.input << " -> " << r.ToString(4).toStdString();
}

// To two decimals one step is 100 raw units. 1,015 is raw 10150, or 101.5 steps, and goes to the
// even 102; 1,025 is 102.5 steps and also ends at 102. 1,0051 is 100.51 steps, no tie, so it rises
// to 101.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyRounding,
    ::testing::Values(
        // Banker's rounding: ties go to the even neighbour, on both sides of zero.
        RoundCase{"1,005", 2, Rule::HalfEven, "1,00"},
        RoundCase{"1,015", 2, Rule::HalfEven, "1,02"},
        RoundCase{"1,025", 2, Rule::HalfEven, "1,02"},
        RoundCase{"-1,005", 2, Rule::HalfEven, "-1,00"},
        RoundCase{"-1,015", 2, Rule::HalfEven, "-1,02"},
        RoundCase{"1,0051", 2, Rule::HalfEven, "1,01"}, RoundCase{"2,5", 0, Rule::HalfEven, "2"},
        RoundCase{"3,5", 0, Rule::HalfEven, "4"}, RoundCase{"-2,5", 0, Rule::HalfEven, "-2"},
        RoundCase{"0,00015", 4, Rule::HalfEven, "0,0002"},
        // Half away from zero.
        RoundCase{"1,005", 2, Rule::HalfAway, "1,01"},
        RoundCase{"-1,005", 2, Rule::HalfAway, "-1,01"},
        RoundCase{"1,0049", 2, Rule::HalfAway, "1,00"}, RoundCase{"2,5", 0, Rule::HalfAway, "3"},
        // ABNT NBR 5891: below 5 keeps, above 5 or 5 then non-zero raises, 5 then zeros to even.
        RoundCase{"1,0049", 2, Rule::Abnt, "1,00"}, RoundCase{"1,0051", 2, Rule::Abnt, "1,01"},
        RoundCase{"1,0050", 2, Rule::Abnt, "1,00"}, RoundCase{"1,0150", 2, Rule::Abnt, "1,02"},
        RoundCase{"1,0060", 2, Rule::Abnt, "1,01"}, RoundCase{"-1,0250", 2, Rule::Abnt, "-1,02"},
        RoundCase{"-1,0350", 2, Rule::Abnt, "-1,04"}, RoundCase{"12,3456", 3, Rule::Abnt, "12,346"},
        // Truncation goes towards zero.
        RoundCase{"1,0099", 2, Rule::Truncate, "1,00"},
        RoundCase{"-1,0099", 2, Rule::Truncate, "-1,00"},
        RoundCase{"9,9999", 0, Rule::Truncate, "9"},
        RoundCase{"1,2345", 4, Rule::Truncate, "1,2345"}));

TEST(Currency, RoundingRejectsDecimalsOutsideZeroToFour) {
    EXPECT_THROW(C("1").RoundHalfEven(5), std::out_of_range);
    EXPECT_THROW(C("1").Truncate(-1), std::out_of_range);
}

// An empty raw means the text must be refused. That differs from 0, which is a proper result, as
// for "0,00005".
struct ParseCase {
    const char* text;
    std::optional<std::int64_t> raw;
};

class CurrencyParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CurrencyParse, ReadsOrRefuses) {
    const auto value = Currency::Parse(QString::fromUtf8(GetParam().text));
    // This must be an ASSERT: if Parse accepted a text that the row wants refused, going on would
    // dereference the row's empty raw.
    ASSERT_EQ(value.has_value(), GetParam().raw.has_value()) << GetParam().text;
    if (value) {
        EXPECT_EQ(value->Raw(), *GetParam().raw) << GetParam().text;
    }
}

// The limits are not symmetric, since a 64-bit integer reaches one unit further below zero:
// ",5808" fits only with the minus sign. Fifteen nines already overflow, because scaling by 10,000
// gives about 9.99e18 against a maximum of about 9.22e18.
INSTANTIATE_TEST_SUITE_P(
    Table, CurrencyParse,
    ::testing::Values(ParseCase{"1234,56", 12345600}, ParseCase{"1.234,56", 12345600},
                      ParseCase{"1,234.56", 12345600}, ParseCase{"-0.5", -5000},
                      ParseCase{"12", 120000}, ParseCase{" 7 ", 70000}, ParseCase{"+3", 30000},
                      ParseCase{",5", 5000}, ParseCase{"12,", 120000}, ParseCase{"0,00005", 0},
                      ParseCase{"0,00015", 2}, ParseCase{"-0,00015", -2},
                      // A far non-zero digit still breaks the tie upwards.
                      ParseCase{"0,000050000000000000000000000000000001", 1},
                      ParseCase{"0000000000000000001", 10000},
                      ParseCase{"922337203685477,5807", std::numeric_limits<std::int64_t>::max()},
                      ParseCase{"-922337203685477,5808", std::numeric_limits<std::int64_t>::min()},
                      ParseCase{"922337203685477,5808", std::nullopt},
                      ParseCase{"999999999999999", std::nullopt},
                      ParseCase{"9999999999999999", std::nullopt}, ParseCase{"", std::nullopt},
                      ParseCase{"   ", std::nullopt}, ParseCase{"-", std::nullopt},
                      ParseCase{".", std::nullopt}, ParseCase{"abc", std::nullopt},
                      ParseCase{"1,2a", std::nullopt}, ParseCase{"+-5", std::nullopt},
                      ParseCase{"1 234", std::nullopt}, ParseCase{"١٢", std::nullopt}));

TEST(Currency, ToStringRoundsHalfAwayAndUsesTheSeparator) {
    EXPECT_EQ(C("1,2345").ToString(), "1,23");
    // A tie that half to even would also send to 1,24, as 123.5 steps go to 124. The rows that
    // tell the two rules apart are 1234,5 with no decimals (1235, not 1234) and -0,05 with one
    // (-0.1, not 0.0).
    EXPECT_EQ(C("1,235").ToString(), "1,24");
    EXPECT_EQ(C("-1,235").ToString(), "-1,24");
    // A negative amount that rounds to zero loses its sign.
    EXPECT_EQ(C("-0,0001").ToString(), "0,00");
    EXPECT_EQ(C("1234,5").ToString(0), "1235");
    EXPECT_EQ(C("-0,05").ToString(1, '.'), "-0.1");
    EXPECT_EQ(C("7").ToString(4), "7,0000");
}

TEST(Currency, ProductsAndQuotientsRoundHalfEvenAtTheFourthDecimal) {
    EXPECT_EQ((C("1,5") * C("1,5")).Raw(), C("2,25").Raw());
    EXPECT_EQ((C("0,0003") * C("0,5")).Raw(), 2);  // 0.00015 -> 0.0002
    EXPECT_EQ((C("0,0001") * C("0,5")).Raw(), 0);  // 0.00005 -> 0.0000
    EXPECT_EQ((C("1") / C("3")).Raw(), 3333);
    EXPECT_EQ((C("2") / C("3")).Raw(), 6667);
    EXPECT_EQ((C("-2") / C("3")).Raw(), -6667);
    EXPECT_EQ((C("0,0005") / 2).Raw(), 2);  // 0.00025 -> 0.0002
    // An integer factor is not scaled: raw 100000 * 3 is already the result.
    EXPECT_EQ((C("10") * 3).Raw(), 300000);
    EXPECT_THROW(C("1") / C("0"), std::domain_error);
    EXPECT_THROW(C("1") / 0, std::domain_error);
}

TEST(Currency, FromDoubleRoundsHalfEven) {
    // 1/32 and 3/32 are exact in binary: x 10,000 gives exact ties.
    EXPECT_EQ(Currency::FromDoubleBankers(0.03125).Raw(), 312);
    // 0.09375 x 10,000 is 937.5, which goes up to the even 938, while 312.5 above goes down to
    // 312.
    EXPECT_EQ(Currency::FromDoubleBankers(0.09375).Raw(), 938);
    EXPECT_EQ(Currency::FromDoubleBankers(-0.03125).Raw(), -312);
    EXPECT_EQ(Currency::FromDoubleBankers(1.23456).Raw(), 12346);
    EXPECT_EQ(Currency::FromDoubleBankers(-19.99).Raw(), -199900);
}

TEST(Currency, OverflowRaisesInsteadOfWrapping) {
    const Currency max = Currency::FromRaw(std::numeric_limits<std::int64_t>::max());
    const Currency min = Currency::FromRaw(std::numeric_limits<std::int64_t>::min());
    const Currency one = Currency::FromRaw(1);
    EXPECT_THROW(max + one, std::overflow_error);
    EXPECT_THROW(min - one, std::overflow_error);
    // Negation is computed as zero minus the value, and the smallest value has no positive
    // counterpart.
    EXPECT_THROW(-min, std::overflow_error);
    Currency acc = max;
    // operator+ throws before the assignment inside += takes place, so acc must still hold its old
    // value.
    EXPECT_THROW(acc += one, std::overflow_error);
    EXPECT_EQ(acc, max);
    EXPECT_THROW(max * std::int64_t{2}, std::overflow_error);
    EXPECT_THROW(max * C("2"), std::overflow_error);
    EXPECT_THROW(min / std::int64_t{-1}, std::overflow_error);
    EXPECT_THROW(Currency::FromInt(std::int64_t{1} << 60), std::overflow_error);
    // Rounding can overflow too: 922337203685477,5807 would go up to 922337203685478, which is
    // past the largest raw value.
    EXPECT_THROW(max.RoundHalfEven(0), std::overflow_error);
    EXPECT_THROW(Currency::FromDoubleBankers(1e300), std::overflow_error);
    // NaN has no error of its own; it is reported as out of range.
    EXPECT_THROW(Currency::FromDoubleBankers(std::numeric_limits<double>::quiet_NaN()),
                 std::overflow_error);
    EXPECT_EQ((max - max).Raw(), 0);
}

}  // namespace
}  // namespace platform::base
