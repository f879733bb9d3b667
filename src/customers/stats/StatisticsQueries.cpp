#include "customers/stats/StatisticsQueries.h"

#include "core/App.h"
#include "core/database/Answered.h"

namespace {

// The customer's columns that follow the counts in the first three tabs.
std::optional<std::vector<CustomerCounts>> ReadCounts(odbc::Result result, bool vipSecond, bool vipLast)
{
    using R = CustomerCounts;
    std::vector<R> rows;
    if (vipSecond)
        rows = result.Rows(&R::customerId, &R::lastUse, &R::vip, &R::name, &R::phone, &R::kind, &R::all, &R::finished,
                           &R::cancelled, &R::smsRefused, &R::usualPlace, &R::details, &R::firstUse, &R::groupName,
                           &R::dong, &R::memo, &R::address);
    else if (vipLast)
        rows = result.Rows(&R::customerId, &R::lastUse, &R::name, &R::phone, &R::kind, &R::all, &R::finished,
                           &R::cancelled, &R::smsRefused, &R::usualPlace, &R::details, &R::firstUse, &R::groupName,
                           &R::dong, &R::memo, &R::address, &R::vip);
    else
        rows = result.Rows(&R::customerId, &R::lastUse, &R::name, &R::phone, &R::kind, &R::all, &R::finished,
                           &R::cancelled, &R::smsRefused, &R::usualPlace, &R::details, &R::firstUse, &R::groupName,
                           &R::dong, &R::memo, &R::address);
    return Answered(result, std::move(rows));
}

template <class T>
std::optional<std::vector<T>> ReadSpread(odbc::Result result)
{
    auto rows = result.Rows(&T::customerId, &T::lastUse, &T::name, &T::phone, &T::kind, &T::all, &T::finished,
                            &T::cancelled, &T::pairs);
    return Answered(result, std::move(rows));
}

} // namespace

int DayNumber(QDate day)
{
    return day.year() * 10000 + day.month() * 100 + day.day();
}

std::optional<std::vector<CustomerCounts>> LoadSmsRefusers(const StatisticsFilters& f)
{
    return ReadCounts(theApp.ExecProc("bp_CNSmsCustomer(?,?,?,?)", f.companyId, f.customerChoice, f.searchKind, f.text),
                      false, false);
}

std::optional<std::vector<CustomerCounts>> LoadCustomerLevels(const StatisticsFilters& f)
{
    return ReadCounts(theApp.ExecProc("bp_CustomerLevel(?,?,?,?,?,?,?)", f.companyId, f.customerChoice, f.searchKind,
                                      f.text, DayNumber(f.start), DayNumber(f.end), f.grade),
                      true, false);
}

std::optional<std::vector<CustomerCounts>> LoadUseCounts(const StatisticsFilters& f)
{
    return ReadCounts(theApp.ExecProc("bp_ReportUseCnt(?,?,?,?,?,?,?)", f.companyId, DayNumber(f.start),
                                      DayNumber(f.end), f.customerChoice, f.searchKind, f.text, f.smsChoice),
                      false, true);
}

std::optional<std::vector<FinishedCount>> LoadFinishedCounts(const StatisticsFilters& f)
{
    using R = FinishedCount;
    odbc::Result result = theApp.ExecProc("bp_ReportsuccessCnt(?,?,?,?,?,?,?)", f.companyId, DayNumber(f.start),
                                          DayNumber(f.end), f.customerChoice, f.searchKind, f.text, f.smsChoice);
    auto rows = result.Rows(&R::customerId, &R::lastUse, &R::name, &R::phone, &R::kind, &R::finished, &R::usualPlace,
                            &R::groupName, &R::vip);
    return Answered(result, std::move(rows));
}

std::optional<std::vector<WeekdayCounts>> LoadWeekdayCounts(const StatisticsFilters& f)
{
    return ReadSpread<WeekdayCounts>(theApp.ExecProc("bp_ReportWeekCnt(?,?,?,?,?,?)", f.companyId, DayNumber(f.start),
                                                     DayNumber(f.end), f.customerChoice, f.searchKind, f.text));
}

std::optional<std::vector<HourCounts>> LoadHourCounts(const StatisticsFilters& f)
{
    return ReadSpread<HourCounts>(theApp.ExecProc("bp_ReportHourlyCnt(?,?,?,?,?,?)", f.companyId, DayNumber(f.start),
                                                  DayNumber(f.end), f.customerChoice, f.searchKind, f.text));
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

std::optional<std::vector<UseTrend>> LoadUseTrend(const StatisticsFilters& f)
{
    using R = UseTrend;
    odbc::Result result = theApp.ExecProc("bp_ReportUsePM(?,?,?,?)", f.companyId, DayNumber(f.reference),
                                          f.customerChoice, f.changeFilter);
    auto rows = result.Rows(&R::customerId, &R::lastUse, &R::name, &R::phone, &R::kind, &R::all, &R::finished,
                            &R::cancelled, &R::firstUse, &R::lastSms, &R::before, &R::after, &R::vip);
    return Answered(result, std::move(rows));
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
