/*
 * Reads the call-money statements and the reorder log, each from one stored procedure. Every
 * loader formats its days as text, reads the rows, and lets `Answered` combine them with the state
 * of the result.
 */
#include "companies/money/StatementQueries.h"

#include "core/App.h"
#include "core/database/Answered.h"

#include <numeric>

std::optional<std::vector<CallMoneyMove>> LoadCallMoneyMoves(int companyId, QDate first, QDate last,
                                                             const CallMoneyFilter& filter)
{
    // The end sent is the day after `last`, which keeps `last` whole. The filter's flags go as 0
    // or 1 in the procedure's parameter order.
    odbc::Result result =
        theApp.Query("{Call bp_GetCallMoneyList_1 (?,?,?,?,?,?,?,?,?)}", companyId, first.toString("yyyy-MM-dd"),
                     last.addDays(1).toString("yyyy-MM-dd"), int(filter.centreReorder), int(filter.reorder),
                     int(filter.callFee), int(filter.centreFee), int(filter.virtualAccount), int(filter.other));
    std::vector<CallMoneyMove> moves =
        result.Rows(&CallMoneyMove::amount, &CallMoneyMove::balance, &CallMoneyMove::memo, &CallMoneyMove::movedAt,
                    &CallMoneyMove::companyId);
    return Answered(result, std::move(moves));
}

qint64 CallMoneyDay::Total() const
{
    // The start value sets the type of the sum, so a plain 0 would add up in int. An opening
    // balance of 50,000 with movements of -3,000 and 10,000 gives 57,000.
    return std::accumulate(amounts.begin(), amounts.end(), qint64(0));
}

std::optional<std::vector<CallMoneyDay>> LoadCallMoneyDays(int companyId, QDate first, QDate last)
{
    // Here `last` is sent as it is, without the added day that `LoadCallMoneyMoves` needs.
    odbc::Result result = theApp.Query("{call bp_CallMoneyDailyReport (?, ?, ?) }", companyId,
                                       first.toString("yyyyMMdd"), last.toString("yyyyMMdd"));
    std::vector<CallMoneyDay> days = result.Rows(&CallMoneyDay::day, &CallMoneyDay::amounts);
    return Answered(result, std::move(days));
}

std::optional<std::vector<ReorderEntry>> LoadReorderLog(QDate day)
{
    odbc::Result result = theApp.Query("{ call rp_ReportReorderHistory(?) }", day.toString("yyyyMMdd"));
    std::vector<ReorderEntry> entries = result.Rows(
        &ReorderEntry::id, &ReorderEntry::orderId, &ReorderEntry::kind, &ReorderEntry::amount,
        &ReorderEntry::riderCompanyId, &ReorderEntry::riderCompany, &ReorderEntry::riderId, &ReorderEntry::riderNumber,
        &ReorderEntry::riderName, &ReorderEntry::takerCompanyId, &ReorderEntry::takerCompany, &ReorderEntry::takerId,
        &ReorderEntry::takerNumber, &ReorderEntry::takerName, &ReorderEntry::reorderedAt, &ReorderEntry::takenAt,
        &ReorderEntry::settled);
    return Answered(result, std::move(entries));
}
