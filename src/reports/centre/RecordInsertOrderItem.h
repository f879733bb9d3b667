#pragma once

#include "kit/lists/ReportRecord.h"
#include "reports/centre/CentreSettlementQueries.h"

#include <QDateTime>

/// The centre settlement's columns, in the order they are declared.
namespace CentreColumn {
enum : int {
    Number,
    State,
    Place,
    Company,
    Rider,
    RiderCompany,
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
    Date,
    Reserved,
    Received,
    Dispatched,
    Driving,
    Finished,
};
inline constexpr int kCount = 22;
} // namespace CentreColumn

/// The picture of the 번호 cell, by the board's rule for the order's state.
int CentreOrderIcon(const CentreOrder& order, const QDateTime& now);
/// The palette entry of the signed-in company's colour for the order's state; 부과 and 문의 have none and take 0.
int CentreOrderColourIndex(int state);

/// One order of the centre settlement.
class CRecordInsertOrderItem : public RecordOf<CentreOrder>
{
public:
    CRecordInsertOrderItem(const CentreOrder& order, const QDateTime& now);

    ReportCell Cell(int column) const override;
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override;
    qint64 Key() const override { return Value().orderId; }

    int IconIndex() const { return m_nIconIndex; }
    int ColourIndex() const { return m_nColourIndex; }
    /// 재접 and 부과, which the list shows only while 재접포함 is ticked.
    bool IsReorder() const;

private:
    bool IsBusinessCall() const { return Value().callKind == "업소"; }

    int m_nIconIndex;
    int m_nColourIndex;
};
