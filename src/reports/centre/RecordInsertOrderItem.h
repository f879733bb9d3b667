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

/// One order of the centre settlement, pictured and coloured by the board's rules.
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
