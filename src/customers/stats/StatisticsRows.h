#pragma once

#include "customers/stats/StatisticsQueries.h"
#include "customers/view/CustomerModes.h"
#include "kit/lists/ReportRecord.h"

/// The grade that a number of completed orders earns: 0 신규, 1-10 일반, 11-50 실버, 51-100 골드, more VIP.
QString CountGrade(int finished);
/// "VIP" for a VIP, else "일반".
QString VipGrade(bool vip);
/// A yyyymmdd day as yyyy-mm-dd; 0 as nothing.
QString DayText(int day);
/// `part` in per cent of `whole`, the fraction dropped; 0 for nothing of nothing.
int Percent(qint64 part, qint64 whole);

/// A row of a statistics tab: its cells, and the customer that the screen's commands act on (0 for a totals row or a
/// day of the new-customer rate).
class CRecordCustomerStats : public ReportRecord
{
public:
    CRecordCustomerStats(int customerId, QString phone, std::vector<ReportCell> cells)
        : ReportRecord(std::move(cells)), m_nCustomerID(customerId), m_strPhone(std::move(phone))
    {
    }

    int CustomerId() const { return m_nCustomerID; }
    const QString& Phone() const { return m_strPhone; }
    qint64 Key() const override { return m_nCustomerID; }

private:
    int m_nCustomerID;
    QString m_strPhone;
};

/// A row of a tab that may list most of a big company's customers: it keeps the customer's values and makes a
/// cell's text only when it is asked for.
template <class Values>
class CRecordKeptValues : public CRecordCustomerStats
{
public:
    explicit CRecordKeptValues(Values values)
        : CRecordCustomerStats(values.customerId, values.phone, {}), m_values(std::move(values))
    {
    }

protected:
    Values m_values;
};

/// The counts tabs' rows: 문자거부고객, 고객등급 and 이용건수.
class CRecordCounts : public CRecordKeptValues<CustomerCounts>
{
public:
    CRecordCounts(CustomerCounts counts, CustomerMode mode) : CRecordKeptValues(std::move(counts)), m_mode(mode) {}
    ReportCell Cell(int column) const override;

private:
    CustomerMode m_mode;
};

/// Counts and shares tinted apart, from the tenth column on.
void SpreadMetrics(const DrawnCell& drawn, ItemMetrics& metrics);

/// The weekday and hour tabs' rows, whose count and share columns are tinted apart.
template <std::size_t N>
class CRecordSpreadCounts : public CRecordKeptValues<SpreadCounts<N>>
{
public:
    using CRecordKeptValues<SpreadCounts<N>>::CRecordKeptValues;
    ReportCell Cell(int column) const override;
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override { SpreadMetrics(drawn, metrics); }
};

/// The weekday and hour tabs' totals, tinted as their rows.
class CRecordSpreadTotals final : public CRecordCustomerStats
{
public:
    explicit CRecordSpreadTotals(std::vector<ReportCell> cells) : CRecordCustomerStats(0, QString(), std::move(cells))
    {
    }
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override { SpreadMetrics(drawn, metrics); }
};

/// The trend and the stopped customers.
class CRecordUseTrend : public CRecordKeptValues<UseTrend>
{
public:
    CRecordUseTrend(UseTrend trend, bool withCounts) : CRecordKeptValues(std::move(trend)), m_bWithCounts(withCounts) {}
    ReportCell Cell(int column) const override;

private:
    bool m_bWithCounts;
};

/// Each tab's own row, so that what acts on a row can tell the tabs apart by its type.
class CRecordCNSmsCustomer final : public CRecordCounts
{
public:
    explicit CRecordCNSmsCustomer(CustomerCounts counts) : CRecordCounts(std::move(counts), CustomerMode::SmsRefusers)
    {
    }
};
class CRecordCustomerLevel final : public CRecordCounts
{
public:
    explicit CRecordCustomerLevel(CustomerCounts counts) : CRecordCounts(std::move(counts), CustomerMode::Levels) {}
};
class CRecordUseCnt final : public CRecordCounts
{
public:
    explicit CRecordUseCnt(CustomerCounts counts) : CRecordCounts(std::move(counts), CustomerMode::UseCount) {}
};
/// The completed orders.
class CRecordsuccessCnt final : public CRecordKeptValues<FinishedCount>
{
public:
    using CRecordKeptValues::CRecordKeptValues;
    ReportCell Cell(int column) const override;
};
/// A day of the new-customer rate, or its totals: it names no customer.
class CRecordNewCustomerPer final : public CRecordCustomerStats
{
public:
    explicit CRecordNewCustomerPer(std::vector<ReportCell> cells) : CRecordCustomerStats(0, QString(), std::move(cells))
    {
    }
};
class CRecordReportWeekCnt final : public CRecordSpreadCounts<kWeekdays>
{
public:
    using CRecordSpreadCounts::CRecordSpreadCounts;
};
class CRecordReportHourlyCnt final : public CRecordSpreadCounts<kHourBands>
{
public:
    using CRecordSpreadCounts::CRecordSpreadCounts;
};
/// The trend, which shows the counts before and after the reference day.
class CRecordUsePM final : public CRecordUseTrend
{
public:
    explicit CRecordUsePM(UseTrend trend) : CRecordUseTrend(std::move(trend), true) {}
};
/// The stopped customers, whose counts after the reference day are nothing by definition.
class CRecordUseStop final : public CRecordUseTrend
{
public:
    explicit CRecordUseStop(UseTrend trend) : CRecordUseTrend(std::move(trend), false) {}
};

/// The rows of a search, and the totals that stay above them.
struct StatisticsRows
{
    std::vector<RecordPtr> rows;
    std::vector<RecordPtr> totals;
};

StatisticsRows CountRows(CustomerMode mode, std::vector<CustomerCounts> customers);
StatisticsRows FinishedRows(std::vector<FinishedCount> customers);
StatisticsRows WeekdayRows(std::vector<WeekdayCounts> customers);
StatisticsRows HourRows(std::vector<HourCounts> customers);
StatisticsRows NewCustomerRows(const std::vector<NewCustomerDay>& days);
StatisticsRows TrendRows(CustomerMode mode, std::vector<UseTrend> customers);

/// Runs the search of one of the statistics tabs. A failed call, which has been reported, gives no rows, but the
/// weekday and hour tabs still their totals.
StatisticsRows SearchStatistics(CustomerMode mode, const StatisticsFilters& filters);
