/*
 * Turns an order into a row of the board. The row shares the order and reads its texts from it
 * whenever a cell is asked for, while the icon, colour index and scope are worked out in the
 * constructor and kept. SetWaitingAt and SetElapsedAt bring the kept, time-dependent values
 * forward, and the list has to be redrawn afterwards. The fill rule, Rebuilt or Widened, changes
 * how the rider, the dispatch time and the elapsed minutes are shown.
 */
#include "board/RecordRefreshList.h"

#include "core/App.h"
#include "core/Formatters.h"
#include "core/Labels.h"
#include "core/document/DriverDoc.h"
#include "kit/Theme.h"
#include "orders/history/OrderRowTexts.h"
#include "platform/Format.h"

namespace {

// On the board 39 already marks the black row, so 문의 has 40 here, unlike in the customer's order
// list.
constexpr int kInquiryIcon = 40;
/// A 부과 of the second kind stands out in black.
constexpr int kBlackRowIcon = 39;

QString Clock(const QDateTime& time)
{
    return time.toString("HH:mm");
}

/// -1, which paints nothing, for a state outside the company's table.
int ColourIndexOf(OrderState state)
{
    // A negative state turns into a huge unsigned number, so the one comparison below covers both
    // ends of the table.
    const auto position = static_cast<size_t>(state);
    return position < theApp.m_arrStateColour.size() ? theApp.m_arrStateColour[position] : -1;
}

// Relies on the numeric order of OrderState: renumbering the states changes which times and riders
// the board shows.
bool IsAtLeast(OrderState state, OrderState least)
{
    return static_cast<int>(state) >= static_cast<int>(least);
}

QString PaymentText(const CObjOrder& order)
{
    const QString label = g_strPayKind[order.m_nPayKind];
    if (order.m_strCardResult == kCardPaid)
        return label + "(결제)";
    if (order.m_strCardResult == kCardCancelled)
        return label + "(취소)";
    return label;
}

QString CallKindText(const CObjOrder& order)
{
    // 탁송 wins when an order is marked as both 탁송 and 픽업; with neither mark it counts as 대리.
    const char* suffix = order.m_nConsign ? "-탁송" : order.m_nPickup ? "-픽업" : "-대리";
    return GetCustomerKindLabel(static_cast<int>(order.CustomerKind())) + suffix;
}

} // namespace

int BoardIconIndex(const CObjOrder& order, const QDateTime& now)
{
    return OrderStateImage(order, now, kInquiryIcon);
}

// States without a time of their own, such as 취소, 재접 and 부과, show the finish time. A time that was
// never set formats as empty text, leaving just the label.
QString BoardStateText(const CObjOrder& order)
{
    switch (order.m_nState) {
    case OrderState::Reserved: return "1:예약 " + Clock(order.m_dtReserve);
    case OrderState::Received: return "2:접수 " + Clock(order.m_dtReceive);
    case OrderState::Dispatched: return "3:배차 " + Clock(order.m_dtDispatch);
    case OrderState::Driving: return "4:진행 " + Clock(order.m_dtProgress);
    case OrderState::Finished: return "5:종료 " + Clock(order.m_dtFinish);
    case OrderState::Cancelled: return "6:취소 " + Clock(order.m_dtFinish);
    case OrderState::Waiting: return "0:대기 " + Clock(order.m_dtFinish);
    case OrderState::Reordered: return "7:재접 " + Clock(order.m_dtFinish);
    case OrderState::Charged: return "8:부과 " + Clock(order.m_dtFinish);
    case OrderState::Inquiry: return "9:문의 " + Clock(order.m_dtReceive);
    }
    return {};
}

// Example: ordered 10:00, driving from 10:20, finished 11:15. Rebuilt gives 20 minutes whether the
// order is driving or finished; Widened gives 50 while driving at 10:50 and 75 once finished. A
// received order counts up to now under both rules. If either time is unset, secsTo returns 0 and
// so does this.
int ElapsedMinutes(const CObjOrder& order, FillRule rule, const QDateTime& now)
{
    const OrderState state = order.m_nState;
    QDateTime end;
    if (rule == FillRule::Rebuilt)
        end = state == OrderState::Received ? now : order.m_dtProgress;
    else if (state == OrderState::Received || state == OrderState::Dispatched || state == OrderState::Driving)
        end = now;
    else
        end = state == OrderState::Cancelled ? order.m_dtProgress : order.m_dtFinish;
    return static_cast<int>(order.m_dtOrder.secsTo(end) / 60);
}

