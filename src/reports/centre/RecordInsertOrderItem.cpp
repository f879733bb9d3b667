#include "reports/centre/RecordInsertOrderItem.h"

#include "board/RecordRefreshList.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/model/ObjOrder.h"
#include "kit/Theme.h"
#include "platform/Format.h"

namespace {

constexpr QColor kBusinessCallBackground = Bgr(0xEBFFFF);
constexpr QColor kBusinessCallText = Bgr(0x0000FF);

ReportCell Number(qint64 value)
{
    return {QString::number(value), static_cast<double>(value)};
}

} // namespace

CRecordInsertOrderItem::CRecordInsertOrderItem(const CentreOrder& order, const QDateTime& now)
    : RecordOf(order, {}),
      m_nIconIndex(BoardIconIndex(static_cast<OrderState>(order.state),
                                  QDateTime::fromString(order.receivedAt, "yyyy-MM-dd HH:mm:ss"), order.chargeKind,
                                  now)),
      m_nColourIndex(PastOrderColourIndex(order.state))
{
}

bool CRecordInsertOrderItem::IsReorder() const
{
    const auto state = static_cast<OrderState>(Value().state);
    return state == OrderState::Reordered || state == OrderState::Charged;
}

ReportCell CRecordInsertOrderItem::Cell(int column) const
{
    namespace C = CentreColumn;
    const CentreOrder& o = Value();
    const bool hasRider = o.riderId != 0;
    switch (column) {
    case C::Number: return Number(o.orderId).WithIcon(Theme::OrderStateIcon(m_nIconIndex));
    case C::State: return o.stateText;
    case C::Place: return o.placeText;
    case C::Company: return o.company;
    case C::Rider: {
        ReportCell cell(hasRider ? QString::number(o.riderNumber) : QString("-"));
        if (o.riderId > 0)
            cell.toolTip = Format("기사번호: %d\n기사이름: %s\n전화번호: %s\n기사소속: %s", o.riderNumber, o.riderName,
                                  FormatPhone(o.riderPhone), o.riderCompany);
        return cell;
    }
    case C::RiderCompany: return hasRider ? o.riderCompany : QString("-");
    case C::Fare: return Number(o.fare);
    case C::Deposit: return Number(o.deposit);
    case C::CallCount: return Number(o.useCount);
    case C::Phone: return FormatPhone(o.phone);
    case C::CustomerName: return o.customerName;
    case C::Start: return o.start;
    case C::Destination: return o.destination;
    case C::Remarks: return o.remarks;
    case C::Receptionist: return o.receptionist;
    case C::CallKind: return o.callKind;
    case C::Date: return o.receivedAt;
    case C::Reserved: return o.reservedClock;
    case C::Received: return o.receivedClock;
    case C::Dispatched: return o.dispatchedClock;
    case C::Driving: return o.drivingClock;
    case C::Finished: return o.finishedClock;
    default: return {};
    }
}

void CRecordInsertOrderItem::GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
{
    RowMetricsStandard(drawn, metrics);
    if (const QColor colour = BoardRowColour(m_nColourIndex); colour.isValid())
        metrics.background = colour;
    if (static_cast<OrderState>(Value().state) == OrderState::Inquiry) {
        metrics.background = Bgr(0x212121);
        metrics.text = Bgr(0xFFFFFF);
    }
    if (drawn.column == CentreColumn::CallKind && IsBusinessCall()) {
        metrics.background = kBusinessCallBackground;
        metrics.text = kBusinessCallText;
    }
}
