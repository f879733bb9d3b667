/*
 * Runs the stored-procedure calls behind the shared settlement's reports and turns their results
 * into typed rows. Each loader hands its call text and the member pointers to fill to one
 * template, which binds the company and the two dates and reads the rows.
 */
#include "reports/shared/SharedSettlementQueries.h"

#include "core/App.h"

namespace {

template <class Row, class... Fields>
std::optional<std::vector<Row>> Load(const QString& call, int companyId, QDate first, QDate last,
                                     const Fields&... fields)
{
    // The dates are bound as text without separators, 5 March 2024 as 20240305, in the order
    // company, first, last.
    odbc::Result result = theApp.Query(call, companyId, first.toString("yyyyMMdd"), last.toString("yyyyMMdd"));
    std::vector<Row> rows = result.RowsOf<Row>(fields...);
    // Tested after the read, so the rows of a failed result are dropped. An empty vector therefore
    // means that the call worked and found nothing.
    if (!result)
        return std::nullopt;
    return rows;
}

} // namespace

std::optional<std::vector<SharedCompanyRow>> LoadSharedCompanies(int companyId, QDate first, QDate last)
{
    using R = SharedCompanyRow;
    return Load<R>("{call bp_ReportComapny2 (?, ?, ?) }", companyId, first, last, &R::company, &R::values,
                   &R::virtualAccount);
}

std::optional<std::vector<IngroupDay>> LoadIngroupDays(int companyId, QDate first, QDate last)
{
    using R = IngroupDay;
    return Load<R>("{call rp_IngroupReportDaily (?, ?, ?) }", companyId, first, last, &R::dayText, &R::day, &R::values);
}

std::optional<std::vector<ReceptionistRow>> LoadReceptionists(int companyId, QDate first, QDate last)
{
    using R = ReceptionistRow;
    return Load<R>("{call bp_ReportUsers_ex (?, ?, ?) }", companyId, first, last, &R::companyId, &R::company,
                   &R::userId, &R::values);
}

std::optional<std::vector<CompanySalesDay>> LoadCompanySalesDays(int companyId, QDate first, QDate last)
{
    using R = CompanySalesDay;
    return Load<R>("{call bp_ReportDailyCompany2 (?, ?, ?) }", companyId, first, last, &R::companyId, &R::company,
                   &R::day, &R::values);
}