// An invalid colour tells GetItemMetrics to leave the standard background; the -1 of ColourIndexOf
// ends up here.
QColor BoardRowColour(int colourIndex)
{
    // The last entry of the palette is no state's.
    if (colourIndex < 0 || colourIndex >= kOrderStateCount - 1)
        return {};
    return AppBase::m_arrPalette[static_cast<size_t>(colourIndex)];
}

int BoardIconIndex(OrderState state, const QDateTime& received, int chargeKind, const QDateTime& now)
{
    // A stand-alone order with just these fields filled lets callers without a CObjOrder share the
    // board's icon rule. The charge kind travels in m_nColumn20.
    CObjOrder pictured;
    pictured.m_nState = state;
    pictured.m_dtReceive = received;
    pictured.m_nColumn20 = chargeKind;
    return BoardIconIndex(pictured, now);
}

// Unlike ColourIndexOf, a state out of range gives 0, which BoardRowColour treats as a real
// palette entry and not as "no colour".
int PastOrderColourIndex(int state)
{
    if (state < 0 || state > static_cast<int>(OrderState::Reordered))
        return 0;
    return theApp.m_arrStateColour[static_cast<size_t>(state)];
}

// The order must not be null. The later initialisers read m_order because the parameter has been
// moved from, so m_order has to be declared before the members that use it.
CRecordRefreshList::CRecordRefreshList(OrderPtr order, FillRule rule, const QDateTime& now)
    : m_order(std::move(order)),
      m_nOrderID(m_order->m_nOrderID),
      m_rule(rule),
      m_elapsedRule(rule),
      m_nIconIndex(BoardIconIndex(*m_order, now)),
      m_nColourIndex(ColourIndexOf(m_order->m_nState)),
      m_bInScope(theApp.Doc().IsOrderInScope(*m_order)),
      m_dtElapsedAt(now)
{
}

void CRecordRefreshList::SetElapsedAt(const QDateTime& now)
{
    // From now on a widened row counts by the rebuilt rule: an order from 10:00 that has been
    // driving since 10:20 drops from 50 minutes at 10:50 to 20. m_rule stays, so the rider text
    // and dispatch time keep their form.
    m_elapsedRule = FillRule::Rebuilt;
    m_dtElapsedAt = now;
}

void CRecordRefreshList::SetWaitingAt(const QDateTime& now)
{
    // The icon depends on the time, so it is worked out again here; the scope stays as the
    // constructor found it.
    m_nIconIndex = BoardIconIndex(*m_order, now);
    m_nColourIndex = ColourIndexOf(m_order->m_nState);
}

QString CRecordRefreshList::RiderText() const
{
    const CObjOrder& o = *m_order;
    if (o.m_nRiderID <= 0 || !IsAtLeast(o.m_nState, OrderState::Dispatched))
        return {};
    // A widened row leaves out the company code: "12-name" where a rebuilt one shows the code,
    // then "-12-name".
    if (m_rule == FillRule::Widened)
        return Format("%d-%s", o.m_nRiderNumber, o.m_strRiderName);
    return Format("%s-%d-%s", FormatCompanyCode(o.m_nRiderCompanyID), o.m_nRiderNumber, o.m_strRiderName);
}

QString CRecordRefreshList::RiderCard(const CObjOrder& o)
{
    if (o.m_nRiderID <= 0 || !IsAtLeast(o.m_nState, OrderState::Dispatched))
        return {};
    const CDriverDoc& doc = theApp.Doc();
    const auto company = doc.FindCompany(o.m_nRiderCompanyID);
    // An unknown company, or a centre without a group name, leaves only the centre's line blank;
    // the rest of the card is still filled.
    const QString centre = company ? doc.InGroupNames().value(company->CentreId()) : QString();
    return Format("소속센타:%s\n기사번호:%d\n기 사 명:%s\nPDA번호:%s\n전화번호:%s\n복장:%s", centre, o.m_nRiderNumber,
                  o.m_strRiderName, FormatPhone(o.m_strRiderPda), FormatPhone(o.m_strRiderPhone),
                  GetDressLabel(o.m_nRiderDress));
}

