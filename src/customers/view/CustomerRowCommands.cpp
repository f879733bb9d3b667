/*
 * Connects a right click in the customer screen's list to the action behind each menu line.
 * OnListRightClick picks the menu from the kind of row and the mode, and the popup sends the
 * chosen id through m_rowRouter to the handlers on m_rowCommands. Those declared here are not
 * given the clicked row; they work on the list's selection at the time they run. A merge differs,
 * as its target is fixed at the click.
 */
#include "customers/view/CustomerRowCommands.h"

#include "companies/money/DlgCashList.h"
#include "controls/workspace/Workspace.h"
#include "customers/bulk/CustomerBulkCommands.h"
#include "customers/list/RecordAddToList.h"
#include "customers/view/CustomerListTicks.h"
#include "customers/view/CustomerTab.h"
#include "kit/Boxes.h"
#include "kit/commands/Menu.h"
#include "orders/OrderRowMenu.h"
#include "riders/DlgRiderStop.h"

namespace {

/// 기사, of the recent orders' columns.
constexpr int kRiderColumn = 7;

} // namespace

CustomerRowCommands::CustomerRowCommands(ReportList& list, CustomerListTicks& ticks, CustomerBulkCommands& bulk,
                                         QWidget& owner)
    : m_list(list), m_ticks(ticks), m_bulk(bulk), m_owner(owner)
{
    DeclareRowCommands();
}

// The handlers capture `this`, so the object must outlive any use of its router. Merge,
// DeleteSelected and the volume levels get no handler here, being the bulk commands' own.
void CustomerRowCommands::DeclareRowCommands()
{
    using namespace CustomerRowMenu;
    m_rowCommands.On(CheckSelected, [this] { OnCheckSelected(); });
    m_rowCommands.On(UncheckSelected, [this] { OnUncheckSelected(); });
    m_rowCommands.On(HideSelected, [this] { OnHideSelected(); });
    m_rowCommands.On(RestrictRider, [this] { OnRestrictRiderForCustomer(); });
    m_rowCommands.On(CashHistory, [this] { OnCashHistory(); });
    m_rowCommands.On(RecentOrderMenu::RiderStopCustomer, [this] { m_recentOrders.OnRiderStopCustomer(); });
    m_rowCommands.On(OrderMenu::RiderStopDay, [this] { m_recentOrders.OnRiderStopDay(); });
    m_rowCommands.On(OrderMenu::Dial, [this] { m_recentOrders.OnDialRider(); });
    m_rowCommands.On(OrderMenu::CustomerSms, [this] { m_recentOrders.OnCustomerSms(); });
    m_rowCommands.On(OrderMenu::VoiceMessage, [this] { m_recentOrders.OnVoiceMessage(); });
    m_rowCommands.On(OrderMenu::RiderSms, [this] { m_recentOrders.OnRiderSms(); });
}

void CustomerRowCommands::OnListRightClick(const ReportHit& hit, CustomerMode mode)
{
    // The recent orders have a menu on their rider's cell alone.
    if (const auto order = hit.As<CRecordLastOrderSearch>()) {
        // A recent order's row ends in this branch whether or not a menu opened, so it cannot fall
        // through to the customer menu below.
        if (mode == CustomerMode::RecentOrders && hit.column == kRiderColumn)
            RecentOrderCommands::MenuFor(*order).Popup(m_rowRouter, hit.screenPos);
        return;
    }
    if (!hit.record || mode != CustomerMode::Customers)
        return;
    using namespace CustomerRowMenu;
    // A merge goes into the row that was clicked, whatever happens to its place before the command runs.
    m_bulk.SetMergeTarget(hit.As<CRecordAddToList>());
    // Makes the sixteen lines of one letter's submenu, "0VL" to "15VL", each with the id that
    // VolumeLevelCommand derives from the letter and the level.
    const auto levels = [](QChar letter) {
        std::vector<MenuItem> items;
        for (int level = 0; level <= 15; ++level)
            items.emplace_back(VolumeLevelCommand(letter, level), QString::number(level) + "VL");
        return items;
    };
    const Menu menu{{CheckSelected, "선택된 고객 체크 표시", "checkbox"},
                    {UncheckSelected, "선택된 고객 체크 해제"},
                    {HideSelected, "선택된 고객 숨기기", "view-hidden"},
                    MenuItem::Separator(),
                    {Merge, "이 고객으로 합치기", "merge"},
                    MenuItem::Separator(),
                    {DeleteSelected, "선택된 고객 삭제", "edit-delete"},
                    {RestrictRider, "고객별기사사용제한", "dialog-cancel"},
                    {CashHistory, "고객 입출금 내역", "view-financial-list"},
                    {"레벨-A조정", levels('A')},
                    {"레벨-B조정", levels('B')},
                    {"레벨-C조정", levels('C')}};
    menu.Popup(m_rowRouter, hit.screenPos);
}

void CustomerRowCommands::OnCheckSelected()
{
    WaitCursor busy;
    m_ticks.TickSelected(true);
}

void CustomerRowCommands::OnUncheckSelected()
{
    WaitCursor busy;
    m_ticks.TickSelected(false);
}

void CustomerRowCommands::OnHideSelected()
{
    // A false answer is reported as an empty selection and leaves the displayed row count alone;
    // otherwise the count is read from the list after the hiding, so that it reflects the result.
    if (!m_ticks.HideSelected()) {
        Say("선택된 고객이 없습니다.");
        return;
    }
    Workspace::Current().ShowRowCount(m_list.RowCount());
}

void CustomerRowCommands::OnRestrictRiderForCustomer()
{
    const CustomerListRow* customer = SelectedCustomer(m_list);
    if (!customer)
        return;
    // An empty answer from Ask registers nothing. A choice is registered under the customer's id,
    // taken from the selected row.
    CDlgRiderStopCU dialog(&m_owner);
    dialog.SetCustomer(customer->customerId, customer->name, customer->phone);
    if (const std::optional<RiderStopChoice> choice = dialog.Ask())
        RegisterRestriction(*choice, 0, customer->customerId);
}

void CustomerRowCommands::OnCashHistory()
{
    // Tries a selected customer first and a recent order second, since the list's rows differ in
    // type by mode. With neither selected, or with an order whose customerId is 0 or less, nothing
    // opens.
    if (const CustomerListRow* customer = SelectedCustomer(m_list))
        CDlgCashList(customer->customerId, &m_owner).Run();
    else if (const auto row = m_list.Selected<CRecordLastOrderSearch>(); row && row->Order().customerId > 0)
        CDlgCashList(row->Order().customerId, &m_owner).Run();
}
