#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace platform::base {

// The Delphi TDateTime: days since 1899-12-30 in the integral part, the time of day as the
// fraction. For dates before 1899-12-30 the value is negative and its fraction still counts
// forward from midnight: -1.25 is 1899-12-29 06:00, and -0.5 is the same moment as 0.5.
using TDateTime = double;

// The day and time of a value, to the millisecond (half a millisecond rounds up, and
// 23:59:59.9995 becomes the next midnight). A value that is not finite or lies outside the
// years 1..9999 gives an invalid date.
QDate TDateTimeToDate(TDateTime value);
QTime TDateTimeToTime(TDateTime value);
// The value as a QDateTime of the given time zone kind (the value itself has no time zone; in
// local time a moment skipped by a daylight-saving change is moved forward by Qt).
QDateTime TDateTimeToDateTime(TDateTime value, Qt::TimeSpec zona = Qt::LocalTime);

// The value of a date (midnight), of a date and time, and of a QDateTime's own date and
// time (no conversion of zone). An invalid date gives 0 (1899-12-30, "no date").
TDateTime DateToTDateTime(const QDate& date);
TDateTime DateTimeToTDateTime(const QDate& date, const QTime& time);
TDateTime DateTimeToTDateTime(const QDateTime& dateTime);

}  // namespace platform::base
