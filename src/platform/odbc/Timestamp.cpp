#include "platform/odbc/Timestamp.h"

#include <algorithm>

namespace {

bool operator==(const Timestamp& a, const Timestamp& b)
{
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
}

} // namespace

QDateTime TimestampToTime(const Timestamp& stamp)
{
    // A row's times are often the same moment, and a local time costs a time-zone calculation each.
    thread_local Timestamp lastStamp{-1};
    thread_local QDateTime lastTime;
    if (stamp == lastStamp)
        return lastTime;

    const QDate date(std::clamp(stamp.year, 1950, 2099), std::clamp(stamp.month, 1, 12), std::clamp(stamp.day, 1, 31));
    const QTime time(std::clamp(stamp.hour, 0, 23), std::clamp(stamp.minute, 0, 59), std::clamp(stamp.second, 0, 59));
    lastStamp = stamp;
    lastTime = QDateTime(date, time);
    return lastTime;
}

qint64 TimestampToOleDate(const Timestamp& stamp)
{
    return TimestampToTime(stamp).toSecsSinceEpoch();
}
