/*
 * Runs a rider's window: his summary, his orders, the orders of a chosen customer and his cash
 * statement. m_nRiderId is the shared key; whoever changes the rider sets it first and then calls
 * the loaders, which read it. Loading the orders also loads the cash statement, and the customer's
 * list follows the clicked, selected or first order. Menu commands act on m_menuOrder, which is
 * set just while a row menu is up. Reception, order editing and side panes are reached through the
 * callbacks in m_calls.
 */
#include "board/rider/DlgROrder2.h"

#include "board/rider/RiderOrderRows.h"
#include "board/rider/RiderWindowMenu.h"
#include "companies/money/PopMoney.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "messaging/DlgSms.h"
#include "orders/OrderRowMenu.h"
#include "orders/OrderStateQueries.h"
#include "orders/history/OrderRowTexts.h"
#include "platform/Clock.h"
#include "platform/Format.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

/// A rider found by number, as "company - name".
class RiderLookupRow : public ReportRecord
{
public:
    explicit RiderLookupRow(const RiderForOrder& rider)
        : ReportRecord{Format("%s - %s", rider.companyName, rider.name)}, m_riderId(rider.riderId)
    {
    }
    // The double click in the lookup popup hands this key to OnAutoRider as the rider's id.
    qint64 Key() const override { return m_riderId; }

private:
    int m_riderId;
};

// Takes the orders by value so that each can be moved into its shared, constant object instead of
// being copied. All rows get the same `now`, so times worked out from it agree within the list.
template <class Record>
std::vector<RecordPtr> OrderRows(std::vector<CObjOrder> orders)
{
    const QDateTime now = Clock::Now();
    std::vector<RecordPtr> rows;
    rows.reserve(orders.size());
    for (CObjOrder& order : orders)
        rows.push_back(std::make_shared<Record>(std::make_shared<const CObjOrder>(std::move(order)), now));
    return rows;
}

// Both lists share the click handlers, so the row's type has to be found out here. Null comes back
// for a missing row or another type, and callers must test for it.
OrderPtr OrderOf(const RecordPtr& row)
{
    if (const auto rider = std::dynamic_pointer_cast<CReportRecordSelectROrder>(row))
        return rider->Order();
    if (const auto customer = std::dynamic_pointer_cast<CReportRecordSelectRCList>(row))
        return customer->Order();
    return nullptr;
}

} // namespace

