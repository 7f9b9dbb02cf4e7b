/*
 * Converts between Qt dates and day numbers by counting whole days from the fixed epoch, with the
 * time of day as a fraction of 86,400,000 milliseconds.
 */
#include "DayNumber.h"

#include <cmath>

namespace remote {

const QDate& DayNumber::epoch()
{
    static const QDate base(1899, 12, 30);
    return base;
}

double DayNumber::fromDate(const QDate& date)
{
    return static_cast<double>(epoch().daysTo(date));
}

double DayNumber::fromDateTime(const QDateTime& dateTime)
{
    const QTime t = dateTime.time();
    return fromDate(dateTime.date()) + t.msecsSinceStartOfDay() / 86400000.0;
}

QDate DayNumber::toDate(double dayNumber)
{
    // Flooring keeps negative day numbers on the earlier date: -0.25 gives 29 December 1899, not
    // the epoch.
    return epoch().addDays(static_cast<qint64>(std::floor(dayNumber)));
}

QDateTime DayNumber::toDateTime(double dayNumber)
{
    const double whole = std::floor(dayNumber);
    const auto msecs = static_cast<int>(std::llround((dayNumber - whole) * 86400000.0));
    // A fraction that rounds to a full day, such as 0.9999999999, stays at 23:59:59.999 of the
    // same date.
    return QDateTime(toDate(whole), QTime::fromMSecsSinceStartOfDay(std::min(msecs, 86399999)));
}

} // namespace remote
