#include "customers/stats/StatisticsQueries.h"

#include "core/App.h"
#include "core/database/Answered.h"
#include "core/database/PartedRead.h"

#include <algorithm>

namespace {

// The customer's columns that follow the counts in the first three tabs.
std::vector<CustomerCounts> ReadCounts(odbc::Result& result, bool vipSecond, bool vipLast)
{
    using R = CustomerCounts;
    if (vipSecond)
        return result.Rows(&R::customerId, &R::lastUse, &R::vip, &R::name, &R::phone, &R::kind, &R::all, &R::finished,
                           &R::cancelled, &R::smsRefused, &R::usualPlace, &R::details, &R::firstUse, &R::groupName,
                           &R::dong, &R::memo, &R::address);
    if (vipLast)
        return result.Rows(&R::customerId, &R::lastUse, &R::name, &R::phone, &R::kind, &R::all, &R::finished,
                           &R::cancelled, &R::smsRefused, &R::usualPlace, &R::details, &R::firstUse, &R::groupName,
                           &R::dong, &R::memo, &R::address, &R::vip);
    return result.Rows(&R::customerId, &R::lastUse, &R::name, &R::phone, &R::kind, &R::all, &R::finished, &R::cancelled,
                       &R::smsRefused, &R::usualPlace, &R::details, &R::firstUse, &R::groupName, &R::dong, &R::memo,
                       &R::address);
}

// The weekday and hour tabs' columns.
template <class T>
std::vector<T> ReadSpread(odbc::Result& result)
{
    return result.Rows(&T::customerId, &T::lastUse, &T::name, &T::phone, &T::kind, &T::all, &T::finished, &T::cancelled,
                       &T::pairs);
}

/// "bp_X(?,?,?)" with `count` parameters.
QString Call(const char* procedure, int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << "?";
    return QString("%1(%2)").arg(procedure, marks.join(','));
}

/// A tab of one row a customer. One part is one call; more are read at once over connections that share one
/// snapshot (`ReadInParts`), each holding the customers whose id leaves its remainder in the tab's order, and merged
/// back into that order, so that the rows are those of the one call.
template <class T, class Read, class Before, class... Args>
std::optional<std::vector<T>> LoadCustomerTab(int parts, const char* procedure, const Read& read, const Before& before,
                                              const Args&... args)
{
    const QString call = Call(procedure, sizeof...(Args) + 2);
    if (parts <= 1) {
        odbc::Result result = theApp.ExecProc(call, args..., 0, 1);
        std::vector<T> rows = read(result);
        return Answered(result, std::move(rows));
    }
    std::vector<std::vector<T>> fetched(static_cast<size_t>(parts));
    const auto readPart = [&](odbc::Connection& connection, int part) -> std::optional<odbc::Result> {
        odbc::Result result = connection.Run("{ call " + call + "}", args..., part, parts);
        fetched[static_cast<size_t>(part)] = read(result);
        if (!result)
            return result;
        return std::nullopt;
    };
    if (const std::optional<odbc::Result> failure =
            ReadInParts(theApp.Connection(), DatabaseSettings(), parts, readPart)) {
        ShowDiagnostics(*failure);
        return std::nullopt;
    }
    return MergeParts(std::move(fetched), before);
}

// Most orders first; the trend the most grown first.
template <class T>
bool MoreOrders(const T& a, const T& b)
{
    return a.all != b.all ? a.all > b.all : a.customerId < b.customerId;
}
bool MoreFinished(const FinishedCount& a, const FinishedCount& b)
{
    return a.finished != b.finished ? a.finished > b.finished : a.customerId < b.customerId;
}
bool MoreGrown(const UseTrend& a, const UseTrend& b)
{
    const int grownA = a.after - a.before, grownB = b.after - b.before;
    return grownA != grownB ? grownA > grownB : a.customerId < b.customerId;
}

} // namespace

int DayNumber(QDate day)
{
    return day.year() * 10000 + day.month() * 100 + day.day();
}

std::optional<std::vector<CustomerCounts>> LoadSmsRefusers(const StatisticsFilters& f)
{
    odbc::Result result =
        theApp.ExecProc("bp_CNSmsCustomer(?,?,?,?)", f.companyId, f.customerChoice, f.searchKind, f.text);
    std::vector<CustomerCounts> rows = ReadCounts(result, false, false);
    return Answered(result, std::move(rows));
}

