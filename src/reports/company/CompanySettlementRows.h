#pragma once

#include "core/model/ObjOrder.h"
#include "kit/lists/ReportRecord.h"
#include "reports/company/CompanySettlementQueries.h"

#include <QDateTime>

// The rows of company settlement's lists. A total row is made as one and says so by its flag, never by its key or
// its text: a result row whose company or rider is 0 is drawn as any other.

/// The columns of 접수 내역 조회, in the order they are declared.
namespace OrderSearchColumn {

enum : int {
    Number,
    State,
    Share,
    CallOption,
    Company,
    MainNumber,
    Rider,
    Payment,
    Fare,
    Deposit,
    CallCount,
    Phone,
    CustomerName,
    Start,
    Destination,
    Remarks,
    Receptionist,
    CallKind,
    RiderPay,
    Date,
    ReserveTime,
    ReceiveTime,
    DispatchTime,
    DriveTime,
    FinishTime,
    CallCentre,
    CallBranch,
    CancelReason,
    CustomerMemo,
    Points,
    CardFee,
};
inline constexpr int kCount = 31;

} // namespace OrderSearchColumn

/// The order as the shared order commands and rules take it, from the row's own values: the orders of a past period
/// are not in the document.
OrderPtr SettlementOrderAsOrder(const SettlementOrder& order);
/// "4:종료(23:10)", with the time of that state; 대기, 재접 and 부과 with the time they came to it.
QString SettlementStateText(const SettlementOrder& order);

/// One order of 접수 내역 조회. It keeps the order's values and builds its cells when the list asks for them.
class CRecordOrderSearchList : public ReportRecord
{
public:
    /// `searchedCompanyId` is the company that the search named; `now` dates the waiting minutes of the picture.
    CRecordOrderSearchList(SettlementOrder order, int searchedCompanyId, const QDateTime& now);

    ReportCell Cell(int column) const override;
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;
    qint64 Key() const override { return m_order.orderId; }

    const SettlementOrder& Order() const { return m_order; }
    /// The board's picture of the state, as it stood when the list was filled.
    int IconIndex() const;
    int PaletteIndex() const { return m_nPaletteIndex; }
    /// "%d-%s" for a rider of the searched company, with his company's name for another's; empty without a rider.
    QString RiderText() const;

private:
    SettlementOrder m_order;
    int m_nSearchedCompanyID;
    QDateTime m_dtFilled;
    int m_nPaletteIndex;
};

/// A company's day of 일자별 콜비 내역, or the list's total.
class CallMoneyDailyReport : public RecordOf<CompanyCallMoneyDay>
{
public:
    explicit CallMoneyDailyReport(const CompanyCallMoneyDay& day, bool isTotal = false);

    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;
    bool IsTotal() const { return m_bTotal; }

    /// The total of the days: 전일잔액 0 and every other value summed.
    static CompanyCallMoneyDay TotalOf(const std::vector<CompanyCallMoneyDay>& days);

private:
    bool m_bTotal;
};

/// A rider of 기사건수 조회, or the list's total.
class CReportRecordCaba : public RecordOf<RiderCallCount>
{
public:
    explicit CReportRecordCaba(const RiderCallCount& rider, bool isTotal = false);

    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;
    bool IsTotal() const { return m_bTotal; }

    static RiderCallCount TotalOf(const std::vector<RiderCallCount>& riders);

private:
    bool m_bTotal;
};
