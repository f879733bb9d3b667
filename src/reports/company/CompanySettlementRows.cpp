/*
 * Turns the loaded settlement structs into list rows: what each cell says, how it is coloured, and
 * what a total row adds up. The order row keeps its struct and makes a cell when asked, because a
 * search may list very many, while the two smaller reports set all their cells in the constructor.
 * Total rows take the same path as the others: TotalOf sums the structs into one more struct, and
 * the constructor's flag marks it. An order can also be converted into the shared order type,
 * which the commands on the list work with.
 */
#include "reports/company/CompanySettlementRows.h"

#include "board/RecordRefreshList.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/Labels.h"
#include "core/document/DriverDoc.h"
#include "kit/Theme.h"
#include "orders/history/OrderRowTexts.h"
#include "platform/Format.h"

namespace {

constexpr QColor kNoRiderBackground = Bgr(0x66C800);
constexpr QColor kBusinessBackground = Bgr(0xEBFFFF);
constexpr QColor kTotalText = Bgr(0xFF0000);
constexpr QColor kCountBackground = Bgr(0xFAEFF9);

// Cuts the text without parsing it, so an empty stamp gives an empty cell.
QString Clock(const QString& stamp)
{
    return SettlementOrder::ClockOf(stamp);
}

// Carries the amount as a number beside its formatted text; a double holds whole amounts exactly
// up to 2^53.
ReportCell Money(qint64 amount)
{
    return {FormatMoney(amount), static_cast<double>(amount)};
}

QString NameOfCompany(int companyId)
{
    const auto company = theApp.Doc().FindCompany(companyId);
    return company ? company->m_strName : QString();
}

// Changes only the text colour and weight, so a background set earlier stays. Call it after the
// row's other metrics.
void TotalMetrics(ItemMetrics& metrics)
{
    metrics.text = kTotalText;
    metrics.bold = true;
}

} // namespace

// Builds a new order on each call, so a change to it does not reach the row. Only the fields below
// are filled: fare, fee, start, destination and remarks are among those left at their defaults,
// and a caller that needs them must read the row. A time that is empty or malformed becomes an
// invalid QDateTime.
OrderPtr SettlementOrderAsOrder(const SettlementOrder& o)
{
    auto order = std::make_shared<CObjOrder>();
    order->m_nOrderID = o.orderId;
    order->m_nState = static_cast<OrderState>(o.state);
    order->m_nCompanyID = o.companyId;
    order->m_nPayKind = static_cast<PayKind>(o.payKind);
    // A masked number becomes empty, so code that receives the order can test for emptiness and
    // never takes the mask for a number.
    order->m_strPhone = o.PhoneMasked() ? QString() : o.phone;
    order->m_nRiderID = o.riderId;
    order->m_nRiderNumber = o.riderNumber;
    order->m_nRiderCompanyID = o.riderCompanyId;
    order->m_strRiderName = o.riderName;
    order->m_strRiderPhone = o.riderPhone;
    order->m_dtOrder = SettlementOrder::TimeOf(o.orderTime);
    order->m_dtReserve = SettlementOrder::TimeOf(o.reserveTime);
    order->m_dtReceive = SettlementOrder::TimeOf(o.receiveTime);
    order->m_dtDispatch = SettlementOrder::TimeOf(o.dispatchTime);
    order->m_dtProgress = SettlementOrder::TimeOf(o.progressTime);
    order->m_dtFinish = SettlementOrder::TimeOf(o.endTime);
    order->m_nColumn5 = o.customerId;
    order->m_strColumn12 = o.customerName;
    order->m_nColumn18 = o.customerKind;
    order->m_nColumn20 = o.chargeKind;
    order->m_nColumn45 = o.takenByCompanyId;
    return order;
}

