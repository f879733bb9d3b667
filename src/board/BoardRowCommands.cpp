#include "board/BoardRowCommands.h"

#include "board/DlgInfoEditByTr.h"
#include "board/RecordRefreshList.h"
#include "controls/grid/PanePropertyGrid.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "platform/Clock.h"
#include "reception/maps/DlgOrderMap.h"

namespace {

/// Whether the operator may act on the order of a row he clicked.
bool IsWithinReach(const CObjOrder& order)
{
    if (static_cast<int>(order.m_nState) > static_cast<int>(OrderState::Waiting))
        return false;
    const CDriverDoc& doc = theApp.Doc();
    switch (static_cast<int>(theApp.m_nOrgLevel)) {
    case 0: return !(doc.IsUnknownCompany(order.m_nCompanyID) && doc.IsUnknownTelGroup(order.m_nCompanyID));
    case 1: return !doc.IsUnknownTelGroup(order.m_nCompanyID);
    // A 콜센타, 본사, 지부 or 지사 acts on its own orders as a 상황실 does; were every order out of its reach, its
    // letter keys would refuse what its row menu runs.
    default: return order.m_nCompanyID == theApp.m_nCompanyID;
    }
}

/// The letter keys of the order commands, each with a command of its own: a key keeps to its own guard, not to
/// the rules that enable the menu's items.
constexpr std::array<std::pair<char, CommandId>, 16> kOrderKeys{{
    {'Q', 32987},
    {'W', 32986},
    {'E', 32988},
    {'R', 32989},
    {'T', 32990},
    {'Y', 32991},
    {'U', 32992},
    {'I', 33005},
    {'O', 32997},
    {'P', 32996},
    {'A', 32998},
    {'S', 32999},
    {'F', 33000},
    {'G', 33001},
    {'H', 33002},
    {'D', 33004},
}};

/// Which of the row menus a right click on the column opens.
OrderMenuColumn MenuColumnOf(int column)
{
    switch (column) {
    case BoardColumn::Share: return OrderMenuColumn::Share;
    case BoardColumn::Rider: return OrderMenuColumn::Rider;
    case BoardColumn::Phone: return OrderMenuColumn::Contact;
    default: return OrderMenuColumn::Other;
    }
}

// On the board the operator picks the rider for 강제 배차, or for 진행 and 종료 without one, among those on the map of
// the order's start.
std::optional<int> PickRiderOnMap(const CObjOrder& order, QWidget* parent)
{
    CDlgOrderMap map(order.StartLatitude(), order.StartLongitude(), parent);
    if (!map.Run() || map.m_nPickedRiderID <= 0)
        return std::nullopt;
    return map.m_nPickedRiderID;
}

} // namespace

void ClearOrderDetails()
{
    Workspace::Current().PropertyGridPane().m_wndGrid.SetCategories({{"주문정보", {}}});
}

BoardRowCommands::BoardRowCommands(ReportList& list, QWidget& view, CommandTarget& viewCommands,
                                   std::function<void(int orderId)> refreshRow)
    : m_list(list),
      m_rowActions(DeskRowActions()),
      m_stateCommands(
          {.refreshRow = std::move(refreshRow),
           .pickRider = [&view](const CObjOrder& order, CPopState::Mode) { return PickRiderOnMap(order, &view); },
           .customerSms = SendCustomerSms,
           .riderSms = RiderSmsKey(),
           .riderCharge = ChargeOrderRider})
{
    DeclareCommands();
    DeclareOrderKeys(view, viewCommands);
    QObject::connect(&m_list, &ReportList::Clicked, &view, [this](const ReportHit& hit) { OnRowClick(hit); });
    // The letter keys act on the row that the arrows came to, as on a clicked one.
    QObject::connect(&m_list, &ReportList::KeyedTo, &view, [this](const ReportHit& hit) { OnRowClick(hit); });
    QObject::connect(&m_list, &ReportList::DoubleClicked, &view, [this](const ReportHit& hit) { OnRowDblClick(hit); });
    QObject::connect(&m_list, &ReportList::RightClicked, &view, [this](const ReportHit& hit) { OnRowRightClick(hit); });
}

void BoardRowCommands::DeclareCommands()
{
    AddOrderCommands(
        m_rowCommands, [this] { return RememberedOrder(); }, m_stateCommands, m_rowActions,
        [this] { return m_messageTarget; });
    m_rowCommands.On(OrderMenu::EditInfo, [this] { OnEditInfo(); });
    m_rowCommands.On(OrderMenu::RiderSms, [this] { m_rowActions.RiderSms(SelectedOrders()); }).EnabledWhen([this] {
        return m_rowActions.CanSendSms();
    });
    m_rowCommands.On(OrderMenu::CustomerSms, [this] {
        if (const OrderPtr order = RememberedOrder())
            SendCustomerSms(*order);
    });
    m_rowCommands
        .On(OrderMenu::RiderCharge,
            [this] {
                if (const OrderPtr order = RememberedOrder())
                    ChargeOrderRider(*order);
            })
        .EnabledWhen([] { return theApp.MayChargeRiders() && theApp.m_nOrgLevel == OrgLevel::Company; });
}

