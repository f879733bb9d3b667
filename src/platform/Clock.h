#pragma once

#include <QDateTime>

/// The office's time. Desks disagree about the hour, so each keeps an offset from the database's clock and
/// all code asks here. Safe on any thread.
namespace Clock {

/// Makes Korean time the local time of this process, whatever the PC is set to. Call it first in main().
/// `KORVEL_TIME_ZONE` (a POSIX zone, "KST-9" when unset) moves it, so that tests run at a chosen hour of the night.
void UseBusinessTimeZone();
/// The zone that the process and its database sessions keep business time in.
QByteArray BusinessTimeZone();

QDateTime Now();
QDate Today();

/// From here on the clock runs from `now`.
void Set(const QDateTime& now);

} // namespace Clock
