#pragma once

#include "kit/lists/ReportColumn.h"
#include "kit/lists/ReportRecord.h"
#include "reports/rider/RiderSettlementQueries.h"

#include <QDateTime>

// The rows of the rider settlement view. Amounts and counts sort by value; a list's totals are rows of their own,
// fixed above the data (`ReportList::SetTotals`), so no text marks them.

/// The pictures of the rows' first cells: a report's data row, its total, and a rider of the finder.
enum class RiderRowIcon { Data = 0, Total = 1, Rider = 2 };
QIcon RiderRowImage(RiderRowIcon icon);

/// One rider of the finder; the view's searches read his id back.
class CRecordReportRiderFind : public RecordOf<SettledRider>
{
public:
    explicit CRecordReportRiderFind(const SettledRider& rider);
    qint64 Key() const override { return Value().riderId; }
};
std::vector<ReportColumn> RiderFinderColumns();

/// One of the rider's orders. `companyId` is the company chosen in the view, whose riders show by number alone.
class CRecordRiderRefreshList : public RecordOf<CObjOrder>
{
public:
    CRecordRiderRefreshList(const CObjOrder& order, const QDateTime& now, int companyId);
    qint64 Key() const override { return Value().m_nOrderID; }
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;
};
std::vector<ReportColumn> RiderOrderColumns();
/// 1:접수(21:40), with the time of the state; 대기, 재접 and 부과 by their own labels.
QString RiderOrderStateLabel(const CObjOrder& order);

class CRecordReportRiderReport : public RecordOf<RiderSalesDay>
{
public:
    explicit CRecordReportRiderReport(const RiderSalesDay& day);
};
std::vector<ReportColumn> RiderSalesColumns();
RecordPtr RiderSalesTotal(const std::vector<RiderSalesDay>& days);

class CRecordReportRiderTongjang : public RecordOf<RiderStatementRow>
{
public:
    explicit CRecordReportRiderTongjang(const RiderStatementRow& row);
    qint64 Key() const override { return Value().id; }
};
std::vector<ReportColumn> RiderLedgerColumns();
RecordPtr RiderLedgerTotal(const std::vector<RiderStatementRow>& rows);

class CRecordReportRiderBalanceAccounts : public RecordOf<RiderBalanceDay>
{
public:
    explicit CRecordReportRiderBalanceAccounts(const RiderBalanceDay& day);
};
std::vector<ReportColumn> RiderBalanceColumns();

class CRecordReportRiderCntReport : public RecordOf<RiderPeriodCount>
{
public:
    explicit CRecordReportRiderCntReport(const RiderPeriodCount& rider);
    qint64 Key() const override { return Value().riderId; }
};
std::vector<ReportColumn> RiderCountColumns();

class CRecordReportRiderDailyDetailLog : public RecordOf<RiderLedgerDetail>
{
public:
    explicit CRecordReportRiderDailyDetailLog(const RiderLedgerDetail& row);
};
std::vector<ReportColumn> RiderDetailColumns();
/// The rows, what came in, what went out and the two together, each with the sign that its rows show.
RecordPtr RiderDetailTotal(const std::vector<RiderLedgerDetail>& rows);

class CRecordCoronaReport : public RecordOf<RiderMonth>
{
public:
    explicit CRecordCoronaReport(const RiderMonth& month);
};
std::vector<ReportColumn> RiderMonthColumns();
RecordPtr RiderMonthTotal(const std::vector<RiderMonth>& months);
