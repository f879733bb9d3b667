/*
 * Runs the stored procedures behind the receptionist reports. Two of them take dates as whole
 * numbers made by OrderDate, while the order log takes exact times.
 */
#include "shell/reports/UserReportQueries.h"

#include "core/App.h"

std::vector<OrderLogEntry> LoadUserOrderLog(const QString& userId, const QDateTime& from, const QDateTime& to)
{
    return ReadOrderLog(theApp.Query("{ call bp_SelectLogUser (?,?,?)}", userId, from, to));
}

std::vector<ReceptionistCounts> LoadReceptionistCounts(int companyId, QDate from, QDate to)
{
    using C = ReceptionistCounts;
    // For 31 January 2026 alone, the caller passes 1 February as `to`, and 20260131 and 20260201
    // are sent.
    return theApp.Query("{Call bp_ReportUserCnt (?, ?, ?)}", companyId, OrderDate(from), OrderDate(to))
        .Rows(&C::total, &C::finished, &C::cancelled, &C::name);
}

std::optional<std::vector<UserOrderCount>> LoadUserOrderCounts(bool wholeCentre, QDate from, QDate to)
{
    using C = UserOrderCount;
    // The server takes the company and the centre from the signed-in user.
    odbc::Result result =
        theApp.Query("{ call bp_UserOrderCount(?,?,?) }", wholeCentre ? 1 : 0, OrderDate(from), OrderDate(to));
    auto counts = result.Rows(&C::userId, &C::count);
    // Keeps a failed query apart from a period without orders.
    return result ? std::optional(std::move(counts)) : std::nullopt;
}

int OrderDate(QDate day)
{
    // For 5 March 2026: 20260000 + 300 + 5 = 20260305. Such numbers sort in date order; an invalid
    // QDate gives 0.
    return day.year() * 10000 + day.month() * 100 + day.day();
}
