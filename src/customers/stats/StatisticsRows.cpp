#include "customers/stats/StatisticsRows.h"

#include "core/Formatters.h"
#include "core/Labels.h"
#include "customers/stats/RecentOrders.h"
#include "kit/Theme.h"

namespace {

ReportCell RowNumber()
{
    ReportCell cell;
    cell.showsRowNumber = true;
    return cell;
}

ReportCell Count(qint64 value)
{
    return {FormatMoney(value), static_cast<double>(value)};
}

ReportCell Share(int percent)
{
    return {FormatMoney(percent) + "%", static_cast<double>(percent)};
}

ReportCell Day(int day)
{
    return {DayText(day), static_cast<double>(day)};
}

QString KindLabel(int kind)
{
    return g_strCustomerKind[kind];
}

RecordPtr CountRow(CustomerMode mode, const CustomerCounts& c)
{
    const QString grade = mode == CustomerMode::SmsRefusers ? CountGrade(c.finished) : VipGrade(c.vip);
    std::vector<ReportCell> cells{RowNumber(),
                                  Day(c.lastUse),
                                  grade,
                                  c.name,
                                  c.phone,
                                  KindLabel(c.kind),
                                  Count(c.all),
                                  Count(c.finished),
                                  Count(c.cancelled),
                                  c.smsRefused == 1 ? "거부" : ""};
    if (mode == CustomerMode::UseCount) {
        cells.emplace_back(); // 좌표
        cells.emplace_back(); // 구
    }
    for (ReportCell cell : {ReportCell(c.usualPlace), ReportCell(c.details), ReportCell(c.firstUse), ReportCell("-"),
                            ReportCell("0"), ReportCell(c.groupName.isEmpty() ? "미지정" : ""), ReportCell(c.groupName),
                            ReportCell(c.dong), ReportCell(c.memo), ReportCell(), ReportCell(), ReportCell(c.address)})
        cells.push_back(std::move(cell));
    switch (mode) {
    case CustomerMode::SmsRefusers:
        return std::make_shared<CRecordCNSmsCustomer>(c.customerId, c.phone, std::move(cells));
    case CustomerMode::Levels: return std::make_shared<CRecordCustomerLevel>(c.customerId, c.phone, std::move(cells));
    default: return std::make_shared<CRecordUseCnt>(c.customerId, c.phone, std::move(cells));
    }
}

template <class Record, std::size_t N>
StatisticsRows SpreadRows(const std::vector<SpreadCounts<N>>& customers)
{
    StatisticsRows result;
    qint64 all = 0, finished = 0, cancelled = 0;
    std::array<qint64, N> sums{};
    for (const SpreadCounts<N>& c : customers) {
        std::vector<ReportCell> cells{RowNumber(),  Day(c.lastUse),    CountGrade(c.finished),
                                      c.name,       c.phone,           KindLabel(c.kind),
                                      Count(c.all), Count(c.finished), Count(c.cancelled)};
        for (std::size_t i = 0; i < N; ++i) {
            cells.push_back(Count(c.At(i).count));
            cells.push_back(Share(c.At(i).percent));
            sums[i] += c.At(i).count;
        }
        all += c.all;
        finished += c.finished;
        cancelled += c.cancelled;
        result.rows.push_back(std::make_shared<Record>(c.customerId, c.phone, std::move(cells)));
    }
    std::vector<ReportCell> totals{ReportCell(), "합계", "", "", "", "", Count(all), Count(finished), Count(cancelled)};
    for (const qint64 sum : sums) {
        totals.push_back(Count(sum));
        totals.push_back(Share(Percent(sum, all)));
    }
    result.totals.push_back(std::make_shared<Record>(0, QString(), std::move(totals)));
    return result;
}

} // namespace

QString CountGrade(int finished)
{
    if (finished <= 0)
        return "신규";
    if (finished <= 10)
        return "일반";
    if (finished <= 50)
        return "실버";
    if (finished <= 100)
        return "골드";
    return "VIP";
}

QString VipGrade(bool vip)
{
    return vip ? "VIP" : "일반";
}

QString DayText(int day)
{
    if (day <= 0)
        return {};
    QString text = QString::number(day);
    return text.size() == 8 ? text.insert(4, '-').insert(7, '-') : text;
}

int Percent(qint64 part, qint64 whole)
{
    return whole > 0 && part > 0 ? static_cast<int>(part * 100 / whole) : 0;
}

void CRecordSpreadCounts::GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
{
    RowMetricsStandard(drawn, metrics);
    // Counts and shares alternate from the tenth column on: counts on pale yellow, shares on pale cyan.
    if (drawn.column > 8)
        metrics.background = Bgr(drawn.column % 2 == 1 ? 0xEBFFFF : 0xFFFFEB);
}

