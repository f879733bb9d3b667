#pragma once

#include <QDateTime>

/// The fields of a time as the database gives them, whether or not they name a real moment.
struct Timestamp
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// Each field is clamped to its range, the year to 1950-2099. Invalid for a day that its month lacks.
QDateTime TimestampToTime(const Timestamp& stamp);
/// The same moment in seconds since 1970.
qint64 TimestampToOleDate(const Timestamp& stamp);