CDlgROrder2::CDlgROrder2(const RiderWindowOpening& opening, RiderWindowCalls calls, QWidget* parent)
    : Dialog("기사 접수 내역", parent),
      m_nSlot(opening.slot),
      m_nRiderId(opening.riderId),
      m_nCallRef(opening.callRef),
      m_nCompanyId(opening.companyId),
      m_nCallId(opening.callId),
      m_strCallPhone(opening.phone),
      m_calls(std::move(calls)),
      m_stateCommands(OrderCommandOptions{.fineCopyNamesSource = false})
{
    SetBackground(Bgr(0xDDD4D0));
    m_riderNo.OnEnter([this] { OnSearchRider(); });
    m_balance.setAlignment(Qt::AlignRight);
    m_otherGroup.OnChange([this] { OnOtherGroup(); });

    m_lstOrders.SetColumns(RiderWindowOrderColumns());
    m_lstCallList.SetColumns(CustomerOrderColumns());
    m_lstCash.SetColumns(CashStatementColumns());
    // Reloading after an action follows the one selected order, so neither order list may hold
    // several.
    for (ReportList* list : {&m_lstOrders, &m_lstCallList})
        list->SetMultipleSelection(false);
    connect(&m_lstOrders, &ReportList::Clicked, this, &CDlgROrder2::OnOrderClick);
    connect(&m_lstOrders, &ReportList::DoubleClicked, this, &CDlgROrder2::OpenOrder);
    connect(&m_lstCallList, &ReportList::DoubleClicked, this, &CDlgROrder2::OpenOrder);
    connect(&m_lstOrders, &ReportList::RightClicked, this, [this](const ReportHit& hit) { OnRightClick(hit, false); });
    connect(&m_lstCallList, &ReportList::RightClicked, this, [this](const ReportHit& hit) { OnRightClick(hit, true); });

    m_chargeButton = new Button("기사충전", [this] { OnChargeRider(); });
    // Stays disabled until SetDepositInput supplies a way to ask for the deposit, which happens at
    // the end of this constructor.
    m_chargeButton->setEnabled(false);
    SetBody(Column{Row{"사번", m_riderNo, new Button("검색", [this] { OnSearchRider(); }), "소속", m_company, "이름",
                       m_name, "전화", m_phone, "PDA", m_pda, new Button("접수", [this] { OnNewOrder(); }),
                       m_otherGroup, "[입출금 내역]", "충전금", m_balance, m_chargeButton,
                       new Button("입출금내역 조회", [this] { LoadCashStatement(); })},
                   Row{Column{m_lstOrders, m_lstCallList}, m_lstCash}});

    m_popRider.SetBody(Column{m_lstRiders});
    m_lstRiders.SetColumns({{"기사", 180}});
    m_lstRiders.SetHeaderVisible(false);
    connect(&m_lstRiders, &ReportList::DoubleClicked, this,
            [this](const ReportHit& hit) { OnAutoRider(static_cast<int>(hit.record->Key())); });

    // The lists scroll sideways rather than widen the window past a small screen.
    for (ReportList* list : {&m_lstOrders, &m_lstCallList, &m_lstCash})
        list->setMinimumWidth(200);
    m_lstCash.setMaximumWidth(400);
    for (TextField* number : {&m_phone, &m_pda})
        number->setMinimumWidth(number->fontMetrics().horizontalAdvance("010-0000-00000"));
    resize(1060, 520);

    // The order is passed as a function because m_menuOrder changes with each right click; a value
    // taken here would stay empty.
    AddRiderWindowCommands(
        m_commands, [this] { return m_menuOrder; }, m_stateCommands, [this] { ReloadAfterAction(); });
    m_commands.On(OrderMenu::CustomerSms, [this] {
        if (m_menuOrder)
            SendSms(*m_menuOrder, m_menuOrder->m_strPhone);
    });
    // The message goes to the rider's phone, or to his PDA number when the order has no phone for
    // him.
    m_commands.On(OrderMenu::RiderSms, [this] {
        if (m_menuOrder)
            SendSms(*m_menuOrder,
                    m_menuOrder->m_strRiderPhone.isEmpty() ? m_menuOrder->m_strRiderPda : m_menuOrder->m_strRiderPhone);
    });
    // The default way to ask is the money popup; nothing comes back when it is cancelled. A later
    // SetDepositInput call replaces it.
    SetDepositInput([this](int riderId) -> std::optional<RiderDeposit> {
        CPopMoney popup(riderId, DepositKind::Cash, this);
        if (!popup.Run())
            return std::nullopt;
        return RiderDeposit{popup.Kind(), popup.Amount(), popup.Memo()};
    });
}

CDlgROrder2::~CDlgROrder2() = default;

// The slot decides where the window stands, with 1280 by 1024 assumed if no screen is reported.
// The window is presented before the queries run.
void CDlgROrder2::Open()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->availableGeometry().size() : QSize(1280, 1024);
    move(RiderWindowPosition(m_nSlot, screenSize, width()));
    Present();
    LoadRiderSummary();
    LoadRiderOrders();
}

void CDlgROrder2::SetDepositInput(std::function<std::optional<RiderDeposit>(int riderId)> ask)
{
    m_askDeposit = std::move(ask);
    // The button needs both a function to ask with and the user's right to charge riders.
    m_chargeButton->setEnabled(m_askDeposit && theApp.MayChargeRiders());
}

void CDlgROrder2::ShowSummary(const RiderSummary& summary)
{
    m_company.SetValue(summary.companyName);
    m_name.SetValue(summary.name);
    m_phone.SetValue(summary.phone);
    m_pda.SetValue(summary.pda);
    m_balance.SetValue(FormatMoney(summary.balance));
}