StatisticsRows CountRows(CustomerMode mode, const std::vector<CustomerCounts>& customers)
{
    StatisticsRows result;
    for (const CustomerCounts& customer : customers)
        result.rows.push_back(CountRow(mode, customer));
    return result;
}

StatisticsRows FinishedRows(const std::vector<FinishedCount>& customers)
{
    StatisticsRows result;
    for (const FinishedCount& c : customers) {
        std::vector<ReportCell> cells{RowNumber(),
                                      Day(c.lastUse),
                                      VipGrade(c.vip),
                                      c.name,
                                      c.phone,
                                      KindLabel(c.kind),
                                      Count(c.finished),
                                      c.usualPlace,
                                      ReportCell(),
                                      ReportCell(),
                                      c.groupName.isEmpty() ? "미지정" : "",
                                      c.groupName};
        result.rows.push_back(std::make_shared<CRecordsuccessCnt>(c.customerId, c.phone, std::move(cells)));
    }
    return result;
}

StatisticsRows WeekdayRows(const std::vector<WeekdayCounts>& customers)
{
    return SpreadRows<CRecordReportWeekCnt>(customers);
}

StatisticsRows HourRows(const std::vector<HourCounts>& customers)
{
    return SpreadRows<CRecordReportHourlyCnt>(customers);
}

StatisticsRows NewCustomerRows(const std::vector<NewCustomerDay>& days)
{
    StatisticsRows result;
    qint64 all = 0, finished = 0, cancelled = 0, calls = 0;
    for (const NewCustomerDay& d : days) {
        result.rows.push_back(std::make_shared<CRecordNewCustomerPer>(
            std::vector<ReportCell>{d.day, d.company, Count(d.all), Count(d.newFinished), Count(d.newCancelled),
                                    Count(d.newCalls), Share(d.newPercent)}));
        all += d.all;
        finished += d.newFinished;
        cancelled += d.newCancelled;
        calls += d.newCalls;
    }
    if (all != 0)
        result.totals.push_back(std::make_shared<CRecordNewCustomerPer>(std::vector<ReportCell>{
            "", "합 계", Count(all), Count(finished), Count(cancelled), Count(calls), Share(Percent(calls, all))}));
    return result;
}

StatisticsRows TrendRows(CustomerMode mode, const std::vector<UseTrend>& customers)
{
    StatisticsRows result;
    result.rows.reserve(customers.size());
    for (const UseTrend& c : customers) {
        if (mode == CustomerMode::UseTrend)
            result.rows.push_back(std::make_shared<CRecordUsePM>(c));
        else
            result.rows.push_back(std::make_shared<CRecordUseStop>(c));
    }
    return result;
}

ReportCell CRecordUseTrend::Cell(int column) const
{
    const UseTrend& c = m_trend;
    switch (column) {
    case 0: return RowNumber();
    case 1: return Day(c.lastUse);
    case 2: return VipGrade(c.vip);
    case 3: return c.name;
    case 4: return c.phone;
    case 5: return KindLabel(c.kind);
    case 6: return Count(c.all);
    case 7: return Count(c.finished);
    case 8: return Count(c.cancelled);
    case 9: return c.firstUse;
    case 10: return c.lastSms;
    case 11: return m_bWithCounts ? Count(c.before) : ReportCell();
    case 12: return m_bWithCounts ? Count(c.after) : ReportCell();
    }
    return {};
}

StatisticsRows SearchStatistics(CustomerMode mode, const StatisticsFilters& f)
{
    const auto rows = [](const auto& loaded) { return loaded.value_or(std::decay_t<decltype(*loaded)>()); };
    switch (mode) {
    case CustomerMode::SmsRefusers: return CountRows(mode, rows(LoadSmsRefusers(f)));
    case CustomerMode::Levels: return CountRows(mode, rows(LoadCustomerLevels(f)));
    case CustomerMode::UseCount: return CountRows(mode, rows(LoadUseCounts(f)));
    case CustomerMode::Finished: return FinishedRows(rows(LoadFinishedCounts(f)));
    case CustomerMode::ByWeekday: return WeekdayRows(rows(LoadWeekdayCounts(f)));
    case CustomerMode::ByHour: return HourRows(rows(LoadHourCounts(f)));
    case CustomerMode::NewCustomerRate: return NewCustomerRows(rows(LoadNewCustomerRate(f)));
    case CustomerMode::UseTrend: return TrendRows(mode, rows(LoadUseTrend(f)));
    case CustomerMode::Stopped: return TrendRows(mode, rows(LoadStoppedCustomers(f)));
    case CustomerMode::RecentOrders: {
        StatisticsRows result;
        for (RecentOrder& order : rows(LoadRecentOrders(f)))
            result.rows.push_back(std::make_shared<CRecordLastOrderSearch>(std::move(order), f.companyId));
        return result;
    }
    case CustomerMode::Customers: break;
    }
    return {};
}
