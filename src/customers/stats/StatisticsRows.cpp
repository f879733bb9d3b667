/*
 * Turns loaded statistics into list rows and makes the text of their cells. SearchStatistics picks
 * the loader for a mode and hands the result to that mode's builder, which wraps each entry in a
 * record of the mode's own type. The count, spread and trend records keep their values and make a
 * cell when Cell is called with a column number, while new-customer days and totals rows are built
 * from finished cells. The column numbers must agree with the lists that CustomerModeColumns
 * returns, so a column moved there has to move in the matching Cell too.
 */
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

// The cell carries the plain number beside its formatted text. A double holds whole numbers
// exactly up to 2^53, far beyond any count of orders.
ReportCell Count(qint64 value)
{
    return {FormatMoney(value), static_cast<double>(value)};
}

ReportCell Share(int percent)
{
    return {FormatMoney(percent) + "%", static_cast<double>(percent)};
}

// Day 20240305 gives the text 2024-03-05 and the number 20240305; day 0 gives an empty text and
// the number 0.
ReportCell Day(int day)
{
    return {DayText(day), static_cast<double>(day)};
}

QString KindLabel(int kind)
{
    return g_strCustomerKind[kind];
}

/// The first nine columns that the counts, the spreads and the trend share: the row's number, the last use, the grade,
/// the name, the phone, the kind and the three counts; nothing for the others.
template <class Values, class Grade>
std::optional<ReportCell> LeadingCell(int column, const Values& c, const Grade& grade)
{
    // The grade comes as a callable because the records grade differently, by completed orders or
    // by the VIP flag, and it is run for column 2 only. An empty optional tells the caller to go
    // on with its own columns, which a blank cell could not.
    switch (column) {
    case 0: return RowNumber();
    case 1: return Day(c.lastUse);
    case 2: return grade();
    case 3: return c.name;
    case 4: return c.phone;
    case 5: return KindLabel(c.kind);
    case 6: return Count(c.all);
    case 7: return Count(c.finished);
    case 8: return Count(c.cancelled);
    }
    return std::nullopt;
}

ReportCell GroupMark(const QString& group)
{
    // Only a customer without a group is marked; the name of a group has its own column.
    return group.isEmpty() ? "미지정" : "";
}

// The caller names Record and N is deduced from the customers, so Record must be constructible
// from SpreadCounts of that same N.
template <class Record, std::size_t N>
StatisticsRows SpreadRows(std::vector<SpreadCounts<N>> customers)
{
    StatisticsRows result;
    qint64 all = 0, finished = 0, cancelled = 0;
    std::array<qint64, N> sums{};
    result.rows.reserve(customers.size());
    for (SpreadCounts<N>& c : customers) {
        // The sums are taken before the customer is moved into its record below, since its values
        // can't be relied on after the move.
        for (std::size_t i = 0; i < N; ++i)
            sums[i] += c.At(i).count;
        all += c.all;
        finished += c.finished;
        cancelled += c.cancelled;
        result.rows.push_back(std::make_shared<Record>(std::move(c)));
    }
    // Nine leading cells put the first count at column 9, as in the rows. The totals are made even
    // for no customers: the counts are then 0, and so are the shares, because Percent returns 0
    // for a whole of 0.
    std::vector<ReportCell> totals{ReportCell(), "합계", "", "", "", "", Count(all), Count(finished), Count(cancelled)};
    for (const qint64 sum : sums) {
        totals.push_back(Count(sum));
        // Worked out from the sums rather than averaged over the rows' own percentages: a sum of
        // 30 out of 120 gives 25.
        totals.push_back(Share(Percent(sum, all)));
    }
    result.totals.push_back(std::make_shared<CRecordSpreadTotals>(std::move(totals)));
    return result;
}

} // namespace

QString CountGrade(int finished)
{
    // The limits are tested from the lowest up, so each test needs only its upper end: 50 fails
    // the test against 10 and passes the one against 50. A negative count is graded like 0.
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
    // The second position allows for the dash already put in: 20240305 becomes 2024-0305, then
    // 2024-03-05. A number that doesn't have eight digits is returned without dashes.
    return text.size() == 8 ? text.insert(4, '-').insert(7, '-') : text;
}

int Percent(qint64 part, qint64 whole)
{
    // Multiplying first keeps the whole per cents that integer division would lose: 1 of 3 is 100
    // / 3 = 33, where 1 / 3 would already be 0. Dropped fractions mean that shares may add up to
    // less than 100. A negative part or whole gives 0.
    return whole > 0 && part > 0 ? static_cast<int>(part * 100 / whole) : 0;
}

void SpreadMetrics(const DrawnCell& drawn, ItemMetrics& metrics)
{
    // The standard metrics come first so that the tint below replaces their background; columns 0
    // to 8 keep the standard one.
    RowMetricsStandard(drawn, metrics);
    // Counts and shares alternate from the tenth column on: counts on pale yellow, shares on pale cyan.
    if (drawn.column > 8)
        metrics.background = Bgr(drawn.column % 2 == 1 ? 0xEBFFFF : 0xFFFFEB);
}

