#include "platform/odbc/Timestamp.h"

#include <algorithm>

QDateTime TimestampToTime(const Timestamp& stamp)
{
    const QDate date(std::clamp(stamp.year, 1950, 2099), std::clamp(stamp.month, 1, 12), std::clamp(stamp.day, 1, 31));
    const QTime time(std::clamp(stamp.hour, 0, 23), std::clamp(stamp.minute, 0, 59), std::clamp(stamp.second, 0, 59));
    return {date, time};
}

qint64 TimestampToOleDate(const Timestamp& stamp)
{
    return TimestampToTime(stamp).toSecsSinceEpoch();
}
