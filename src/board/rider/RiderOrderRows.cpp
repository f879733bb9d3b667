/*
 * Turns orders and cash movements into the text rows of the rider window's three lists, and
 * defines the columns of each. A row's cells match its list's columns by position, so the two must
 * change together. Both kinds of order row share the helpers for the first two cells, take the
 * current time for the state icon, and keep their order after the cells are built.
 */
#include "board/rider/RiderOrderRows.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/Theme.h"
#include "orders/history/OrderRowTexts.h"
#include "platform/Format.h"

namespace {

QString LongTime(const QDateTime& time)
{
    // An unset time becomes an empty text, so a tooltip shows its label with nothing after it.
    return time.isValid() ? time.toString("yy-MM-dd HH:mm:ss") : QString();
}

ReportCell FirstCell(const CObjOrder& order, const QDateTime& now)
{
    // The icon depends on the time passed in as well as on the order, so it is fixed when the row
    // is built and changes only with a new row.
    return ReportCell(order.m_dtOrder.toString("MM-dd HH:mm:ss"))
        .WithIcon(Theme::OrderStateIcon(OrderStateImage(order, now, kRiderWindowInquiryImage)));
}

// Fills the column headed 배차 in both order lists; the value comes from m_dtProgress and is tied to
// the Driving state.
QString ProgressTime(const CObjOrder& order)
{
    return TimeFromState(order, order.m_dtProgress, OrderState::Driving);
}

} // namespace

std::vector<ReportColumn> RiderWindowOrderColumns()
{
    return {{"접수시간", 135},
            {"배차", 50},
            {"출발정보", 120},
            {"도착정보", 75},
            {"적요", 200},
            {"접수회사", 90},
            {"고객명", 80},
            {"금액", 55, Qt::AlignRight},
            {"입금", 55, Qt::AlignRight},
            {"접수자", 80},
            {"지역", 50},
            {"접수", 50},
            {"종료", 50}};
}

std::vector<ReportColumn> CustomerOrderColumns()
{
    return {{"접수시간", 135},
            {"배차", 50},
            {"출발정보", 120},
            {"도착정보", 75},
            {"적요", 200},
            {"기사", 80},
            {"금액", 55, Qt::AlignRight},
            {"입금", 55, Qt::AlignRight},
            {"접수자", 80},
            {"지역", 50}};
}

std::vector<ReportColumn> CashStatementColumns()
{
    return {{"입금일시", 150, Qt::AlignCenter},
            {"처리자", 75, Qt::AlignRight},
            {"금액", 60, Qt::AlignRight},
            {"메모", 300}};
}

// Needs a non-null order, since the cells dereference it. The base class is built before m_order,
// so every cell is read before the pointer is moved away. In the tooltip the progress time stays
// blank below Driving and the finish time below Finished, even if the order holds a value. The
// customer's name is blank unless the order may be seen in full.
CReportRecordSelectROrder::CReportRecordSelectROrder(OrderPtr order, const QDateTime& now)
    : ReportRecord{FirstCell(*order, now)
                       .WithToolTip(
                           Format("접수시간: %s\n진행시간: %s\n종료시간: %s", LongTime(order->m_dtReceive),
                                  order->m_nState >= OrderState::Driving ? LongTime(order->m_dtProgress) : QString(),
                                  order->m_nState >= OrderState::Finished ? LongTime(order->m_dtFinish) : QString())),
                   ReportCell(ProgressTime(*order))
                       .WithToolTip(theApp.Doc().GroupCompanyTexts().value(order->m_nCompanyID)),
                   order->Start(),
                   order->Destination(),
                   order->Remarks(),
                   CompanyName(order->m_nCompanyID),
                   IsOrderVisibleInFull(*order) ? order->CustomerName() : QString(),
                   FormatMoney(order->Fare()),
                   FormatMoney(order->Fee()),
                   order->Receptionist(),
                   theApp.Doc().GetLocateName(order->RegionCode()),
                   TimeFromState(*order, order->m_dtReceive, OrderState::Received),
                   TimeFromState(*order, order->m_dtFinish, OrderState::Finished)},
      m_order(std::move(order))
{
}

// The same order of construction as in the rider's list, but with the rider in place of the
// company and without the customer, who is the same for the whole list. An order whose rider id is
// 0 gets an empty tooltip instead of a rider's card.
CReportRecordSelectRCList::CReportRecordSelectRCList(OrderPtr order, const QDateTime& now)
    : ReportRecord{FirstCell(*order, now),
                   ReportCell(ProgressTime(*order))
                       .WithToolTip(order->m_nRiderID > 0 ? RiderCard(order->m_nRiderNumber, order->m_strRiderName,
                                                                      order->m_nRiderCompanyID, order->m_strRiderPda,
                                                                      order->m_strRiderPhone)
                                                          : QString()),
                   order->Start(),
                   order->Destination(),
                   order->Remarks(),
                   RiderLabel(order->m_nRiderID, order->m_nRiderNumber, order->m_nRiderCompanyID),
                   FormatMoney(order->Fare()),
                   FormatMoney(order->Fee()),
                   order->Receptionist(),
                   theApp.Doc().GetLocateName(order->RegionCode())},
      m_order(std::move(order))
{
}

CReportRiderTongjangSimple::CReportRiderTongjangSimple(const CashMovement& movement)
    : ReportRecord{movement.time.toString("yyyy/MM/dd HH:mm"), movement.worker, FormatMoney(movement.amount),
                   movement.memo}
{
}
