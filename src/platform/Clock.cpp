#include "platform/Clock.h"

#include <atomic>
#include <ctime>

namespace {

std::atomic<qint64> g_offsetMilliseconds = 0;

} // namespace

QByteArray Clock::BusinessTimeZone()
{
    // Korea has no daylight saving, so a fixed offset serves and needs no zone files.
    const QByteArray zone = qgetenv("KORVEL_TIME_ZONE");
    return zone.isEmpty() ? QByteArray("KST-9") : zone;
}

void Clock::UseBusinessTimeZone()
{
    qputenv("TZ", BusinessTimeZone());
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
