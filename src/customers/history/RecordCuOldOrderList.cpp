/*
 * Turns a past order into a row of ten cells and colours it. The texts and the icon are worked out
 * once, when the row is built, while colours and bold are decided for each cell as it is drawn.
 * The constructor's cells, `Columns` and the `Column` values all rely on the same order, so a
 * column that moves must move in all three.
 */
#include "customers/history/RecordCuOldOrderList.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/Labels.h"
#include "core/document/DriverDoc.h"
#include "kit/Theme.h"
#include "platform/Clock.h"

namespace {

// Positions in the row, from 0. The receiver and the region come after these and have no name
// here, as no drawing rule asks for them.
enum Column { Time, Rider, Start, Remarks, Destination, Payment, Fare, Fee };

constexpr int kCancelled = 5;
/// The list's strip holds 40 pictures: an index past it, as an inquiry's, shows none.
constexpr int kLastIcon = 39;

QIcon PastOrderIcon(int index)
{
    return index < 0 || index > kLastIcon ? QIcon() : Theme::OrderStateIcon(index);
}

ReportCell RiderCell(const CuOldOrder& order)
{
    if (order.riderId <= 0)
        return {};
    const auto company = theApp.Doc().FindCompany(order.riderCompanyId);
    QString text;
    // A rider of the user's own company shows his number alone, such as "12"; another's adds the
    // company, "12-" and its name. A company that is not found gives "(이름없음)" and the number
    // padded with blanks to four places.
    if (order.riderCompanyId == theApp.m_nCompanyID)
        text = QString::number(order.riderNumber);
    else if (company)
        text = QString("%1-%2").arg(order.riderNumber).arg(company->m_strName);
    else
        text = QString("(이름없음)%1").arg(order.riderNumber, 4);
    return ReportCell(text).WithToolTip(
        QString("소 속 사:%1\n기사번호:%2\n기 사 명:%3\nPDA번호:%4\n전화번호:%5")
            .arg(company ? company->m_strName : QString())
            .arg(order.riderNumber)
            .arg(order.riderName, FormatPhone(order.riderTerminal), FormatPhone(order.riderPhone)));
}

} // namespace

int PastOrderIconIndex(const CuOldOrder& order, const QDateTime& now)
{
    switch (order.state) {
    case 0: return 31;
    // Whole minutes, cut down: 150 seconds give 2. A time still ahead of `now` gives 0, and 45
    // minutes stay at 30, so the waiting icons never run into those of the other states.
    case 1: return int(std::clamp<qint64>(order.receivedAt.secsTo(now) / 60, 0, 30));
    // Charge kinds 0 and 1 give 38 and 39, the last pictures of the strip; 2 would give 40, which
    // `PastOrderIcon` shows as none.
    case 8: return 38 + order.chargeKind;
    case 9: return 40;
    default: return 30 + order.state;
    }
}

// The waiting time is taken against the clock at this moment, so the icon of a received order does
// not age until the list is filled again. The money cells carry the plain number beside the
// formatted text.
CRecordCuOldOrderList::CRecordCuOldOrderList(const CuOldOrder& order)
    : RecordOf(order, {ReportCell(order.orderedAt.toString("MM-dd HH:mm"))
                           .WithIcon(PastOrderIcon(PastOrderIconIndex(order, Clock::Now()))),
                       RiderCell(order), order.start, order.state == kCancelled ? order.cancelReason : order.remarks,
                       order.destination, g_strPayKind[order.payKind], ReportCell(FormatMoney(order.fare), order.fare),
                       ReportCell(FormatMoney(order.fee), order.fee), order.receiver,
                       theApp.Doc().GetLocateName(order.regionCode)})
{
}

std::vector<ReportColumn> CRecordCuOldOrderList::Columns()
{
    return {{"일시", 90},
            {"기사", 80, Qt::AlignCenter},
            {"출발정보", 100},
            {"적요", 120},
            {"도착정보", 80},
            {"지불방법", 80},
            {"금액", 60, Qt::AlignRight},
            {"수수료", 50, Qt::AlignRight},
            {"접수자", 80},
            {"지역", 80}};
}

// The rules run in order and a later one overwrites an earlier one. Colours are written blue
// first, so 0x0000FF is red and 0xFF0000 is blue.
void CRecordCuOldOrderList::GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
{
    const CuOldOrder& order = Value();
    metrics.background = theApp.StateColour(static_cast<OrderState>(order.state));
    if (drawn.cell.text.contains("Undeliverable"))
        metrics.text = Bgr(0x0000FF);
    if (drawn.column == Destination) {
        if (order.payKind == 1)
            metrics.text = Bgr(0x0000FF);
        else if (order.payKind == 2)
            metrics.text = Bgr(0xFF0000);
        else if (order.payKind == 3)
            metrics.text = Bgr(0x00FF00);
    }
    // Payment kind 1 stands out in its own column as well as in the destination's, and a fee below
    // 0 is marked whatever the payment kind.
    if ((drawn.column == Payment && order.payKind == 1) || (drawn.column == Fee && order.fee < 0)) {
        metrics.text = Bgr(0x0000FF);
        metrics.bold = true;
    }
}
