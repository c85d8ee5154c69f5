#include "platform/base/date_time.h"

#include <cmath>

namespace platform::base {
namespace {

constexpr qint64 kMsPerDay = 86400000;

QDate Epoch() {
    return QDate(1899, 12, 30);
}

// Whole days from the epoch and milliseconds into the day, or false when out of range.
bool Split(TDateTime value, qint64& days, qint64& ms) {
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6) {
        return false;
    }
    double whole = 0;
    const double frac = std::fabs(std::modf(value, &whole));
    days = static_cast<qint64>(whole);
    ms = static_cast<qint64>(std::floor(frac * kMsPerDay + 0.5));
    if (ms >= kMsPerDay) {  // rounds up into the next midnight
        ms -= kMsPerDay;
        days += 1;
    }
    return true;
}

}  // namespace

QDate TDateTimeToDate(TDateTime value) {
    qint64 days = 0;
    qint64 ms = 0;
    if (!Split(value, days, ms)) {
        return QDate();
    }
    // Years 1 to 9999, checked on the day number (asking the year converts the date twice).
    static const qint64 primeiro = QDate(1, 1, 1).toJulianDay();
    static const qint64 ultimo = QDate(9999, 12, 31).toJulianDay();
    static const qint64 epoca = Epoch().toJulianDay();
    const qint64 juliano = epoca + days;
    if (juliano < primeiro || juliano > ultimo) {
        return QDate();
    }
    return QDate::fromJulianDay(juliano);
}

QTime TDateTimeToTime(TDateTime value) {
    qint64 days = 0;
    qint64 ms = 0;
    if (!Split(value, days, ms)) {
        return QTime();
    }
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

QDateTime TDateTimeToDateTime(TDateTime value, Qt::TimeSpec zona) {
    const QDate date = TDateTimeToDate(value);
    if (!date.isValid()) {
        return QDateTime();
    }
    return QDateTime(date, TDateTimeToTime(value), zona);
}

TDateTime DateToTDateTime(const QDate& date) {
    if (!date.isValid()) {
        return 0;
    }
    return static_cast<double>(Epoch().daysTo(date));
}

TDateTime DateTimeToTDateTime(const QDate& date, const QTime& time) {
    if (!date.isValid()) {
        return 0;
    }
    const double days = static_cast<double>(Epoch().daysTo(date));
    const double frac =
        time.isValid() ? static_cast<double>(time.msecsSinceStartOfDay()) / kMsPerDay : 0.0;
    // Before the epoch the fraction still counts forward, so it moves away from zero.
    return days < 0 ? days - frac : days + frac;
}

TDateTime DateTimeToTDateTime(const QDateTime& dateTime) {
    if (!dateTime.isValid()) {
        return 0;
    }
    return DateTimeToTDateTime(dateTime.date(), dateTime.time());
}

}  // namespace platform::base
