/*
 * Sends one rider's restriction or release; the procedure's return codes must match the values of
 * `UseStopAnswer`.
 */
#include "riders/logs/RiderUseQueries.h"

#include "core/App.h"

std::optional<UseStopAnswer> SetRiderStop(int riderId, RiderUse use, const QString& memo)
{
    const auto answer = theApp.ExecReturn("{? = call bp_SetRiderStop(?,?,?)}", riderId, int(use), memo.trimmed());
    return answer ? std::optional(UseStopAnswer(*answer)) : std::nullopt;
}