ReportCell CRecordRefreshList::Cell(int column) const
{
    namespace C = BoardColumn;
    const CObjOrder& o = *m_order;
    const OrderState state = o.m_nState;
    // Blanks a customer detail when the order was out of this desk's scope at the time the row was
    // made.
    const auto inScope = [this](const QString& text) { return m_bInScope ? text : QString(); };
    switch (column) {
    case C::Number: return ReportCell(m_nOrderID).WithIcon(Theme::OrderStateIcon(m_nIconIndex));
    case C::State: return BoardStateText(o);
    case C::Share: return g_strShareScope[o.m_nShare];
    case C::CallOption: return g_strPlaceKind[o.CallOption()];
    case C::Company: {
        const auto company = theApp.Doc().FindCompany(o.m_nCompanyID);
        return company ? company->m_strName : QString("(외부)");
    }
    case C::MainNumber: {
        const auto company = theApp.Doc().FindCompany(o.m_nCompanyID);
        ReportCell cell(company ? FormatPhone(company->Phone()) : QString());
        // Only another company's order gets the tool tip; a company without a group text gives an
        // empty one.
        if (o.m_nCompanyID != theApp.m_nCompanyID)
            cell.toolTip = theApp.Doc().GroupCompanyTexts().value(o.m_nCompanyID);
        return cell;
    }
    case C::Rider: return ReportCell(RiderText()).WithToolTip(RiderCard(o));
    case C::Payment: return PaymentText(o);
    case C::Fare: return FormatMoney(o.Fare());
    case C::Deposit: return FormatMoney(o.Fee());
    case C::CallCount: return inScope(FormatMoney(o.CustomerCallCount()));
    case C::Phone: {
        ReportCell cell(inScope(FormatPhone(o.m_strPhone)));
        if (!o.m_strSafeNumber.isEmpty())
            cell.toolTip = "가상번호:" + FormatPhone(o.m_strSafeNumber);
        return cell;
    }
    case C::CustomerName: return inScope(o.CustomerName());
    case C::Start: return o.Start();
    case C::Destination: return inScope(o.Destination());
    case C::Remarks: return inScope(o.Remarks());
    case C::Receptionist: return o.Receptionist();
    case C::CallKind: return CallKindText(o);
    case C::Date: return o.m_dtOrder.toString("MM/dd");
    case C::ReserveTime: return state == OrderState::Reserved ? Clock(o.m_dtReserve) : QString();
    case C::ReceiveTime: return IsAtLeast(state, OrderState::Received) ? Clock(o.m_dtReceive) : QString();
    case C::DispatchTime:
        if (!IsAtLeast(state, OrderState::Dispatched))
            return {};
        // A rebuilt row leaves out a dispatch that the reception itself made.
        if (m_rule == FillRule::Rebuilt && o.m_dtDispatch == o.m_dtReceive)
            return {};
        return Clock(o.m_dtDispatch);
    case C::DriveTime: return IsAtLeast(state, OrderState::Driving) ? Clock(o.m_dtProgress) : QString();
    case C::FinishTime: return IsAtLeast(state, OrderState::Finished) ? Clock(o.m_dtFinish) : QString();
    case C::CallCentre: {
        const auto centre = theApp.Doc().FindCompany(o.TakenByCompanyId());
        if (!centre)
            return {};
        return ReportCell(centre->m_strName).WithToolTip("전화: " + centre->Phone());
    }
    case C::CancelReason: return o.CancelReason();
    case C::Distance:
        if (state != OrderState::Driving && state != OrderState::Finished)
            return {};
        // The stored distance is divided by 1000 and shown with two decimals: 12340 reads "12.34".
        return QString::number(o.m_nDistance / 1000.0, 'f', 2);
    case C::FirstReceived: return Clock(o.m_dtOrder);
    // Uses the moment kept in the row, not the clock, so the minutes stand still between calls of
    // SetElapsedAt.
    case C::Elapsed: return Format("%d분", ElapsedMinutes(o, m_elapsedRule, m_dtElapsedAt));
    case C::RiderKind: return o.RiderPaidWeekly() ? "주급제" : "코인";
    case C::DestinationDetail: return o.DestinationDetail();
    default: return {};
    }
}

void CRecordRefreshList::GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
{
    // The order matters, as later steps overwrite earlier ones: standard look, then the state's
    // colour, then the black row, which also turns the text white.
    RowMetricsStandard(drawn, metrics);
    if (const QColor colour = BoardRowColour(m_nColourIndex); colour.isValid())
        metrics.background = colour;
    if (m_nIconIndex == kBlackRowIcon) {
        metrics.background = Bgr(0x212121);
        metrics.text = Bgr(0xFFFFFF);
    }
}
