#include "reports/company/CompanySettlementQueries.h"

#include "core/App.h"

namespace {

QString Day(QDate date)
{
    return date.toString("yyyyMMdd");
}

} // namespace

std::optional<std::vector<CompanyCallMoneyDay>> LoadCompanyCallMoneyDays(int companyId, QDate first, QDate last)
{
    odbc::Result result =
        theApp.Query("{call bp_CallMoneyDailyReport_Ex3 (?, ?, ?) }", companyId, Day(first), Day(last));
    std::vector<CompanyCallMoneyDay> days = result.Rows(&CompanyCallMoneyDay::company, &CompanyCallMoneyDay::companyId,
                                                        &CompanyCallMoneyDay::day, &CompanyCallMoneyDay::values);
    if (!result)
        return std::nullopt;
    return days;
}

std::optional<std::vector<SettlementOrder>> LoadSettlementOrders(const SettlementOrderFilter& f)
{
    using O = SettlementOrder;
    odbc::Result result = theApp.Query("{call bp_ReportReportOrderList_Ex (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) }",
                                       f.companyId, Day(f.first), Day(f.last), f.states, int(f.coverOnly), f.payKind,
                                       f.customerKind, f.riderPaidWeekly, f.searchKind, f.word);
    auto rows = result.Rows(&O::orderId, &O::state, &O::share, &O::callSide, &O::customerId, &O::riderId, &O::companyId,
                            &O::fare, &O::fee, &O::useCount, &O::phone, &O::customerName, &O::start, &O::destination,
                            &O::remarks, &O::userId, odbc::Skip{}, &O::customerKind, odbc::Skip{}, &O::chargeKind,
                            &O::cancelReason, &O::orderTime, &O::reserveTime, &O::receiveTime, &O::dispatchTime,
                            &O::progressTime, &O::endTime, &O::riderName, &O::riderNumber, &O::riderPhone,
                            &O::riderCompanyId, odbc::Skip{}, &O::childId, &O::payKind, &O::customerMemo,
                            &O::riderPaidWeekly, &O::points, &O::inOrganisation, &O::takenByCompanyId, &O::cardFee);
    if (!result)
        return std::nullopt;
    return rows;
}

std::optional<std::vector<RiderCallCount>> LoadRiderCallCounts(int companyId, QDate first, QDate last)
{
    odbc::Result result = theApp.Query("{call bp_ReportCaba2 (?, ?, ?) }", companyId, Day(first), Day(last));
    auto rows = result.Rows(&RiderCallCount::company, &RiderCallCount::riderNumber, &RiderCallCount::riderName,
                            &RiderCallCount::values);
    if (!result)
        return std::nullopt;
    return rows;
}