// Picks the one time that belongs to the state: finished and cancelled both read the end time, and
// an inquiry reads the receive time. A missing time leaves empty brackets, as in "4:종료()", and a
// state number without a case gives an empty text.
QString SettlementStateText(const SettlementOrder& o)
{
    const auto text = [](const char* label, const QString& time) { return QString(label).arg(Clock(time)); };
    switch (static_cast<OrderState>(o.state)) {
    case OrderState::Reserved: return text("0:예약(%1)", o.reserveTime);
    case OrderState::Received: return text("1:접수(%1)", o.receiveTime);
    case OrderState::Dispatched: return text("2:배차(%1)", o.dispatchTime);
    case OrderState::Driving: return text("3:진행(%1)", o.progressTime);
    case OrderState::Finished: return text("4:종료(%1)", o.endTime);
    case OrderState::Cancelled: return text("5:취소(%1)", o.endTime);
    case OrderState::Inquiry: return text("9:문의(%1)", o.receiveTime);
    // 대기, 재접 and 부과 have no label here.
    case OrderState::Waiting:
    case OrderState::Reordered:
    case OrderState::Charged: break;
    }
    return {};
}

// The palette index reads m_order and not the parameter, which has been moved from by then. That
// relies on m_order being declared before it in the class.
CRecordOrderSearchList::CRecordOrderSearchList(SettlementOrder order, int searchedCompanyId, const QDateTime& now)
    : m_order(std::move(order)),
      m_nSearchedCompanyID(searchedCompanyId),
      m_dtFilled(now),
      m_nPaletteIndex(PastOrderColourIndex(m_order.state))
{
}

int CRecordOrderSearchList::IconIndex() const
{
    // Made when the cell is painted, as a search may list many; only a received order's picture reads its time.
    const auto state = static_cast<OrderState>(m_order.state);
    const QDateTime received =
        state == OrderState::Received ? SettlementOrder::TimeOf(m_order.receiveTime) : QDateTime();
    return BoardIconIndex(state, received, m_order.chargeKind, m_dtFilled);
}

// Presence is judged by the rider's id, not his number, and the menu relies on the empty text to
// mean no rider. Rider 27 reads "27-name" for the searched company, "27-name(company)" for another
// one in the document, and "27(이름없음)" when his company is not found there, even if the order
// carries a name.
QString CRecordOrderSearchList::RiderText() const
{
    const SettlementOrder& o = m_order;
    if (o.riderId <= 0)
        return {};
    if (o.riderCompanyId == m_nSearchedCompanyID)
        return Format("%d-%s", o.riderNumber, o.riderName);
    if (const auto company = theApp.Doc().FindCompany(o.riderCompanyId))
        return Format("%d-%s(%s)", o.riderNumber, o.riderName, company->m_strName);
    return Format("%d(이름없음)", o.riderNumber);
}

