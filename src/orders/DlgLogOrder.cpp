#include "orders/DlgLogOrder.h"

#include "core/App.h"
#include "core/Labels.h"
#include "orders/OrderHistoryQueries.h"

namespace {

QString StateText(int state)
{
    // The table stops at 부과; a 문의 is labelled in its style.
    if (state == static_cast<int>(OrderState::Inquiry))
        return "9:문의";
    return g_strOrderState[state];
}

ReportCell RiderCell(int riderId, int companyId, int number, const QString& name, const QString& tip)
{
    if (riderId == 0)
        return ReportCell("-").WithToolTip(tip);
    return ReportCell(CompanyName(companyId) + "-" + QString::number(number) + ":" + name).WithToolTip(tip);
}

} // namespace

CRecordOrderChange::CRecordOrderChange(const OrderChange& change)
    : ReportRecord{change.time,
                   change.oldState == -1 ? QString("조회") : StateText(change.oldState),
                   StateText(change.newState),
                   RiderCell(change.oldRiderId, change.oldRiderCompanyId, change.oldRiderNumber, change.oldRiderName,
                             change.oldRiderTip),
                   RiderCell(change.newRiderId, change.newRiderCompanyId, change.newRiderNumber, change.newRiderName,
                             change.newRiderTip),
                   change.worker,
                   change.memo}
{
}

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
    m_list.Fill<CRecordOrderChange>(LoadOrderChanges(orderId).value_or(std::vector<OrderChange>{}));
}
