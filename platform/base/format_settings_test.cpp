/*
 * Exercises the text conversions of dates and floating-point numbers, mostly against one shared
 * Brazilian configuration. Tests that need another order, separator or decimal mark copy that
 * configuration, change the copy and pass it explicitly, so they leave the process-wide formats
 * alone. The last test is the exception: it changes the global object to check the default
 * argument, then puts the saved copy back.
 */
#include "platform/base/format_settings.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace platform::base {
namespace {

const TFormatSettings kBr = TFormatSettings::Brazilian();

struct DateCase {
    // Shown with each failed expectation, so that the row of the table can be told.
    const char* text;
    QDate expected;  // invalid: refused
};

class BrazilianDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(BrazilianDates, ReadsInDayMonthYearOrder) {
    const auto date = TextToDate(GetParam().text, kBr);
    // An invalid QDate in the table means that the text must be refused, not that an invalid date
    // comes back.
    if (!GetParam().expected.isValid()) {
        EXPECT_FALSE(date.has_value()) << GetParam().text;
    } else {
        ASSERT_TRUE(date.has_value()) << GetParam().text;
        EXPECT_EQ(*date, GetParam().expected);
    }
}

// The year 0099 has four digits and is taken literally as year 99, without the two-digit window.
// 29/02 is accepted for 2024 and refused for 2023, which is no leap year.
INSTANTIATE_TEST_SUITE_P(
    Table, BrazilianDates,
    ::testing::Values(DateCase{"05/03/2024", QDate(2024, 3, 5)},
                      DateCase{"5/3/2024", QDate(2024, 3, 5)},
                      DateCase{"  05/03/2024 ", QDate(2024, 3, 5)},
                      DateCase{"29/02/2024", QDate(2024, 2, 29)},
                      DateCase{"31/12/0099", QDate(99, 12, 31)}, DateCase{"29/02/2023", QDate()},
                      DateCase{"31/04/2024", QDate()}, DateCase{"2024-03-05", QDate()},
                      DateCase{"05.03.2024", QDate()}, DateCase{"05/03/2024 10:00", QDate()},
                      DateCase{"05/a3/2024", QDate()}, DateCase{"05/03/20245", QDate()},
                      DateCase{"", QDate()}, DateCase{"/", QDate()}));

// The expectations follow the current date, so the test holds in any year. With 2024 as the
// current year, "24" gives 2024, "74" gives 1974 (50 years back is still inside) and "73" gives
// 2073, since 1973 would be 51 years back.
TEST(FormatSettings, TwoDigitYearsFallWithinFiftyYearsOfToday) {
    const int year = QDate::currentDate().year();
    auto yearOf = [](int twoDigits) {
        // Padding keeps two digits for years such as 5, which becomes "05".
        const QString text = "01/06/" + QString::number(twoDigits).rightJustified(2, '0');
        return TextToDate(text, kBr).value_or(QDate()).year();
    };
    EXPECT_EQ(yearOf(year % 100), year);
    EXPECT_EQ(yearOf((year - 50) % 100), year - 50);
    EXPECT_EQ(yearOf((year - 51) % 100), year + 49);
    // Without a year the current one is taken.
    EXPECT_EQ(TextToDate("01/06", kBr), QDate(year, 6, 1));
}

TEST(FormatSettings, DatesFollowTheFormatOrderSeparatorAndNames) {
    EXPECT_EQ(DateToText(QDate(2024, 3, 5), kBr), "05/03/2024");
    EXPECT_EQ(DateToText(QDate(), kBr), "");

    TFormatSettings iso = kBr;
    // The slashes stay in the pattern and come out as '-', because '/' stands for DateSeparator.
    iso.ShortDateFormat = "yyyy/MM/dd";
    iso.DateSeparator = '-';
    EXPECT_EQ(DateToText(QDate(2024, 3, 5), iso), "2024-03-05");
    EXPECT_EQ(TextToDate("2024-3-5", iso), QDate(2024, 3, 5));
    EXPECT_FALSE(TextToDate("05/03/2024", iso).has_value());

    TFormatSettings us = kBr;
    us.ShortDateFormat = "M/d/yy";
    EXPECT_EQ(DateToText(QDate(2024, 3, 5), us), "3/5/24");
    EXPECT_EQ(TextToDate("3/5/2024", us), QDate(2024, 3, 5));

    TFormatSettings names = kBr;
    names.ShortDateFormat = "ddd dd/MMM dddd MMMM";
    // 5 March 2024 is a Tuesday. The Sunday below checks the wrap: Qt numbers Sunday 7, while the
    // name tables hold it at index 0.
    EXPECT_EQ(DateToText(QDate(2024, 3, 5), names), "Ter 05/Mar Terça Março");
    EXPECT_EQ(DateToText(QDate(2024, 3, 3), names), "Dom 03/Mar Domingo Março");
}

TEST(FormatSettings, FloatsUseTheDecimalSeparator) {
    EXPECT_EQ(FloatToText(1234.5, kBr), "1234,5");
    EXPECT_EQ(FloatToText(0.1, kBr), "0,1");
    EXPECT_EQ(FloatToText(-2, kBr), "-2");
    EXPECT_EQ(FloatToText(0, kBr), "0");
    EXPECT_EQ(FloatToText(1e20, kBr), "1E20");
    EXPECT_EQ(FloatToText(1.5e-5, kBr), "1,5E-5");
    // Fifteen threes: the digits stop at 15 significant ones.
    EXPECT_EQ(FloatToText(1.0 / 3, kBr), "0,333333333333333");

    EXPECT_EQ(TextToFloat("1234,5", kBr), 1234.5);
    EXPECT_EQ(TextToFloat(" -0,25 ", kBr), -0.25);
    EXPECT_EQ(TextToFloat("1,5E3", kBr), 1500.0);
    EXPECT_EQ(TextToFloat("7", kBr), 7.0);
    // "1.234,5" fails for its thousands separator, "1e999" because it overflows a double, and ","
    // because it holds no digit.
    for (const char* bad :
         {"1234.5", "1.234,5", "1,2,3", "", "abc", "inf", "nan", "1e999", "--1", ","}) {
        EXPECT_FALSE(TextToFloat(bad, kBr).has_value()) << bad;
    }
    TFormatSettings dot = kBr;
    dot.DecimalSeparator = '.';
    EXPECT_EQ(TextToFloat("1234.5", dot), 1234.5);
    EXPECT_FALSE(TextToFloat("1,234.5", dot).has_value());
    EXPECT_EQ(FloatToText(2.5, dot), "2.5");
}

TEST(FormatSettings, BrazilianFormatsHaveThePortugueseNamesSundayFirst) {
    EXPECT_EQ(kBr.DecimalSeparator, ',');
    EXPECT_EQ(kBr.ThousandSeparator, '.');
    EXPECT_EQ(kBr.ShortDayNames[0], "Dom");
    EXPECT_EQ(kBr.ShortDayNames[6], "Sab");
    EXPECT_EQ(kBr.LongDayNames[6], "Sábado");
    EXPECT_EQ(kBr.ShortMonthNames[7], "Ago");
    EXPECT_EQ(kBr.LongMonthNames[2], "Março");
}

TEST(FormatSettings, CLocaleDefaultsAndTheGlobalIsUsedByDefault) {
    // The fixed defaults hold just for the C locale; elsewhere the system's own formats apply and
    // this part is skipped.
    if (QLocale::system().language() == QLocale::C) {
        const TFormatSettings sys = TFormatSettings::FromSystem();
        EXPECT_EQ(sys.DecimalSeparator, '.');
        EXPECT_EQ(sys.ThousandSeparator, ',');
        EXPECT_EQ(sys.ShortDateFormat, "dd/MM/yyyy");
        EXPECT_EQ(sys.DateSeparator, '/');
        EXPECT_EQ(sys.ShortDayNames[0], "Sun");
    }
    // A copy, not a reference, since the next line overwrites the object itself.
    const TFormatSettings saved = FormatSettings();
    FormatSettings() = kBr;
    FormatSettings().DecimalSeparator = '#';
    EXPECT_EQ(FloatToText(1.5), "1#5");
    FormatSettings() = saved;
}

}  // namespace
}  // namespace platform::base