void CDlgROrder2::LoadRiderSummary()
{
    // The `::` is needed: inside the class the plain name means this method, not the query. A
    // found rider also replaces m_nCompanyId, so later receptions go to his company.
    const RiderSummaryAnswer answer = ::LoadRiderSummary(m_nRiderId);
    if (answer.summary) {
        ShowSummary(*answer.summary);
        m_riderNo.SetValue(answer.summary->number);
        m_nCompanyId = answer.summary->companyId;
    } else {
        // Neither a failure nor an unknown rider may leave the last rider's name over this one's orders.
        ShowSummary({});
    }
}

// Clears before asking, so a failed query leaves an empty list rather than another rider's orders.
// In that case the cash statement is not loaded again either.
void CDlgROrder2::LoadRiderOrders()
{
    m_lstOrders.Clear();
    std::optional<std::vector<CObjOrder>> orders = ::LoadRiderOrders(m_nRiderId);
    if (!orders)
        return;
    m_lstOrders.SetRecords(OrderRows<CReportRecordSelectROrder>(std::move(*orders)));
    LoadCashStatement();
}

// Both the user's company and centre go into the query; a failure leaves the list empty.
void CDlgROrder2::LoadRiderCallList(int customerId)
{
    m_lstCallList.Clear();
    if (std::optional<std::vector<CObjOrder>> orders =
            LoadCallerOrders(theApp.m_nCompanyID, theApp.m_nCenterID, customerId))
        m_lstCallList.SetRecords(OrderRows<CReportRecordSelectRCList>(std::move(*orders)));
}

void CDlgROrder2::LoadCashStatement()
{
    m_lstCash.Clear();
    if (const auto movements = LoadRiderCashStatement(m_nRiderId))
        m_lstCash.Fill<CReportRiderTongjangSimple>(*movements);
}

void CDlgROrder2::LoadCallListOfFirstOrder()
{
    if (const OrderPtr first = OrderOf(m_lstOrders.At(0)))
        LoadRiderCallList(first->CustomerId());
}

// The orders come first, because the selection is then read from the new rows.
void CDlgROrder2::ReloadAfterAction()
{
    LoadRiderOrders();
    // The customer of the order that stays selected; list 2 keeps its rows when none is.
    if (const OrderPtr selected = OrderOf(m_lstOrders.Selected()))
        LoadRiderCallList(selected->CustomerId());
}

// A failed search empties the popup's list without showing it, while a search without matches
// opens it empty.
void CDlgROrder2::OnSearchRider()
{
    const auto riders = SearchRidersForOrder(m_riderNo.Value(), {});
    m_lstRiders.Clear();
    if (!riders)
        return;
    m_lstRiders.Fill<RiderLookupRow>(*riders);
    // The popup opens one pixel below the number field and 40 to its left: a field 24 high at
    // (300, 80) puts it at (260, 105).
    const QPoint corner = m_riderNo.mapToGlobal(QPoint(0, m_riderNo.height() + 1));
    m_popRider.ShowAt(QRect(corner - QPoint(40, 0), QSize(220, 160)));
}

void CDlgROrder2::OnAutoRider(int riderId)
{
    m_popRider.hide();
    // Set before the loaders, which all query by it. An id of 0 or less empties the window through
    // ClearRider.
    m_nRiderId = riderId;
    if (riderId > 0) {
        LoadRiderSummary();
        ReloadAfterAction();
        return;
    }
    ClearRider();
}

void CDlgROrder2::ClearRider()
{
    // The number typed, the balance and the cash statement stay, as the operator left them.
    m_company.SetValue({});
    m_name.SetValue({});
    m_phone.SetValue({});
    m_pda.SetValue({});
    m_nRiderId = 0;
    m_lstOrders.Clear();
    m_lstCallList.Clear();
}

// Looks the rider up again by phone, among the group that the switch now names. The PDA number is
// preferred if it has at least ten characters, then the phone; if both are shorter no lookup is
// made and it counts as not found.
void CDlgROrder2::OnOtherGroup()
{
    const bool others = m_otherGroup.Value();
    const QString phone = m_pda.Value().size() > 9 ? m_pda.Value() : m_phone.Value();
    const int riderId = phone.size() > 9 ? theApp.Doc().GetRiderByPhone(phone, others) : 0;
    if (riderId <= 0) {
        Inform("등록된 기사가 없습니다!!", ApplicationTitle());
        // The switch goes back to its old position, since the window still shows the old rider.
        m_otherGroup.SetValue(!others);
        return;
    }
    m_nRiderId = riderId;
    LoadRiderSummary();
    LoadRiderOrders();
    LoadCallListOfFirstOrder();
}

