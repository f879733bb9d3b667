/*
 * Turns an order's recorded changes into list rows. ReadOrderLog() maps the query's columns to
 * entries, CRecordOrderLog makes one row of an entry, and OrderLogColumns() gives the headings for
 * those cells. The row keeps only the finished cells, not the entry.
 */
#include "orders/history/RecordOrderLog.h"

#include "core/App.h"

namespace {

constexpr int kLookUp = -1;

// The constructor handles an old state of -1 before calling this, since that is no index into the
// shared labels.
QString StateText(int state)
{
    // The shared labels stop before the inquiry.
    return state == static_cast<int>(OrderState::Inquiry) ? "9:문의" : g_strOrderState[state];
}

/// "한빛대리-104:김기사", or "-" when there was no rider.
ReportCell RiderCell(int riderId, int companyId, int number, const QString& name, const QString& tip)
{
    // The tip is kept without a rider too, so a "-" cell can still explain itself.
    if (riderId == 0)
        return ReportCell("-").WithToolTip(tip);
    return ReportCell(QString("%1-%2:%3").arg(CompanyName(companyId)).arg(number).arg(name)).WithToolTip(tip);
}

} // namespace

std::vector<OrderLogEntry> ReadOrderLog(odbc::Result result)
{
    using E = OrderLogEntry;
    // The members stand in the order of the query's columns.
    return result.Rows(&E::changedAt, &E::oldState, &E::newState, &E::oldRiderId, &E::oldRiderNumber, &E::oldRiderName,
                       &E::oldRiderCompanyId, &E::newRiderId, &E::newRiderNumber, &E::newRiderName,
                       &E::newRiderCompanyId, &E::worker, &E::memo, &E::oldRiderTip, &E::newRiderTip);
}

CRecordOrderLog::CRecordOrderLog(const OrderLogEntry& entry)
    : ReportRecord{entry.changedAt,
                   entry.oldState == kLookUp ? "조회" : StateText(entry.oldState),
                   StateText(entry.newState),
                   RiderCell(entry.oldRiderId, entry.oldRiderCompanyId, entry.oldRiderNumber, entry.oldRiderName,
                             entry.oldRiderTip),
                   RiderCell(entry.newRiderId, entry.newRiderCompanyId, entry.newRiderNumber, entry.newRiderName,
                             entry.newRiderTip),
                   entry.worker,
                   entry.memo}
{
}

std::vector<ReportColumn> OrderLogColumns()
{
    // The headings must keep the order of the cells in CRecordOrderLog's constructor.
    return {{"일  시", 120},   {"이전상태", 60}, {"신규상태", 60}, {"이전기사", 120},
            {"신규기사", 120}, {"작업자", 60},   {"메모", 150}};
}
