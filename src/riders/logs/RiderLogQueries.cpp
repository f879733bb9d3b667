/*
 * Wraps the stored procedures for the work log, a rider's changes and his score, with an empty
 * optional standing for a failed call.
 */
#include "riders/logs/RiderLogQueries.h"

#include "core/App.h"

std::optional<std::vector<RiderWorkEntry>> LoadRiderWorkLog(int companyId, int centreId, QDate day)
{
    odbc::Result result = theApp.Query("{ call bp_SelectLogRider (?,?,?)}", companyId, centreId, day);
    // Members are listed in the order of the procedure's result columns; the two must change
    // together.
    auto rows = result.Rows(&RiderWorkEntry::time, &RiderWorkEntry::companyId, &RiderWorkEntry::riderNumber,
                            &RiderWorkEntry::riderName, &RiderWorkEntry::workType, &RiderWorkEntry::memo,
                            &RiderWorkEntry::userId, &RiderWorkEntry::pcName, &RiderWorkEntry::pcSerial);
    // A day without entries gives an empty vector, which callers can tell from a failure.
    return result ? std::optional(std::move(rows)) : std::nullopt;
}

std::optional<std::vector<RiderChange>> LoadRiderChanges(int riderId)
{
    odbc::Result result = theApp.ExecProc("bp_SelectRiderLog (?)", riderId);
    auto rows = result.Rows(&RiderChange::time, &RiderChange::content, &RiderChange::remark, &RiderChange::userId);
    return result ? std::optional(std::move(rows)) : std::nullopt;
}

std::optional<int> SaveRiderScore(int riderId, int score, const QString& memo)
{
    // The first placeholder is the return value; the four arguments fill the rest.
    return theApp.ExecReturn("{? = call bp_SetRiderScore(?,?,?,?)}", riderId, score, memo,
                             QString::number(theApp.m_nUserNo));
}
