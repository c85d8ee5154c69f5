/*
 * Pins the exact text the report formatters produce under Brazilian settings. Most checks are
 * tables: a row struct feeds a parameterized suite, whose body passes the row to one formatter and
 * compares the result with the expected text, read as UTF-8. Plain tests cover exact Currency
 * amounts, the agreement of the Currency and double overloads, and the choice of format by value
 * type. The tests share nothing but the constant settings, so their order does not matter.
 */
#include "platform/report/display_format.h"

#include <gtest/gtest.h>

namespace platform::report {
namespace {

const TFormatSettings kBr = TFormatSettings::Brazilian();

// The value is a double, so rows written with an integer such as 1500 still exercise the double
// overload.
struct FloatCase {
    const char* format;
    double value;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; without it a failing row would be shown as raw bytes.
void PrintTo(const FloatCase& c, std::ostream* os) {
    *os << c.format << " " << c.value;
}

class FormatFloatTable : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FormatFloatTable, WritesBrazilianNumbers) {
    const FloatCase& c = GetParam();
    EXPECT_EQ(FormatFloat(c.format, c.value, kBr), QString::fromUtf8(c.expected))
        << c.format << " " << c.value;
}

// The rows cover the edges of rounding and sections. 2.675 is stored slightly below its decimal
// value, yet 15 digits restore 2.67500000000000, which rounds to 2,68. -0.004 rounds to zero and
// loses its sign. "00000" pads 42 but does not cut 123456. "#" drops a zero, so 0.5 gives ",5" and
// 0 with "#.##" gives nothing. The minus follows a literal prefix ("R$ -5,00"), while a negative
// section supplies its own marks: "(12,30)".
INSTANTIATE_TEST_SUITE_P(
    Masks, FormatFloatTable,
    ::testing::Values(FloatCase{",#0.00", 1234.56, "1.234,56"},
                      FloatCase{",#0.00", 1234567.891, "1.234.567,89"},
                      FloatCase{",#0.00", 0, "0,00"}, FloatCase{",#0.00", -0.004, "0,00"},
                      FloatCase{",#0.00", -1234.5, "-1.234,50"},
                      FloatCase{"#,##0.00", 999.999, "1.000,00"},
                      FloatCase{"#0.00", 1234.5, "1234,50"},
                      FloatCase{"#0.00", 1.005, "1,01"},  // 15 digits first, as Delphi
                      FloatCase{"#0.00", 2.675, "2,68"}, FloatCase{"00000", 42, "00042"},
                      FloatCase{"00000", 123456, "123456"}, FloatCase{"0.###", 5, "5"},
                      FloatCase{"0.###", 5.25, "5,25"}, FloatCase{",#0.00##", 1.5, "1,50"},
                      FloatCase{",#0.00##", 1.23456, "1,2346"}, FloatCase{",#.####", 0.5, ",5"},
                      FloatCase{"#.##", 0, ""}, FloatCase{"R$ #,##0.00", 1500, "R$ 1.500,00"},
                      FloatCase{"R$ #,##0.00", -5, "R$ -5,00"},
                      FloatCase{",#0.00 %", 12.5, "12,50 %"}, FloatCase{",#0.000", 0.1235, "0,124"},
                      FloatCase{"#,###,###,###,##0.00", 1e9, "1.000.000.000,00"},
                      FloatCase{"#,##0.00;(#,##0.00)", -12.3, "(12,30)"},
                      FloatCase{"#,##0.00;(#,##0.00);'zero'", 0, "zero"},
                      FloatCase{"'Total: '#0", 7, "Total: 7"}, FloatCase{"", 0.1, "0,1"}));

// A raw Currency counts ten-thousandths, so -50 is -0.005 and rounds away from zero to -0,01,
// while -49 falls short of half a cent and prints as an unsigned zero.
TEST(FormatFloatMoney, CurrencyIsExactAndRoundsHalfAwayFromZero) {
    EXPECT_EQ(FormatFloat(",#0.00", Currency::FromRaw(12345678), kBr), "1.234,57");  // 1234,5678
    EXPECT_EQ(FormatFloat(",#0.00", Currency::FromRaw(-50), kBr), "-0,01");          // -0,005
    EXPECT_EQ(FormatFloat(",#0.00", Currency::FromRaw(-49), kBr), "0,00");
    // The lowest raw value has no positive counterpart in 64 bits, so the formatter cannot get its
    // magnitude by plain signed negation.
    EXPECT_EQ(FormatFloat(",#0.00", Currency::FromRaw(INT64_MIN), kBr), "-922.337.203.685.477,58");
    EXPECT_EQ(FormatFloat("", Currency::FromRaw(15000), kBr), "1,5");
    // The explicit type selects the integer overload; a plain int would convert equally well to
    // double and qlonglong, making the call ambiguous.
    EXPECT_EQ(FormatFloat("00000", qlonglong{7}, kBr), "00007");
}

TEST(FormatFloatMoney, CurrencyPrintsAsTheSameNumberGivenAsADouble) {
    // Currency rounds on its four exact decimals; a double of at most ten integral digits and
    // four decimals keeps them in its 15 significant ones, so both must print alike.
    const char* formats[] = {",#0.00",
                             "#,##0.00",
                             "0",
                             "#",
                             "0.0",
                             "000.000",
                             "0.#####",
                             ",#.####",
                             "#.##",
                             "R$ #,##0.00",
                             ",#0.00 %",
                             "00000.0",
                             "#,##0.00;(#,##0.00)",
                             "0.00;-0.00;'zero'",
                             "#;;'nada'",
                             "'Total: '#0",
                             "0.00;",
                             ";0.0"};
    // The values sit on both sides of rounding steps: 49 and 50 around half a cent, 4999 and 5000
    // around half a unit. Others carry into new digits: 99999999 is 9999.9999, which two decimals
    // turn into 10.000,00. The longest has 13 digits, inside the 15 a double is taken to.
    const std::int64_t raws[] = {0,
                                 1,
                                 -1,
                                 49,
                                 50,
                                 -50,
                                 4999,
                                 5000,
                                 -5000,
                                 5001,
                                 9999,
                                 99995,
                                 -99995,
                                 12345678,
                                 -12345678,
                                 99999999,
                                 100000000,
                                 9995000,
                                 1234567890123LL,
                                 -999950000};
    // No expected text is written here: the overloads check each other over the full product of
    // formats and values, and the literal cases above fix the text itself.
    for (const char* format : formats) {
        for (const std::int64_t raw : raws) {
            EXPECT_EQ(FormatFloat(format, Currency::FromRaw(raw), kBr),
                      FormatFloat(format, static_cast<double>(raw) / 10000.0, kBr))
                << format << " " << raw;
        }
    }
}

struct DateCase {
    const char* format;
    const char* expected;
};

void PrintTo(const DateCase& c, std::ostream* os) {
    *os << c.format;
}

class FormatDateTimeTable : public ::testing::TestWithParam<DateCase> {};

// 27/12/2026 is a Sunday.
TEST_P(FormatDateTimeTable, WritesBrazilianDates) {
    // The parts differ so that a mix-up shows: month 12 against minute 5 reveals a misread "mm",
    // day 27 cannot pass for a month, and the one-digit hour, minute and second expose missing
    // padding.
    const QDateTime when(QDate(2026, 12, 27), QTime(9, 5, 7, 45));
    EXPECT_EQ(FormatDateTime(GetParam().format, when, kBr), QString::fromUtf8(GetParam().expected))
        << GetParam().format;
}

// "mm" depends on what precedes it: in "dd/mm/yyyy hh:mm:ss" the first is the month, 12, and the
// second the minutes, 05. In "yyyymmddhhnnss" the minutes are written "nn". The word "de" needs
// its quotes because a bare d is a day code.
INSTANTIATE_TEST_SUITE_P(
    Masks, FormatDateTimeTable,
    ::testing::Values(DateCase{"dd/mm/yyyy", "27/12/2026"}, DateCase{"dd/mm/yy", "27/12/26"},
                      DateCase{"d/m/yyyy", "27/12/2026"}, DateCase{"hh:mm", "09:05"},
                      DateCase{"hh:nn", "09:05"}, DateCase{"hh:nn:ss", "09:05:07"},
                      DateCase{"dd/mm/yyyy hh:mm:ss", "27/12/2026 09:05:07"},
                      DateCase{"yyyymmddhhnnss", "20261227090507"},
                      DateCase{"ddmmyyyy", "27122026"}, DateCase{"mm/yyy", "12/2026"},
                      DateCase{"DD/MM/YYYY", "27/12/2026"}, DateCase{"dd.mm.yyyy", "27.12.2026"},
                      DateCase{"yyyy/mm/dd", "2026/12/27"}, DateCase{"zzz", "045"},
                      DateCase{"ddd", "Dom"}, DateCase{"mmm", "Dez"},
                      DateCase{"dd 'de' mmmm", "27 de Dezembro"}, DateCase{"h:nn am/pm", "9:05 am"},
                      DateCase{"ddddd", "27/12/2026"}, DateCase{"c", "27/12/2026 09:05:07"}));

struct MaskCase {
    const char* mask;
    const char* value;
    const char* expected;
};

void PrintTo(const MaskCase& c, std::ostream* os) {
    *os << c.mask << " " << c.value;
}

class FormatMaskTable : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FormatMaskTable, InsertsTheLiterals) {
    EXPECT_EQ(FormatMaskText(GetParam().mask, GetParam().value, kBr),
              QString::fromUtf8(GetParam().expected))
        << GetParam().mask << " " << GetParam().value;
}

// Each doubled backslash is one in the mask, where it makes the next character a literal. Eight
// characters in ten places leave two blanks: "(11) 3333.44__". Thirteen characters fit neither
// alternative of six and seven places, so the last applies and shows the first seven. An escaped
// bar is a literal, not a separator of alternatives. With saveLiterals 1, or no second field, the
// punctuation in the value is matched rather than doubled.
INSTANTIATE_TEST_SUITE_P(
    Masks, FormatMaskTable,
    ::testing::Values(
        MaskCase{"\\(99\\) 9999\\.9999;0;_", "1133334444", "(11) 3333.4444"},
        MaskCase{"\\(99\\) 9999\\.9999;0;_", "11333344", "(11) 3333.44__"},
        MaskCase{"\\(\\0\\x\\x99\\) 9999\\.9999;0;_", "1133334444", "(0xx11) 3333.4444"},
        // Alternatives: the first with places for the value; the last otherwise.
        MaskCase{"\\(\\0\\x\\x99\\) 9999\\.9999;0;_|\\(\\0\\x\\x99\\) "
                 "99999\\.9999;0;_",
                 "1133334444", "(0xx11) 3333.4444"},
        MaskCase{"\\(\\0\\x\\x99\\) 9999\\.9999;0;_|\\(\\0\\x\\x99\\) "
                 "99999\\.9999;0;_",
                 "11987654321", "(0xx11) 98765.4321"},
        MaskCase{"\\(99\\) 9999;0;_|\\(99\\) 99999;0;_", "1198765432109", "(11) 98765"},
        MaskCase{"99\\|99;0;_", "1234", "12|34"},
        MaskCase{"99\\.999\\-999;0;_", "01310100", "01.310-100"},
        MaskCase{"99.999.999/9999-99;0;_", "12345678000195", "12.345.678/0001-95"},
        MaskCase{"999.999.999-99;0;_", "12345678909", "123.456.789-09"},
        MaskCase{"99.99.99.9.9;1;_", "12.34.56.7.8", "12.34.56.7.8"},
        MaskCase{"99.999-999", "01.310-100", "01.310-100"}, MaskCase{">LL", "sp", "SP"},
        MaskCase{"99/99;0;_", "1226", "12/26"}, MaskCase{"\\(99\\) 9999\\.9999;0;_", "", ""}));

TEST(FormatDisplayValue, ChoosesTheFormatByTheValueType) {
    // Currency has to be wrapped with fromValue, whereas the Qt types and int below convert to
    // QVariant implicitly.
    EXPECT_EQ(
        FormatDisplayValue(QVariant::fromValue(Currency::FromRaw(12345600)), ",#0.00", {}, kBr),
        "1.234,56");
    EXPECT_EQ(FormatDisplayValue(QDate(2026, 12, 27), "dd/mm/yyyy", {}, kBr), "27/12/2026");
    EXPECT_EQ(FormatDisplayValue(QDate(2026, 12, 27), {}, {}, kBr), "27/12/2026");
    EXPECT_EQ(FormatDisplayValue(QTime(14, 5), "hh:mm", {}, kBr), "14:05");
    // Midnight counts as having no time, so the default format leaves out the time part.
    EXPECT_EQ(FormatDisplayValue(QDateTime(QDate(2026, 1, 2), QTime(0, 0)), {}, {}, kBr),
              "02/01/2026");
    EXPECT_EQ(FormatDisplayValue(42, "00000", {}, kBr), "00042");
    EXPECT_EQ(FormatDisplayValue(QString("1133334444"), {}, "\\(99\\) 9999\\.9999;0;_", kBr),
              "(11) 3333.4444");
    // Null is settled before the number format applies; otherwise it could print as a zero amount.
    EXPECT_EQ(FormatDisplayValue(QVariant(), ",#0.00", {}, kBr), "");
    // A number format leaves text as it is, even when the text does not read as a number.
    EXPECT_EQ(FormatDisplayValue(QString("abc"), ",#0.00", {}, kBr), "abc");
}

}  // namespace
}  // namespace platform::report
