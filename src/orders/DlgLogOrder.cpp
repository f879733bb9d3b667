#include "orders/DlgLogOrder.h"

#include "core/App.h"
#include "orders/OrderHistoryQueries.h"

CDlgLogOrder::CDlgLogOrder(int orderId, QWidget* parent) : Dialog("오더 수정내역", parent)
{
    m_list.SetColumns({{"일  시", 140},
                       {"이전상태", 70},
                       {"신규상태", 70},
                       {"이전기사", 140},
                       {"신규기사", 140},
                       {"작업자", 80},
                       {"메모", 180}});
    m_list.SetFitToWidth(true);
    SetBody(Column{m_list});
    resize(840, 420);
    LoadHistory(orderId);
}

void CDlgLogOrder::LoadHistory(int orderId)
{
    // Rows stay in the order of the changes until the operator sorts them.
    m_list.Fill<CRecordOrderLog>(LoadOrderChanges(orderId).value_or(std::vector<OrderLogEntry>{}));
}