// A negative company id means that none is known, and the signed-in company stands in for it.
int CDlgROrder2::ReceptionCompanyId() const
{
    return m_nCompanyId < 0 ? theApp.m_nCompanyID : m_nCompanyId;
}

// Without a call reference the order form is opened for the phone number directly; otherwise the
// call is handed on as an incoming one on its line.
void CDlgROrder2::OnNewOrder()
{
    if (m_nCallRef == 0) {
        m_calls.openOrderForPhone(m_strCallPhone, ReceptionCompanyId());
        return;
    }
    // The number must not be taken for a rider's again.
    m_calls.onIncomingCall(IncomingCall{.caller = m_strCallPhone,
                                        .line = m_nCallRef,
                                        .companyId = ReceptionCompanyId(),
                                        .noRiderCheck = true,
                                        .callListId = 0});
}

// The right is checked before the operator is asked for an amount. A cancelled question changes
// nothing.
void CDlgROrder2::OnChargeRider()
{
    if (!MayChargeRiderNow())
        return;
    if (!m_askDeposit)
        return;
    if (const std::optional<RiderDeposit> deposit = m_askDeposit(m_nRiderId))
        ChargeRider(*deposit);
}

// Returns false and leaves the window as it was when saving fails.
bool CDlgROrder2::ChargeRider(const RiderDeposit& deposit)
{
    if (!theApp.SaveRiderMoney(deposit.kind, deposit.amount, m_nRiderId, deposit.memo, {}))
        return false;
    // The new balance is worked out from the one on screen, not queried: 50,000 shown plus a
    // deposit of 10,000 gives 60,000. The cast makes the sum 64 bits wide.
    m_balance.SetValue(FormatMoney(static_cast<qint64>(ParseMoney(m_balance.Value())) + deposit.amount));
    LoadCashStatement();
    m_calls.refreshSidePanes();
    return true;
}

void CDlgROrder2::SendSms(const CObjOrder& order, const QString& receiver)
{
    // The dialog queues the message itself; its answer changes nothing here.
    CDlgSms dialog(this);
    dialog.m_strReceiver = receiver;
    // The reply number is the phone of the order's company; if the document lacks that company,
    // the dialog keeps its own default.
    if (const auto company = theApp.Doc().FindCompany(order.m_nCompanyID))
        dialog.m_strReply = company->Phone();
    dialog.Run();
}

void CDlgROrder2::OnOrderClick(const ReportHit& hit)
{
    const OrderPtr order = OrderOf(hit.record);
    // The customer's other orders are listed only for an order that the user may see in full.
    if (order && IsOrderVisibleInFull(*order))
        LoadRiderCallList(order->CustomerId());
}

void CDlgROrder2::OpenOrder(const ReportHit& hit)
{
    if (const OrderPtr order = OrderOf(hit.record))
        m_calls.openOrderEdit(order->m_nOrderID, order->CustomerId(), order->m_nCompanyID);
}

void CDlgROrder2::OnRightClick(const ReportHit& hit, bool customerList)
{
    OrderPtr order = OrderOf(hit.record);
    if (!order)
        return;
    const std::optional<Menu> menu = RiderWindowMenuFor(*order, Clock::Now());
    if (!menu)
        return;
    if (!customerList) {
        // The rider's own orders come without their rider: he is the one this window shows.
        auto withRider = std::make_shared<CObjOrder>(*order);
        withRider->m_nRiderID = m_nRiderId;
        order = std::move(withRider);
    }
    // Held for the length of the menu, where the commands read it. As a shared pointer it keeps
    // the order alive even if a command reloads the list it came from.
    m_menuOrder = order;
    menu->Popup(m_router, hit.screenPos);
    m_menuOrder = nullptr;
}

// The deletion is left to the event loop, because this method still runs on the window that is to
// go.
bool CDlgROrder2::OnCancel()
{
    m_popRider.hide();
    // Modeless: the window goes, and with it the frame's slot.
    deleteLater();
    return true;
}
