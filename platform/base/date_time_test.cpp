/*
 * Checks the conversions between the TDateTime number and Qt's dates and times, in both
 * directions. A table decodes known values, a second test encodes and decodes again over a grid of
 * dates and times, and the rest pin down exact encoded numbers and the handling of values out of
 * range. Values before the epoch get special attention, because there the day counts backwards
 * while the time still counts forwards.
 */
#include "platform/base/date_time.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform::base {
namespace {

struct Case {
    double value;
    QDate date;
    QTime time;
};

class TDateTimeValues : public ::testing::TestWithParam<Case> {};

// Date and time are decoded by separate calls, so both must agree on rounding: when the time wraps
// to 00:00, the date has to move on by one day.
TEST_P(TDateTimeValues, DecodeAsDelphiDoes) {
    EXPECT_EQ(TDateTimeToDate(GetParam().value), GetParam().date) << GetParam().value;
    EXPECT_EQ(TDateTimeToTime(GetParam().value), GetParam().time) << GetParam().value;
}

// 2.75 is two days after 1899-12-30 plus 0.75 * 24 = 18 hours. In the last row the day part is -1
// and the time rounds to a full day, so the carry gives day 0, not -2.
INSTANTIATE_TEST_SUITE_P(
    Table, TDateTimeValues,
    ::testing::Values(Case{0, QDate(1899, 12, 30), QTime(0, 0)},
                      Case{1, QDate(1899, 12, 31), QTime(0, 0)},
                      Case{2.75, QDate(1900, 1, 1), QTime(18, 0)},
                      Case{45000.5, QDate(2023, 3, 15), QTime(12, 0)},
                      // Before the epoch the fraction still counts forward from midnight.
                      Case{-1.25, QDate(1899, 12, 29), QTime(6, 0)},
                      Case{-0.5, QDate(1899, 12, 30), QTime(12, 0)},
                      Case{-693593, QDate(1, 1, 1), QTime(0, 0)},
                      Case{2958465.5, QDate(9999, 12, 31), QTime(12, 0)},
                      // 23:59:59.9995 rounds into the next midnight, also before the epoch.
                      Case{1 + 86399999.5 / 86400000, QDate(1900, 1, 1), QTime(0, 0)},
                      Case{-1 - 86399999.5 / 86400000, QDate(1899, 12, 30), QTime(0, 0)}));

TEST(TDateTime, RoundTripIsExactToTheMillisecond) {
    // The far dates test precision: near day 2,958,465 neighbouring doubles are about 0.04 ms
    // apart, still fine enough to recover each millisecond. 1899-12-29 is day -1, where the
    // fraction is subtracted.
    const QDate dates[] = {QDate(1, 1, 1),    QDate(1899, 12, 29), QDate(1899, 12, 30),
                           QDate(1900, 3, 1), QDate(2024, 2, 29),  QDate(9999, 12, 31)};
    const int msOfDay[] = {0, 1, 999, 43200001, 86399998, 86399999};
    for (const QDate& d : dates) {
        for (int ms : msOfDay) {
            const QTime t = QTime::fromMSecsSinceStartOfDay(ms);
            const double v = DateTimeToTDateTime(d, t);
            EXPECT_EQ(TDateTimeToDate(v), d) << d.toString().toStdString() << " " << ms;
            EXPECT_EQ(TDateTimeToTime(v), t) << d.toString().toStdString() << " " << ms;
        }
    }
}

TEST(TDateTime, EncodesNegativeValuesAsDelphi) {
    EXPECT_EQ(DateTimeToTDateTime(QDate(1899, 12, 29), QTime(6, 0)), -1.25);
    // Day 0 is encoded with a positive fraction; the equivalent -0.25 is accepted when decoding
    // but not produced.
    EXPECT_EQ(DateTimeToTDateTime(QDate(1899, 12, 30), QTime(6, 0)), 0.25);
    EXPECT_EQ(DateToTDateTime(QDate(2023, 3, 15)), 45000.0);
    // An invalid date shares the value 0 with 1899-12-30, so the number alone cannot tell them
    // apart.
    EXPECT_EQ(DateToTDateTime(QDate()), 0.0);
    EXPECT_EQ(DateTimeToTDateTime(QDateTime(QDate(1900, 1, 1), QTime(18, 0))), 2.75);
}

TEST(TDateTime, OutOfRangeValuesGiveAnInvalidDate) {
    EXPECT_FALSE(TDateTimeToDate(std::numeric_limits<double>::quiet_NaN()).isValid());
    EXPECT_FALSE(TDateTimeToDate(std::numeric_limits<double>::infinity()).isValid());
    EXPECT_FALSE(TDateTimeToDate(1e7).isValid());
    // One day before 0001-01-01. It is well within the coarse limit on the number's size, so the
    // check on the day number has to refuse it.
    EXPECT_FALSE(TDateTimeToDate(-693594).isValid());
    EXPECT_FALSE(TDateTimeToDateTime(1e7).isValid());
    const QDateTime utc = TDateTimeToDateTime(45000.5, Qt::UTC);
    EXPECT_EQ(utc.timeSpec(), Qt::UTC);
    EXPECT_EQ(utc.time(), QTime(12, 0));
}

}  // namespace
}  // namespace platform::base
