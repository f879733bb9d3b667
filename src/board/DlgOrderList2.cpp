/*
 * Lists one customer's orders between two days. The caller sets the customer, company and phone
 * before running the dialog; the first show searches, and the search button repeats it with the
 * dates then chosen. Each order becomes a record whose cells stand in the order of the columns set
 * in the constructor. From the list the operator can open a reception for the customer or export
 * the rows.
 */
#include "board/DlgOrderList2.h"

#include "board/RecordRefreshList.h"
#include "controls/excel/ExportGate.h"
#include "controls/lists/ReportItems.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/Theme.h"
#include "platform/Clock.h"
#include "platform/Format.h"

namespace {

constexpr int kSearchedDays = 90;
/// The list's strip ends before the question mark.
constexpr int kLastListIcon = 39;
// Counted from 0 in the SetColumns call below, where 금액 comes fifth; moving that column means
// changing this number too.
constexpr int kFareColumn = 4;

// An index outside 0 to 39 gives an empty icon, so callers may pass on whatever they worked out.
QIcon ListIcon(int index)
{
    return index < 0 || index > kLastListIcon ? QIcon() : Theme::OrderStateIcon(index);
}

} // namespace

int CustomerOrderIconIndex(const CustomerOrder& order, const QDateTime& now)
{
    switch (static_cast<OrderState>(order.state)) {
    case OrderState::Reserved: return 31;
    // Whole minutes waited, capped at 30: 750 seconds give 12 and 45 minutes give 30. A reception
    // 2 minutes ahead of the clock gives -2, for which ListIcon has no image.
    case OrderState::Received: return static_cast<int>(std::min<qint64>(order.receivedAt.secsTo(now) / 60, 30));
    // Kind 1 gives 39, the last image of the list; kind 2 gives 40, which ListIcon leaves empty.
    case OrderState::Charged: return 38 + order.chargeKind;
    default: return 30 + order.state;
    }
}

QString CustomerOrderRiderText(const CustomerOrder& order)
{
    if (order.riderId < 1)
        return {};
    if (order.riderCompanyId == theApp.m_nCompanyID)
        return QString::number(order.riderNumber);
    // With rider number 12, the own company shows "12", a known other company "12-" and its name,
    // and an unknown one the number padded to four places.
    if (const auto company = theApp.Doc().FindCompany(order.riderCompanyId))
        return Format("%d-%s", order.riderNumber, company->m_strName);
    return Format("(이름없음)%4d", order.riderNumber);
}

// A cancelled order shows its cancel reason in the 적요 column in place of the remarks.
CRecordOrderList::CRecordOrderList(const CustomerOrder& o, const QDateTime& now)
    : ReportRecord{ReportCell(o.firstReceivedAt.toString("yy-MM-dd HH:mm"))
                       .WithIcon(ListIcon(CustomerOrderIconIndex(o, now))),
                   CustomerOrderRiderText(o),
                   o.start,
                   o.destination,
                   CMessageRecordItemCNumber(o.fare),
                   static_cast<OrderState>(o.state) == OrderState::Cancelled ? o.cancelReason : o.remarks,
                   o.receptionist,
                   FormatMoney(o.regionCode)},
      m_nOrderID(o.orderId)
{
}

CDlgOrderList2::CDlgOrderList2(QWidget* parent) : Dialog("접수내역 조회", parent)
{
    setSizeGripEnabled(true);
    SetBackground(Theme::kDialogBackground);
    m_startDate.SetValue(Clock::Now().addDays(-kSearchedDays).date());
    m_endDate.SetValue(Clock::Today());
    m_wndReport.SetFitToWidth(true);
    m_wndReport.SetColumns({{"일시", 100},
                            {"기사", 80},
                            {"출발정보", 120},
                            {"도착정보", 75},
                            {"금액", 55, Qt::AlignRight},
                            {"적요", 75},
                            {"접수자", 75},
                            {"지역", 0}});
    SetBody(
        Column{Row{"날자", m_startDate, "~", m_endDate, new Button("검색", [this] { Search(); }),
                   new Button("수정", [this] { OnEdit(); }), new Button("엑셀변환", [this] { OnExcel(); }), Stretch},
               Height(m_wndReport, 300)});
    resize(760, 360);
}

void CDlgOrderList2::showEvent(QShowEvent* event)
{
    Dialog::showEvent(event);
    if (!std::exchange(m_bSearched, true))
        Search();
}

void CDlgOrderList2::Search()
{
    // Cleared first, so a customer id of 0 or a failed query does not leave the lines of an
    // earlier search standing.
    m_wndReport.Clear();
    if (m_nCustomerID == 0)
        return;
    const auto orders =
        LoadCustomerOrders(m_nCustomerID, DateNumber(m_startDate.Value()), DateNumber(m_endDate.Value()));
    if (!orders)
        return;
    m_wndReport.Fill<CRecordOrderList>(*orders, Clock::Now());
}

void CDlgOrderList2::OnEdit()
{
    // Opens the reception as if the customer had just rung, with the phone and company that were
    // set before the dialog ran.
    IncomingCall call;
    call.caller = m_strPhone;
    call.companyId = m_nCompanyID;
    // The customer may share his number with a rider; the operator asked for a reception.
    call.noRiderCheck = true;
    Workspace::Current().OnIncomingCall(call);
}

void CDlgOrderList2::OnExcel()
{
    // The gate is asked first, with the number of rows; nothing is exported unless it agrees.
    if (PassExportGate(m_wndReport.RowCount(), "고객접수리스트", m_nCompanyID))
        ExportReportToExcel(m_wndReport, TextColumns::AllBut({kFareColumn}));
}