// Called for one cell at a time, so nothing here should be slow. Names of companies and branches
// are looked up in the document each time and come out blank when it does not hold them.
ReportCell CRecordOrderSearchList::Cell(int column) const
{
    namespace C = OrderSearchColumn;
    const SettlementOrder& o = m_order;
    const int s = o.state;
    const auto label = [](const LabelTable& table, int index) { return table[index]; };
    switch (column) {
    case C::Number: return ReportCell(o.orderId).WithIcon(Theme::OrderStateIcon(IconIndex()));
    case C::State: return SettlementStateText(o);
    case C::Share: return label(g_strShareScope, o.share);
    case C::CallOption: return label(g_strPlaceKind, o.callSide);
    case C::Company: return NameOfCompany(o.companyId);
    case C::MainNumber: {
        const auto company = theApp.Doc().FindCompany(o.companyId);
        return company ? FormatPhone(company->Phone()) : QString();
    }
    case C::Rider: {
        QString card;
        if (o.riderId > 0)
            card =
                Format("기사번호:%d\n기 사 명:%s\n전화번호:%s", o.riderNumber, o.riderName, FormatPhone(o.riderPhone));
        return ReportCell(RiderText()).WithToolTip(card);
    }
    case C::Payment: return label(g_strPayKind, o.payKind);
    case C::Fare: return Money(o.fare);
    case C::Deposit: return Money(o.fee);
    // Blank and not 0 for an order outside the organisation: the server keeps that count back, and
    // a 0 would look like a real one.
    case C::CallCount: return o.InOrganisation() ? Money(o.useCount) : ReportCell();
    // The mask is shown as it came, since it is no number to be formatted.
    case C::Phone: return o.PhoneMasked() ? o.phone : FormatPhone(o.phone);
    case C::CustomerName: return o.customerName;
    case C::Start: return o.start;
    case C::Destination: return o.destination;
    case C::Remarks: return o.remarks;
    case C::Receptionist: return o.userId;
    case C::CallKind: return GetCustomerKindLabel(o.customerKind);
    case C::RiderPay: return GetPayKindLabel(o.riderPaidWeekly);
    // Cuts month and day out of "yyyy-MM-dd ...", so a stamp with "-03-05" shows "03/05". Anything
    // shorter than ten characters has no full date and shows nothing.
    case C::Date: return o.orderTime.size() >= 10 ? o.orderTime.mid(5, 2) + '/' + o.orderTime.mid(8, 2) : QString();
    // The time columns compare the bare state number, counted as in the labels of
    // SettlementStateText. The reserve time shows only while the order is still reserved.
    case C::ReserveTime: return s == 0 ? Clock(o.reserveTime) : QString();
    case C::ReceiveTime: return s >= 1 ? Clock(o.receiveTime) : QString();
    // Hidden when the stamp equals that of the step before. Whole stamps are compared, so a
    // dispatch 30 seconds after the receipt still shows, even with the same minute in both
    // columns.
    case C::DispatchTime: return s >= 2 && o.dispatchTime != o.receiveTime ? Clock(o.dispatchTime) : QString();
    case C::DriveTime: return s >= 3 && o.progressTime != o.dispatchTime ? Clock(o.progressTime) : QString();
    case C::FinishTime: return s >= 4 ? Clock(o.endTime) : QString();
    case C::CallCentre: {
        const auto centre = theApp.Doc().FindCompany(o.takenByCompanyId);
        if (!centre)
            return {};
        return ReportCell(centre->m_strName).WithToolTip("전화: " + centre->Phone());
    }
    case C::CallBranch: {
        // Branches are named only for the searched company's own orders. There an id of 0 or less
        // means the head office, and an id that the document does not know gives a blank.
        if (o.companyId != m_nSearchedCompanyID)
            return {};
        if (o.childId <= 0)
            return QString("[본사]");
        const auto child = theApp.Doc().FindChild(o.childId);
        return child ? child->m_strName : QString();
    }
    case C::CancelReason: return o.cancelReason;
    case C::CustomerMemo: return o.customerMemo;
    case C::Points: return Money(o.points);
    case C::CardFee: return Money(o.cardFee);
    default: return {};
    }
}

// Later settings win: standard metrics, then the row colour of the state, then the colours of
// single columns. A new rule for one column belongs after the row colour, which would otherwise
// cover it.
void CRecordOrderSearchList::GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
{
    namespace C = OrderSearchColumn;
    RowMetricsStandard(drawn, metrics);
    if (const QColor colour = BoardRowColour(m_nPaletteIndex); colour.isValid())
        metrics.background = colour;
    // An order that no rider took shows its company and number green.
    if ((drawn.column == C::Company || drawn.column == C::MainNumber) && m_order.riderId <= 0)
        metrics.background = kNoRiderBackground;
    const bool business = static_cast<CustomerKind>(m_order.customerKind) == CustomerKind::Business;
    if (drawn.column == C::CallKind && business) {
        metrics.background = kBusinessBackground;
        metrics.text = Bgr(0x0000FF);
    }
    // Only the text changes here, so the payment cell keeps the row's background.
    if (drawn.column == C::Payment) {
        const auto pay = static_cast<PayKind>(m_order.payKind);
        if (pay == PayKind::Deferred || pay == PayKind::CashAndDeferred)
            metrics.text = Bgr(0x0000FF);
        else if (pay == PayKind::Card)
            metrics.text = Bgr(0xFF0000);
    }
}

