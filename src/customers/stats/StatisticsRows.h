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

/// The weekday and hour tabs' rows, whose count and share columns are tinted apart.
class CRecordSpreadCounts : public CRecordCustomerStats
{
public:
    using CRecordCustomerStats::CRecordCustomerStats;
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;
};

/// The trend and the stopped customers, which may list most of a big company's customers: the row keeps the
/// values and makes a cell's text only when it is asked for.
class CRecordUseTrend : public CRecordCustomerStats
{
public:
    CRecordUseTrend(UseTrend trend, bool withCounts)
        : CRecordCustomerStats(trend.customerId, trend.phone, {}), m_trend(std::move(trend)), m_bWithCounts(withCounts)
    {
    }
    ReportCell Cell(int column) const override;

private:
    UseTrend m_trend;
    bool m_bWithCounts;
};

/// Each tab's own row, so that what acts on a row can tell the tabs apart by its type.
class CRecordCNSmsCustomer final : public CRecordCustomerStats
{
public:
    using CRecordCustomerStats::CRecordCustomerStats;
};
class CRecordCustomerLevel final : public CRecordCustomerStats
{
public:
    using CRecordCustomerStats::CRecordCustomerStats;
};
class CRecordUseCnt final : public CRecordCustomerStats
{
public:
    using CRecordCustomerStats::CRecordCustomerStats;
};
class CRecordsuccessCnt final : public CRecordCustomerStats
{
public:
    using CRecordCustomerStats::CRecordCustomerStats;
};
/// A day of the new-customer rate, or its totals: it names no customer.
class CRecordNewCustomerPer final : public CRecordCustomerStats
{
public:
    explicit CRecordNewCustomerPer(std::vector<ReportCell> cells) : CRecordCustomerStats(0, QString(), std::move(cells))
    {
    }
};
class CRecordReportWeekCnt final : public CRecordSpreadCounts
{
public:
    using CRecordSpreadCounts::CRecordSpreadCounts;
};
class CRecordReportHourlyCnt final : public CRecordSpreadCounts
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

StatisticsRows CountRows(CustomerMode mode, const std::vector<CustomerCounts>& customers);
StatisticsRows FinishedRows(const std::vector<FinishedCount>& customers);
StatisticsRows WeekdayRows(const std::vector<WeekdayCounts>& customers);
StatisticsRows HourRows(const std::vector<HourCounts>& customers);
StatisticsRows NewCustomerRows(const std::vector<NewCustomerDay>& days);
StatisticsRows TrendRows(CustomerMode mode, const std::vector<UseTrend>& customers);

/// Runs the search of one of the statistics tabs. A failed call, which has been reported, gives no rows, but the
/// weekday and hour tabs still their totals.
StatisticsRows SearchStatistics(CustomerMode mode, const StatisticsFilters& filters);
