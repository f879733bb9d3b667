/*
 * Shows a customer's past orders in a list that is loaded on demand. The owner sets the customer
 * first, then `LoadOrders` or Enter fills the list. The handlers for a double click and a right
 * click are connected once, in the constructor.
 */
#include "customers/history/DlgCuOldOrder.h"

#include "core/App.h"
#include "customers/history/RecordCuOldOrderList.h"
#include "kit/commands/Commands.h"
#include "kit/commands/Menu.h"
#include "orders/DlgLogOrder.h"

namespace {

constexpr CommandId kOrderHistory = 32880;

} // namespace

CDlgCuOldOrder::CDlgCuOldOrder(QWidget* parent) : Dialog("과거내역", parent)
{
    m_list.SetColumns(CRecordCuOldOrderList::Columns());
    m_list.SetMetrics(m_list.font(), std::max(theApp.m_nColHeight, 16));
    SetBody(m_list);
    connect(&m_list, &ReportList::DoubleClicked, this, [this] { done(QDialog::Accepted); });
    connect(&m_list, &ReportList::RightClicked, this, [this](const ReportHit& hit) {
        const auto row = hit.As<CRecordCuOldOrderList>();
        if (!row)
            return;
        // The id is copied out of the row, so the command does not depend on the row still being
        // there when it runs.
        const int orderId = row->Value().orderId;
        CommandTarget target;
        target.On(kOrderHistory, [orderId, this] { CDlgLogOrder(orderId, this).Run(); });
        CommandRouter router({&target});
        Menu{{kOrderHistory, "오더수정내역..."}}.Popup(router, hit.screenPos);
    });
}

void CDlgCuOldOrder::LoadOrders()
{
    // Cleared before anything else, so that no customer, or a failed call, leaves an empty list
    // and never the rows of the customer before.
    m_list.Clear();
    if (m_nCustomerID == 0)
        return;
    if (const auto orders = LoadCustomerPastOrders(m_nCustomerID))
        m_list.Fill<CRecordCuOldOrderList>(*orders);
}

bool CDlgCuOldOrder::OnOK()
{
    // Enter loads; only a double click on a row closes.
    LoadOrders();
    return false;
}
