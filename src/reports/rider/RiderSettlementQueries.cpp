/*
 * Runs the stored procedures of the rider settlement view and turns their results into vectors of
 * row structures. Each loader binds its arguments by position, reads the rows through a list of
 * member pointers and lets Answered decide between the rows and nothing. The loaders keep no state
 * and do not depend on one another; they share the application's database call and the day format
 * below.
 */
#include "reports/rider/RiderSettlementQueries.h"

#include "core/App.h"
#include "core/database/Answered.h"

namespace {

// Gives both ends of a period as eight digits without separators, the form in which every loader
// here that takes a period passes it.
QString Day(QDate day)
{
    return day.toString("yyyyMMdd");
}

} // namespace

std::optional<std::vector<SettledRider>> FindSettledRiders(int companyId, int state, const QString& text)
{
    using R = SettledRider;
    odbc::Result result = theApp.Query("{ call br_ReportRiderFind1 (?,?,?) }", companyId, state, text);
    // The members must stand in the order of the procedure's result columns, as no column names
    // tie them together. Swapping two of the same type would compile and fill the wrong fields.
    // This holds for every list of members below.
    auto rows = result.Rows(&R::riderId, &R::number, &R::name, &R::balance, &R::serverOpen, &R::dailyFeePaid,
                            &R::previousBalance, &R::companyId, &R::phone);
    // An empty vector means that no rider matched; nothing at all means that the call failed.
    // Callers have to keep the two apart.
    return Answered(result, std::move(rows));
}

std::optional<std::vector<CObjOrder>> LoadRiderSettlementOrders(int riderId, QDate from, QDate to, OrderChecks checks)
{
    using O = CObjOrder;
    // The checks go as 0 or 1 in the order finished, cancelled, pickup: finished alone sends 1, 0,
    // 0.
    odbc::Result result = theApp.Query("{ call br_ReportRiderOrderList2_ex (?,?,?,?,?,?) }", riderId, Day(from),
                                       Day(to), int(checks.finished), int(checks.cancelled), int(checks.pickup));
    // Fills just these members of the order. The others keep what a new CObjOrder holds, so an
    // order from here must not be taken for a fully loaded one.
    auto orders =
        result.Rows(&O::m_nOrderID, &O::m_nState, &O::m_nShare, &O::m_nPlaceKind, &O::m_nCompanyID, &O::m_nColumn8,
                    &O::m_nColumn9, &O::m_strColumn13, &O::m_nColumn20, &O::m_dtOrder, &O::m_dtReserve, &O::m_dtReceive,
                    &O::m_dtDispatch, &O::m_dtProgress, &O::m_dtFinish, &O::m_nRiderID, &O::m_nRiderNumber,
                    &O::m_strRiderName, &O::m_strRiderPhone, &O::m_nRiderCompanyID);
    return Answered(result, std::move(orders));
}

std::optional<std::vector<RiderSalesDay>> LoadRiderSales(int riderId, QDate from, QDate to)
{
    using R = RiderSalesDay;
    odbc::Result result = theApp.Query("{ call br_RiderReport2 (?,?,?) }", riderId, Day(from), Day(to));
    // The day is read as a number here, while LoadRiderBalanceDays reads its day as text; the two
    // cannot be compared directly.
    auto rows = result.Rows(&R::day, &R::orders, &R::fares, &R::fees);
    return Answered(result, std::move(rows));
}

std::optional<std::vector<RiderStatementRow>> LoadRiderLedger(int riderId, QDate from, QDate to, int kinds)
{
    using R = RiderStatementRow;
    // The bits of `kinds` are passed on unchanged, so the caller must build them in the order the
    // procedure expects.
    odbc::Result result = theApp.Query("{ call bp_RiderTongjang (?,?,?,?) }", riderId, Day(from), Day(to), kinds);
    auto rows =
        result.Rows(&R::id, &R::kind, &R::amount, &R::movedAt, &R::worker, &R::remark, &R::item, &R::previousBalance);
    return Answered(result, std::move(rows));
}

std::optional<std::vector<RiderBalanceDay>> LoadRiderBalanceDays(int riderId, QDate from, QDate to)
{
    using R = RiderBalanceDay;
    odbc::Result result = theApp.Query("{ call bp_RiderBalanceAccounts2 (?,?,?) }", riderId, Day(from), Day(to));
    auto rows = result.Rows(&R::day, &R::deposits, &R::withdrawals, &R::reorders, &R::otherOut, &R::fees, &R::movement,
                            &R::balance);
    return Answered(result, std::move(rows));
}

std::optional<std::vector<RiderPeriodCount>> LoadRiderCounts(int companyId, int state, QDate from, QDate to)
{
    using R = RiderPeriodCount;
    odbc::Result result = theApp.Query("{ call bp_RiderCntReport (?,?,?,?) }", companyId, state, Day(from), Day(to));
    // The rider's id comes last here, whereas FindSettledRiders reads it first.
    auto rows = result.Rows(&R::number, &R::name, &R::workDays, &R::car, &R::phone, &R::previousBalance, &R::balance,
                            &R::finished, &R::cancelled, &R::memo, &R::riderId);
    return Answered(result, std::move(rows));
}

std::optional<std::vector<RiderLedgerDetail>> LoadRiderLedgerDetails(int companyId, QDate from, QDate to, int kinds)
{
    using R = RiderLedgerDetail;
    odbc::Result result =
        theApp.Query("{ call bp_CompanyRiderDailyDetailLog1_1 (?,?,?,?) }", companyId, Day(from), Day(to), kinds);
    // The time of the movement is read as text, unlike in LoadRiderLedger, and the rider's id
    // stands in the middle of the row.
    auto rows = result.Rows(&R::number, &R::name, &R::kind, &R::amount, &R::movedAt, &R::worker, &R::remark,
                            &R::riderId, &R::balance, &R::start, &R::destination, &R::fare, &R::fee);
    return Answered(result, std::move(rows));
}

std::optional<std::vector<RiderMonth>> LoadRiderMonths(int riderId, QDate from, QDate to)
{
    using R = RiderMonth;
    // The period goes in as full days although each row that comes back stands for a month.
    odbc::Result result = theApp.Query("{ call bp_CoronaReport (?,?,?) }", riderId, Day(from), Day(to));
    auto rows = result.Rows(&R::month, &R::orders, &R::fares, &R::income);
    return Answered(result, std::move(rows));
}
