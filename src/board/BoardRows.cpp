/*
 * Keeps a report list in step with the document's order cache. Changes to the whole list gather a
 * new vector of records and hand it over in one SetRecords, while Update puts or removes a single
 * row. The counting callback runs after the list has changed, so it can read the new number. The
 * filter is held by reference: the caller changes it first and calls here afterwards. The two time
 * refreshes alter the existing rows in place and report no count.
 */
#include "board/BoardRows.h"

#include "board/RecordRefreshList.h"
#include "core/App.h"
#include "platform/Clock.h"

BoardRows::BoardRows(ReportList& list, const BoardFilter& filter, std::function<void(bool always)> counted)
    : m_list(list), m_filter(filter), m_counted(std::move(counted))
{
}

BoardViewer BoardRows::Viewer() const
{
    return {theApp.m_nCompanyID, static_cast<int>(theApp.m_nOrgLevel), &theApp.Doc().Companies()};
}

bool BoardRows::Passes(const CObjOrder& order) const
{
    return PassesFilters(order, m_filter, Viewer(), Clock::Now());
}

void BoardRows::Rebuild()
{
    // One viewer and one clock reading serve the whole pass, so all orders are judged at the same
    // moment.
    const BoardViewer viewer = Viewer();
    const QDateTime now = Clock::Now();
    std::vector<RecordPtr> rows;
    for (const auto& [id, order] : theApp.Doc().Orders())
        if (PassesFilters(*order, m_filter, viewer, now))
            rows.push_back(std::make_shared<CRecordRefreshList>(order, FillRule::Rebuilt, now));
    m_list.SetRecords(std::move(rows));
    m_counted(true);
}

void BoardRows::Update(int orderId)
{
    const OrderPtr order = theApp.Doc().FindOrder(orderId);
    // An order that this desk no longer holds, or that no longer passes, leaves the list at once.
    if (!order || !Passes(*order)) {
        if (m_list.Find(orderId)) {
            m_list.Remove(orderId);
            m_counted(false);
        }
        return;
    }
    m_list.Put(std::make_shared<CRecordRefreshList>(order, FillRule::Rebuilt, Clock::Now()));
    m_counted(false);
}

void BoardRows::Reapply(OrderState state, bool on)
{
    const BoardFlag flag = FlagOfState(state);
    const BoardViewer viewer = Viewer();
    const QDateTime now = Clock::Now();
    std::vector<RecordPtr> rows;
    // Kept rows are the same objects, so they hold on to their own fill rule. Flags are compared
    // rather than states, so states that share a flag go together.
    for (const auto& row : m_list.Records<CRecordRefreshList>())
        if (on || FlagOfState(row->State()) != flag)
            rows.push_back(row);
    // The list still holds its old rows until SetRecords below, so Find keeps an order that is
    // already shown from being added twice.
    if (on)
        for (const auto& [id, order] : theApp.Doc().Orders())
            if (FlagOfState(order->m_nState) == flag && !m_list.Find(id) &&
                PassesFilters(*order, m_filter, viewer, now))
                rows.push_back(std::make_shared<CRecordRefreshList>(order, FillRule::Widened, now));
    m_list.SetRecords(std::move(rows));
    m_counted(false);
}

void BoardRows::Narrow()
{
    const BoardViewer viewer = Viewer();
    const QDateTime now = Clock::Now();
    const CDriverDoc& doc = theApp.Doc();
    std::vector<RecordPtr> rows;
    // The row is kept, but the test is made on the order that the document holds now, which may
    // differ from the one the row was made from.
    for (const auto& row : m_list.Records<CRecordRefreshList>()) {
        const OrderPtr order = doc.FindOrder(row->OrderId());
        if (order && PassesFilters(*order, m_filter, viewer, now))
            rows.push_back(row);
    }
    for (const auto& [id, order] : doc.Orders())
        if (!m_list.Find(id) && PassesFilters(*order, m_filter, viewer, now))
            rows.push_back(std::make_shared<CRecordRefreshList>(order, FillRule::Widened, now));
    m_list.SetRecords(std::move(rows));
    m_counted(true);
}

void BoardRows::UpdateWaitingMinutes()
{
    const QDateTime now = Clock::Now();
    for (const auto& row : m_list.Records<CRecordRefreshList>())
        if (row->State() == OrderState::Received && theApp.Doc().FindOrder(row->OrderId()))
            row->SetWaitingAt(now);
    m_list.RefreshAll();
}

void BoardRows::RefreshElapsed()
{
    const QDateTime now = Clock::Now();
    for (const auto& row : m_list.Records<CRecordRefreshList>())
        row->SetElapsedAt(now);
    m_list.RefreshAll();
}
