/*
 * Reads the clock once, so both pickers get the same day even at the changeover.
 */
#include "controls/search/ReportPeriod.h"

#include "core/App.h"
#include "kit/forms/Fields.h"
#include "platform/Clock.h"

void ShowRunningBusinessDay(DateField& from, DateField& to)
{
    const QDate day = BusinessDayOf(Clock::Now());
    from.SetValue(day);
    to.SetValue(day);
}