// Column 0 is the company, 1 the day, 2 to 12 the eleven values and 13 the balance. An
// eleven-value array ends exactly before column 13, so another value would need that column moved.
CallMoneyDailyReport::CallMoneyDailyReport(const CompanyCallMoneyDay& day, bool isTotal)
    : RecordOf(day, {}), m_bTotal(isTotal)
{
    SetCell(0, day.company);
    // The total has day 0 and so shows no date; a real day is cut into four, two and two digits.
    const QString digits = day.day > 0 ? QString::number(day.day) : QString();
    SetCell(1,
            digits.isEmpty() ? QString() : QString("%1-%2-%3").arg(digits.left(4), digits.mid(4, 2), digits.mid(6, 2)));
    for (size_t i = 0; i < day.values.size(); ++i)
        SetCell(2 + static_cast<int>(i), Money(day.values[i]));
    SetCell(13, Money(day.Total()));
}

void CallMoneyDailyReport::GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
{
    RowMetricsLight(drawn, metrics);
    if (m_bTotal)
        TotalMetrics(metrics);
}

// Starts at index 1, because each opening balance already contains the days before it, and adding
// them would count the same money repeatedly. Days opening at 1,000 and 1,300 with movements of
// 300 and -100 give an opening 0 and a movement of 200, so the last column shows the net change of
// 200 and not a balance. No days give a row of zeros.
CompanyCallMoneyDay CallMoneyDailyReport::TotalOf(const std::vector<CompanyCallMoneyDay>& days)
{
    CompanyCallMoneyDay total{.company = "합계"};
    for (const CompanyCallMoneyDay& day : days)
        for (size_t i = 1; i < day.values.size(); ++i)
            total.values[i] += day.values[i];
    return total;
}

CReportRecordCaba::CReportRecordCaba(const RiderCallCount& rider, bool isTotal) : RecordOf(rider, {}), m_bTotal(isTotal)
{
    SetCell(0, rider.company);
    // The total stands for no single rider, so its number is blank and not 0.
    SetCell(1, isTotal ? ReportCell() : ReportCell(rider.riderNumber));
    SetCell(2, isTotal ? QString() : rider.riderName);
    // 완료건 .. 합계건수 are plain counts; the money follows in the list's order: the fees, then the balances.
    for (int i = 0; i < 7; ++i)
        SetCell(3 + i, ReportCell(static_cast<int>(rider.values[static_cast<size_t>(i)])));
    // Indexes into `values`, by list column: columns 10 to 13 take 10 to 13, and columns 14 to 16
    // take 7 to 9. Headings and this table have to change together.
    constexpr int kMoneyOrder[] = {10, 11, 12, 13, 7, 8, 9};
    for (int i = 0; i < 7; ++i)
        SetCell(10 + i, Money(rider.values[static_cast<size_t>(kMoneyOrder[i])]));
}

void CReportRecordCaba::GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
{
    RowMetricsStandard(drawn, metrics);
    // 총건수, 카바총건수 and 합계건수 stand out.
    if (drawn.column == 5 || drawn.column == 8 || drawn.column == 9) {
        metrics.background = kCountBackground;
        metrics.text = kTotalText;
    }
    if (m_bTotal)
        TotalMetrics(metrics);
}

// Sums from index 0, balances included: the rows are different riders over one period, not
// successive days that carry a balance on.
RiderCallCount CReportRecordCaba::TotalOf(const std::vector<RiderCallCount>& riders)
{
    RiderCallCount total{.company = "합계"};
    for (const RiderCallCount& rider : riders)
        for (size_t i = 0; i < rider.values.size(); ++i)
            total.values[i] += rider.values[i];
    return total;
}