void BoardRowCommands::DeclareOrderKeys(QWidget& view, CommandTarget& viewCommands)
{
    CommandRouter& router = Workspace::Current().Router();
    for (const auto& [letter, id] : kOrderKeys) {
        viewCommands.On(id, [this, letter] {
            if (const OrderPtr order = theApp.Doc().FindOrder(m_nCurrentOrderID))
                m_stateCommands.RunKey(QChar(letter), *order);
        });
        router.AddKey(view, QKeySequence(Qt::Key(letter)), id);
    }
}

OrderPtr BoardRowCommands::RememberedOrder() const
{
    if (!m_remembered || m_remembered->m_nOrderID != m_nCurrentOrderID || !theApp.Doc().FindOrder(m_nCurrentOrderID))
        return nullptr;
    return m_remembered;
}

std::function<void(const CObjOrder&)> BoardRowCommands::RiderSmsKey()
{
    if (!m_rowActions.CanSendSms())
        return nullptr;
    return [this](const CObjOrder&) { m_rowActions.RiderSms(SelectedOrders()); };
}

std::vector<OrderPtr> BoardRowCommands::SelectedOrders() const
{
    std::vector<OrderPtr> orders;
    for (const auto& row : m_list.Selection<CRecordRefreshList>())
        if (const OrderPtr order = theApp.Doc().FindOrder(row->OrderId()))
            orders.push_back(order);
    return orders;
}

OrderPtr BoardRowCommands::TakeHitOrder(const ReportHit& hit)
{
    const auto row = hit.As<CRecordRefreshList>();
    if (!row) {
        m_nCurrentOrderID = -1;
        return nullptr;
    }
    m_nCurrentOrderID = row->OrderId();
    return theApp.Doc().FindOrder(m_nCurrentOrderID);
}

void BoardRowCommands::OnRowClick(const ReportHit& hit)
{
    const OrderPtr order = TakeHitOrder(hit);
    if (!order)
        return;
    if (!IsWithinReach(*order))
        m_nCurrentOrderID = 0;
    ClearOrderDetails();
}

void BoardRowCommands::OnRowDblClick(const ReportHit& hit)
{
    // Staff need the right to open orders from the board; the administrator always has it.
    if (!theApp.MayOpenBoardOrder())
        return;
    const OrderPtr order = TakeHitOrder(hit);
    if (!order)
        return;
    if (!theApp.Doc().IsOrderInScope(*order) && !theApp.MayEditCalls())
        return;
    Workspace& frame = Workspace::Current();
    const bool isCentre = theApp.m_nCompanyID == theApp.m_nCenterID || theApp.m_nCompanyID == theApp.SituationRoomId();
    if (hit.column == BoardColumn::Rider && isCentre) {
        if (order->m_nRiderID <= 0)
            return;
        IncomingCall call;
        call.caller = order->m_strRiderPhone.size() <= 8 ? order->m_strRiderPda : order->m_strRiderPhone;
        call.companyId = order->m_nRiderCompanyID != 0 ? order->m_nRiderCompanyID : theApp.m_nCompanyID;
        frame.OpenRiderOrders(order->m_nRiderID, call);
        return;
    }
    if (order->m_nState == OrderState::Reordered || order->m_nState == OrderState::Charged) {
        m_nCurrentOrderID = -1;
        return;
    }
    frame.OpenOrderEdit(order->m_nOrderID, order->CustomerId(), order->m_nCompanyID);
}

void BoardRowCommands::OnRowRightClick(const ReportHit& hit)
{
    if (!theApp.CompanyMayTakeOrders() || !theApp.MayTakeCalls())
        return;
    const OrderPtr order = TakeHitOrder(hit);
    if (!order)
        return;
    m_remembered = order;
    const OrderMenuColumn column = MenuColumnOf(hit.column);
    if (column == OrderMenuColumn::Rider)
        m_messageTarget = MessageTarget::Rider;
    else if (column == OrderMenuColumn::Contact)
        m_messageTarget = MessageTarget::Customer;
    OrderRowMenuFor(*order, column, Clock::Now()).Popup(m_rowRouter, hit.screenPos);
}

void BoardRowCommands::OnEditInfo()
{
    CDlgInfoEditByTr dialog;
    dialog.m_nOrderID = m_nCurrentOrderID;
    dialog.Run();
}
