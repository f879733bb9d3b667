/*
 * Runs the stored procedures behind the company settlement lists and turns their rows into plain
 * structs. Two of the loads are a single call; the order list is read in several parts, each into
 * its own vector, and merged at the end. All of them return an empty optional for a failure and an
 * empty vector for a period without rows, so a caller has to test the optional first.
 */
#include "reports/company/CompanySettlementQueries.h"

#include "core/App.h"
#include "core/database/Answered.h"
#include "core/database/PartedRead.h"

namespace {

// Month and day keep their leading zeros, so 5 March ends in "0305"; an invalid date gives an
// empty string.
QString Day(QDate date)
{
    return date.toString("yyyyMMdd");
}

} // namespace

std::optional<std::vector<CompanyCallMoneyDay>> LoadCompanyCallMoneyDays(int companyId, QDate first, QDate last)
{
    odbc::Result result =
        theApp.Query("{call bp_CallMoneyDailyReport_Ex3 (?, ?, ?) }", companyId, Day(first), Day(last));
    // Columns are matched by position: the three fields take the first three, and the array takes
    // the eleven after them.
    std::vector<CompanyCallMoneyDay> days = result.Rows(&CompanyCallMoneyDay::company, &CompanyCallMoneyDay::companyId,
                                                        &CompanyCallMoneyDay::day, &CompanyCallMoneyDay::values);
    return Answered(result, std::move(days));
}

// `parts` must be at least 1, as it sizes the vector and is sent with each call. With two parts
// holding orders 9, 6, 3 and 8, 5, the merge gives 9, 8, 6, 5, 3.
std::optional<std::vector<SettlementOrder>> LoadSettlementOrders(const SettlementOrderFilter& f, int parts)
{
    using O = SettlementOrder;
    // Each part comes newest first, and so does their merge.
    std::vector<std::vector<O>> fetched(static_cast<size_t>(parts));
    // Returns the failed result, or nothing when the part went well. Each part writes only its own
    // slot of a vector sized beforehand, so parts read at once never move or share one another's
    // rows.
    const auto read = [&](odbc::Connection& connection, int part) -> std::optional<odbc::Result> {
        odbc::Result result =
            connection.Run("{call bp_ReportReportOrderList_Ex (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) }", f.companyId,
                           Day(f.first), Day(f.last), f.states, int(f.coverOnly), f.payKind, f.customerKind,
                           f.riderPaidWeekly, f.searchKind, f.word, part, parts);
        // The fields stand in the order of the result's columns. Each Skip holds the place of a
        // column that is not kept (the 17th, 19th and 32nd); without it, every later field would
        // take its neighbour's value.
        fetched[static_cast<size_t>(part)] = result.Rows(
            &O::orderId, &O::state, &O::share, &O::callSide, &O::customerId, &O::riderId, &O::companyId, &O::fare,
            &O::fee, &O::useCount, &O::phone, &O::customerName, &O::start, &O::destination, &O::remarks, &O::userId,
            odbc::Skip{}, &O::customerKind, odbc::Skip{}, &O::chargeKind, &O::cancelReason, &O::orderTime,
            &O::reserveTime, &O::receiveTime, &O::dispatchTime, &O::progressTime, &O::endTime, &O::riderName,
            &O::riderNumber, &O::riderPhone, &O::riderCompanyId, odbc::Skip{}, &O::childId, &O::payKind,
            &O::customerMemo, &O::riderPaidWeekly, &O::points, &O::inOrganisation, &O::takenByCompanyId, &O::cardFee);
        if (!result)
            return result;
        return std::nullopt;
    };
    // One failed part fails the whole load, so a list with a third of its orders absent is never
    // returned.
    if (const std::optional<odbc::Result> failure = ReadInParts(theApp.Connection(), DatabaseSettings(), parts, read)) {
        ShowDiagnostics(*failure);
        return std::nullopt;
    }

    // Newest first, as the one call orders them.
    return MergeParts(std::move(fetched), [](const O& a, const O& b) { return a.orderId > b.orderId; });
}

std::optional<std::vector<RiderCallCount>> LoadRiderCallCounts(int companyId, QDate first, QDate last)
{
    odbc::Result result = theApp.Query("{call bp_ReportCaba2 (?, ?, ?) }", companyId, Day(first), Day(last));
    auto rows = result.Rows(&RiderCallCount::company, &RiderCallCount::riderNumber, &RiderCallCount::riderName,
                            &RiderCallCount::values);
    return Answered(result, std::move(rows));
}
