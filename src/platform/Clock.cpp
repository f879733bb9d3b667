#include "platform/Clock.h"

#include <atomic>
#include <ctime>

namespace {

std::atomic<qint64> g_offsetMilliseconds = 0;

} // namespace

void Clock::UseBusinessTimeZone()
{
    // Korea has no daylight saving, so a fixed offset serves and needs no zone files.
    qputenv("TZ", "KST-9");
    tzset();
}

QDateTime Clock::Now()
{
    return QDateTime::fromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch() + g_offsetMilliseconds);
}

QDate Clock::Today()
{
    return Now().date();
}

void Clock::Set(const QDateTime& now)
{
    g_offsetMilliseconds = now.toMSecsSinceEpoch() - QDateTime::currentMSecsSinceEpoch();
}
