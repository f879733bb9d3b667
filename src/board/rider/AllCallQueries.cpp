/*
 * Runs the stored procedure for waiting calls and maps its rows to WaitingCall, so that callers
 * can tell a failure from an empty list.
 */
#include "board/rider/AllCallQueries.h"

#include "core/App.h"

std::optional<std::vector<WaitingCall>> LoadWaitingCalls(int callGroupId, int companyId, int kind, int region)
{
    odbc::Result result = theApp.ExecProc("bp_GetAllCallLocate2(?,?,?,?)", callGroupId, companyId, kind, region);
    std::vector<WaitingCall> calls =
        result.Rows(&WaitingCall::start, &WaitingCall::regionCode, &WaitingCall::destination);
    return result ? std::optional(std::move(calls)) : std::nullopt;
}
