#include "shell/reports/UserReportQueries.h"

#include "core/App.h"

std::vector<OrderLogEntry> LoadUserOrderLog(const QString& userId, const QDateTime& from, const QDateTime& to)
{
    return ReadOrderLog(theApp.Query("{ call bp_SelectLogUser (?,?,?)}", userId, from, to));
}

std::vector<ReceptionistCounts> LoadReceptionistCounts(int companyId, QDate from, QDate to)
{
    using C = ReceptionistCounts;
    return theApp.Query("{Call bp_ReportUserCnt (?, ?, ?)}", companyId, OrderDate(from), OrderDate(to))
        .Rows(&C::total, &C::finished, &C::cancelled, &C::name);
}

std::optional<std::vector<UserOrderCount>> LoadUserOrderCounts(bool wholeCentre, QDate from, QDate to)
{
    using C = UserOrderCount;
    odbc::Result result =
        wholeCentre ? theApp.Query("Select UserID, count(*) from tbOrder where Odate >= ? and ODate <= ? and coid in "
                                   "(select coid from tbCompany where centerid = ?) and state in (3,4) "
                                   "group by userid order by userid",
                                   OrderDate(from), OrderDate(to), theApp.m_nCenterID)
                    : theApp.Query("Select UserID, count(*) from tbOrder where Odate >= ? and ODate <= ? and coid = ? "
                                   "and state in (3,4) group by userid order by userid",
                                   OrderDate(from), OrderDate(to), theApp.m_nCompanyID);
    auto counts = result.Rows(&C::userId, &C::count);
    return result ? std::optional(std::move(counts)) : std::nullopt;
}

int OrderDate(QDate day)
{
    return day.year() * 10000 + day.month() * 100 + day.day();
}
