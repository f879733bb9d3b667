/*
 * Gives the list of settlement orders its menu, keys and commands. A right click, double click or
 * Enter first stores the row in m_current; the handlers and the conditions that enable them then
 * read that row, so it has to be set before the menu opens. Commands that act on an order convert
 * the row into the shared order type at the moment they run. Messages to riders are the exception,
 * as they go to the whole selection.
 */
#include "reports/company/SettlementOrderCommands.h"

#include "controls/workspace/Telephone.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "orders/DlgLogOrder.h"
#include "orders/OrderRowMenu.h"

#include <QKeySequence>

// The connections capture `this` but end with the list, not with this object, so it has to live
// for as long as the list can send clicks.
SettlementOrderCommands::SettlementOrderCommands(ReportList& list) : m_list(list)
{
    DeclareCommands();
    QObject::connect(&m_list, &ReportList::RightClicked, &m_list, [this](const ReportHit& hit) { OnRightClick(hit); });
    QObject::connect(&m_list, &ReportList::DoubleClicked, &m_list,
                     [this](const ReportHit& hit) { OnDoubleClick(hit); });
    m_router.AddKey(m_list, QKeySequence(Qt::Key_Return), OpenCustomer);
}

Menu SettlementOrderCommands::MenuFor(const CRecordOrderSearchList& row)
{
    using namespace OrderMenu;
    std::vector<MenuItem> items{{History, "오더수정내역...(S)", "document-open-recent"},
                                MenuItem::Separator(),
                                {DialCustomer, "고객전화 걸기...", "call-start"},
                                {CustomerSms, "고객문자...(F)", "mail-message-new"},
                                {DialRider, "기사전화 걸기...", "call-start"}};
    // Left out for an order without a rider, while the other entries stay in the menu and are
    // greyed by their EnabledWhen conditions.
    if (!row.RiderText().isEmpty())
        items.push_back({RiderSms, "기사문자...(G)", "mail-send"});
    items.push_back(MenuItem::Separator());
    items.push_back({RiderStopDay, "기사사용제한", "dialog-cancel"});
    items.push_back({RiderStopCustomer, "고객별기사사용제한", "dialog-cancel"});
    return Menu(std::move(items));
}

// A fresh copy on each call, or null when no row is current, which is why each handler tests it.
OrderPtr SettlementOrderCommands::CurrentOrder() const
{
    return m_current ? SettlementOrderAsOrder(m_current->Order()) : nullptr;
}

void SettlementOrderCommands::DeclareCommands()
{
    using namespace OrderMenu;
    const auto withRider = [this] { return m_current && m_current->Order().riderId > 0; };
    // A number that the server kept back never reached this desk, so nothing here can dial or message it.
    const auto withCustomerPhone = [this] {
        return m_current && !m_current->Order().PhoneMasked() && !m_current->Order().phone.isEmpty();
    };
    // Asked anew each time, so the dial entries follow the telephone's present state. Either a
    // serial port or the CTI server is enough.
    const auto canDial = [] {
        const Telephone& phone = Workspace::Current().Phone();
        return phone.HasSerialPort() || phone.UsesCtiServer();
    };
    // The row with the keyboard's mark: of several selected, the one the operator moved to.
    m_commands.On(OpenCustomer, [this] { OpenCustomerOf(m_list.At<CRecordOrderSearchList>(m_list.CurrentRow())); });
    // Has no EnabledWhen, so the test for a current row has to stand in the handler.
    m_commands.On(History, [this] {
        if (m_current)
            CDlgLogOrder(m_current->Order().orderId).Run();
    });
    m_commands
        .On(DialCustomer,
            [this] {
                if (const OrderPtr order = CurrentOrder())
                    m_actions.Dial(*order, MessageTarget::Customer);
            })
        .EnabledWhen([=] { return withCustomerPhone() && canDial(); });
    m_commands
        .On(DialRider,
            [this] {
                if (const OrderPtr order = CurrentOrder())
                    m_actions.Dial(*order, MessageTarget::Rider);
            })
        .EnabledWhen([=] { return withRider() && canDial(); });
    m_commands
        .On(CustomerSms,
            [this] {
                // The converted order has an empty phone where the row has a mask, so this one
                // test covers both a missing and a masked number.
                if (const OrderPtr order = CurrentOrder(); order && !order->m_strPhone.isEmpty())
                    SendCustomerSms(*order);
            })
        .EnabledWhen(withCustomerPhone);
    m_commands
        .On(RiderSms,
            [this] {
                // Enabled by the clicked row but sent for every selected one. Rows without a rider
                // are dropped: five selected with two unassigned give three orders. A rider with
                // two selected orders is passed on twice.
                std::vector<OrderPtr> orders;
                for (const auto& row : m_list.Selection<CRecordOrderSearchList>())
                    if (row->Order().riderId > 0)
                        orders.push_back(SettlementOrderAsOrder(row->Order()));
                if (!orders.empty())
                    m_actions.RiderSms(orders);
            })
        .EnabledWhen([this, withRider] { return withRider() && m_actions.CanSendSms(); });
    m_commands
        .On(RiderStopDay,
            [this] {
                // The flag tells the two restrictions apart: false here, true for the one tied to
                // the order's customer.
                if (const OrderPtr order = CurrentOrder(); order && order->m_nRiderID > 0)
                    m_actions.RestrictRider(*order, false);
            })
        .EnabledWhen(withRider);
    m_commands
        .On(RiderStopCustomer,
            [this] {
                if (const OrderPtr order = CurrentOrder(); order && order->CustomerId() > 0)
                    m_actions.RestrictRider(*order, true);
            })
        .EnabledWhen([this] { return m_current && m_current->Order().customerId > 0; });
}

void SettlementOrderCommands::OnRightClick(const ReportHit& hit)
{
    // Also set when the click hit no order row: it then becomes null, no menu opens, and the
    // previous row cannot be acted on by mistake.
    m_current = hit.As<CRecordOrderSearchList>();
    if (m_current)
        MenuFor(*m_current).Popup(m_router, hit.screenPos);
}

void SettlementOrderCommands::OnDoubleClick(const ReportHit& hit)
{
    OpenCustomerOf(hit.As<CRecordOrderSearchList>());
}

// Makes the row current before any test, so Enter and double click move m_current just as a right
// click does. Shared ownership keeps the row alive here even if the list drops it.
void SettlementOrderCommands::OpenCustomerOf(std::shared_ptr<CRecordOrderSearchList> row)
{
    m_current = std::move(row);
    // The customer of an order outside the organisation never reached this desk.
    if (!m_current || m_current->Order().customerId <= 0)
        return;
    const SettlementOrder& order = m_current->Order();
    // A masked caller is passed as empty; the customer is still found by the id, which was tested
    // above.
    Workspace::Current().OpenOrderForCustomer(
        {.caller = order.PhoneMasked() ? QString() : order.phone, .companyId = order.companyId}, order.customerId);
}