std::optional<std::vector<CustomerCounts>> LoadCustomerLevels(const StatisticsFilters& f, int parts)
{
    return LoadCustomerTab<CustomerCounts>(
        parts, "bp_CustomerLevel", [](odbc::Result& r) { return ReadCounts(r, true, false); },
        MoreOrders<CustomerCounts>, f.companyId, f.customerChoice, f.searchKind, f.text, DayNumber(f.start),
        DayNumber(f.end), f.grade);
}

std::optional<std::vector<CustomerCounts>> LoadUseCounts(const StatisticsFilters& f, int parts)
{
    return LoadCustomerTab<CustomerCounts>(
        parts, "bp_ReportUseCnt", [](odbc::Result& r) { return ReadCounts(r, false, true); },
        MoreOrders<CustomerCounts>, f.companyId, DayNumber(f.start), DayNumber(f.end), f.customerChoice, f.searchKind,
        f.text, f.smsChoice);
}

std::optional<std::vector<FinishedCount>> LoadFinishedCounts(const StatisticsFilters& f, int parts)
{
    using R = FinishedCount;
    const auto read = [](odbc::Result& result) {
        return result.Rows(&R::customerId, &R::lastUse, &R::name, &R::phone, &R::kind, &R::finished, &R::usualPlace,
                           &R::groupName, &R::vip);
    };
    return LoadCustomerTab<R>(parts, "bp_ReportsuccessCnt", read, MoreFinished, f.companyId, DayNumber(f.start),
                              DayNumber(f.end), f.customerChoice, f.searchKind, f.text, f.smsChoice);
}

std::optional<std::vector<WeekdayCounts>> LoadWeekdayCounts(const StatisticsFilters& f, int parts)
{
    return LoadCustomerTab<WeekdayCounts>(parts, "bp_ReportWeekCnt", ReadSpread<WeekdayCounts>,
                                          MoreOrders<WeekdayCounts>, f.companyId, DayNumber(f.start), DayNumber(f.end),
                                          f.customerChoice, f.searchKind, f.text);
}

std::optional<std::vector<HourCounts>> LoadHourCounts(const StatisticsFilters& f, int parts)
{
    return LoadCustomerTab<HourCounts>(parts, "bp_ReportHourlyCnt", ReadSpread<HourCounts>, MoreOrders<HourCounts>,
                                       f.companyId, DayNumber(f.start), DayNumber(f.end), f.customerChoice,
                                       f.searchKind, f.text);
}

std::optional<std::vector<NewCustomerDay>> LoadNewCustomerRate(const StatisticsFilters& f)
{
    using R = NewCustomerDay;
    odbc::Result result =
        theApp.ExecProc("bp_NewCustomerPer(?,?,?)", f.companyId, DayNumber(f.start), DayNumber(f.end));
    auto rows =
        result.Rows(&R::day, &R::company, &R::all, &R::newFinished, &R::newCancelled, &R::newCalls, &R::newPercent);
    return Answered(result, std::move(rows));
}

std::optional<std::vector<UseTrend>> LoadUseTrend(const StatisticsFilters& f, int parts)
{
    using R = UseTrend;
    const auto read = [](odbc::Result& result) {
        return result.Rows(&R::customerId, &R::lastUse, &R::name, &R::phone, &R::kind, &R::all, &R::finished,
                           &R::cancelled, &R::firstUse, &R::lastSms, &R::before, &R::after, &R::vip);
    };
    return LoadCustomerTab<R>(parts, "bp_ReportUsePM", read, MoreGrown, f.companyId, DayNumber(f.reference),
                              f.customerChoice, f.changeFilter);
}

std::optional<std::vector<UseTrend>> LoadStoppedCustomers(const StatisticsFilters& f)
{
    using R = UseTrend;
    odbc::Result result = theApp.ExecProc("bp_ReportUseStop(?,?,?,?,?,?)", f.companyId, DayNumber(f.start),
                                          DayNumber(f.end), f.customerChoice, f.searchKind, f.text);
    auto rows = result.Rows(&R::customerId, &R::lastUse, &R::name, &R::phone, &R::kind, &R::all, &R::finished,
                            &R::cancelled, &R::firstUse, &R::lastSms, &R::vip);
    return Answered(result, std::move(rows));
}

std::optional<int> QueueOrderCustomerSms(int orderId, const QString& message, const QString& reply,
                                         PendingRequest& request)
{
    const odbc::Result result =
        theApp.RunSave("{? = call bp_SmsOrderCustomer(?,?,?,?)}", orderId, message, reply, request.Id());
    request.Settle(result);
    if (!result) {
        ShowErrorDiagnostics(result);
        return std::nullopt;
    }
    return result.ReturnValue();
}