ReportCell CRecordCounts::Cell(int column) const
{
    const CustomerCounts& c = m_values;
    // 문자거부고객 grades by completed orders; the other two modes show the VIP flag.
    const auto grade = [&] { return m_mode == CustomerMode::SmsRefusers ? CountGrade(c.finished) : VipGrade(c.vip); };
    if (std::optional<ReportCell> cell = LeadingCell(column, c, grade))
        return *std::move(cell);
    if (column == 9)
        return c.smsRefused == 1 ? "거부" : "";
    // 이용건수 has 좌표 and 구 before the customer's other columns, both empty.
    const int first = m_mode == CustomerMode::UseCount ? 12 : 10;
    // 그룹명 is case 6, so it stands at column 16, or at 18 for 이용건수. There columns 10 and 11 give -2
    // and -1, which match no case and stay empty, as do 비고 and 우편 at 9 and 10.
    switch (column - first) {
    case 0: return c.usualPlace;
    case 1: return c.details;
    case 2: return c.firstUse;
    case 3: return "-";
    case 4: return "0";
    case 5: return GroupMark(c.groupName);
    case 6: return c.groupName;
    case 7: return c.dong;
    case 8: return c.memo;
    case 11: return c.address;
    }
    return {};
}

ReportCell CRecordsuccessCnt::Cell(int column) const
{
    // These rows have one count instead of three, so the columns part from LeadingCell's after the
    // sixth. Columns 8 and 9, 구 and 영업, stay empty.
    const FinishedCount& c = m_values;
    switch (column) {
    case 0: return RowNumber();
    case 1: return Day(c.lastUse);
    case 2: return VipGrade(c.vip);
    case 3: return c.name;
    case 4: return c.phone;
    case 5: return KindLabel(c.kind);
    case 6: return Count(c.finished);
    case 7: return c.usualPlace;
    case 10: return GroupMark(c.groupName);
    case 11: return c.groupName;
    }
    return {};
}

template <std::size_t N>
ReportCell CRecordSpreadCounts<N>::Cell(int column) const
{
    const SpreadCounts<N>& c = this->m_values;
    if (std::optional<ReportCell> cell = LeadingCell(column, c, [&] { return CountGrade(c.finished); }))
        return *std::move(cell);
    // Each slot takes two columns, count then share: column 12 gives i = 3, which is odd, so it
    // shows the share of slot 1.
    const auto i = static_cast<std::size_t>(column - 9);
    if (column < 9 || i >= 2 * N)
        return {};
    return i % 2 == 0 ? Count(c.At(i / 2).count) : Share(c.At(i / 2).percent);
}
// Cell is defined in this source file only, so each size used elsewhere has to be instantiated
// here; a new N needs its own line.
template class CRecordSpreadCounts<kWeekdays>;
template class CRecordSpreadCounts<kHourBands>;

StatisticsRows CountRows(CustomerMode mode, std::vector<CustomerCounts> customers)
{
    StatisticsRows result;
    result.rows.reserve(customers.size());
    for (CustomerCounts& customer : customers) {
        switch (mode) {
        case CustomerMode::SmsRefusers:
            result.rows.push_back(std::make_shared<CRecordCNSmsCustomer>(std::move(customer)));
            break;
        case CustomerMode::Levels:
            result.rows.push_back(std::make_shared<CRecordCustomerLevel>(std::move(customer)));
            break;
        default: result.rows.push_back(std::make_shared<CRecordUseCnt>(std::move(customer)));
        }
    }
    return result;
}

StatisticsRows FinishedRows(std::vector<FinishedCount> customers)
{
    StatisticsRows result;
    result.rows.reserve(customers.size());
    for (FinishedCount& c : customers)
        result.rows.push_back(std::make_shared<CRecordsuccessCnt>(std::move(c)));
    return result;
}

StatisticsRows WeekdayRows(std::vector<WeekdayCounts> customers)
{
    return SpreadRows<CRecordReportWeekCnt>(std::move(customers));
}

StatisticsRows HourRows(std::vector<HourCounts> customers)
{
    return SpreadRows<CRecordReportHourlyCnt>(std::move(customers));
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
    // Without any orders there is no totals row, unlike the spread tabs. The rate is taken over
    // the whole period: 30 calls of 100 and 10 of 300 give 40 of 400, 10%, not the mean of the
    // daily rates.
    if (all != 0)
        result.totals.push_back(std::make_shared<CRecordNewCustomerPer>(std::vector<ReportCell>{
            "", "합 계", Count(all), Count(finished), Count(cancelled), Count(calls), Share(Percent(calls, all))}));
    return result;
}

StatisticsRows TrendRows(CustomerMode mode, std::vector<UseTrend> customers)
{
    StatisticsRows result;
    result.rows.reserve(customers.size());
    for (UseTrend& c : customers) {
        // Any mode but UseTrend gets the stopped customers' rows, which leave columns 11 and 12
        // empty.
        if (mode == CustomerMode::UseTrend)
            result.rows.push_back(std::make_shared<CRecordUsePM>(std::move(c)));
        else
            result.rows.push_back(std::make_shared<CRecordUseStop>(std::move(c)));
    }
    return result;
}

ReportCell CRecordUseTrend::Cell(int column) const
{
    const UseTrend& c = m_values;
    if (std::optional<ReportCell> cell = LeadingCell(column, c, [&] { return VipGrade(c.vip); }))
        return *std::move(cell);
    switch (column) {
    case 9: return c.firstUse;
    case 10: return c.lastSms;
    case 11: return m_bWithCounts ? Count(c.before) : ReportCell();
    case 12: return m_bWithCounts ? Count(c.after) : ReportCell();
    }
    return {};
}

StatisticsRows SearchStatistics(CustomerMode mode, const StatisticsFilters& f)
{
    // A load without a value becomes an empty container of the same type, so the builders need no
    // failure case, and a failed search looks the same here as one that found nothing.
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
    // The customer list itself is not searched here, so its mode falls through to the empty
    // result.
    case CustomerMode::Customers: break;
    }
    return {};
}
