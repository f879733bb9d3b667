#include "riders/view/RiderListFill.h"

#include "controls/workspace/Workspace.h"
#include "kit/Boxes.h"
#include "riders/view/RecordRiderAddToList.h"

#include <QTimer>

#include <unordered_map>

RiderListFill::RiderListFill(ReportList& list) : m_list(list)
{
    m_list.SetPreparer([this](const std::vector<RecordPtr>& records) { FetchRows(records); });
    // The server sorts: a sort of the cells would fetch every rider's row.
    m_list.SetOwnerSorting([this] { ResortRiders(); });
}

void RiderListFill::SearchRiders(const RiderSearch& search)
{
    WaitCursor busy;
    m_search = search;
    m_list.Clear();
    m_bRowsFailed = false;
    ListRiders();
}

void RiderListFill::ResortRiders()
{
    // The same riders as the last search, in the new order; the rows already fetched keep their values.
    WaitCursor busy;
    ListRiders();
}

void RiderListFill::ListRiders()
{
    m_search.sortColumn = m_list.SortColumn();
    m_search.sortOrder = m_list.SortOrder();
    const auto riders = SearchRiderIds(m_search);
    if (!riders)
        return;
    std::vector<RecordPtr> rows;
    rows.reserve(riders->size());
    for (const int riderId : *riders)
        AddRiderRow(rows, riderId);
    m_list.SetRecords(std::move(rows));
    ShowRiderCount();
}

void RiderListFill::AddRiderRow(std::vector<RecordPtr>& rows, int riderId) const
{
    // A row already fetched keeps its values; a new one gets them when it comes on screen.
    RecordPtr known = m_list.FindAsItStands(riderId);
    rows.push_back(known ? std::move(known)
                         : std::make_shared<CRecordRiderAddToList>(riderId, static_cast<int>(rows.size())));
}

void RiderListFill::FetchRows(const std::vector<RecordPtr>& records)
{
    // After a failed fetch the rows stay empty until the next search, rather than ask again at every paint.
    if (m_bRowsFailed)
        return;
    std::vector<int> ids;
    for (const RecordPtr& record : records)
        ids.push_back(static_cast<int>(record->Key()));
    auto riders = LoadRiderListRows(ids);
    if (!riders) {
        m_bRowsFailed = true;
        return;
    }
    std::unordered_map<int, RiderListRow*> byId;
    for (RiderListRow& rider : *riders)
        byId.emplace(rider.riderId, &rider);
    std::vector<int> gone;
    for (const RecordPtr& record : records) {
        auto& row = static_cast<CRecordRiderAddToList&>(*record);
        if (const auto found = byId.find(row.RiderId()); found != byId.end()) {
            row.Fill(std::move(*found->second));
        } else {
            // No longer within the list's reach: his row goes, once the list is no longer busy reading it.
            row.Fill(RiderListRow{.riderId = row.RiderId()});
            gone.push_back(row.RiderId());
        }
    }
    if (!gone.empty())
        QTimer::singleShot(0, &m_list, [this, gone] {
            for (const int riderId : gone)
                m_list.Remove(riderId);
            ShowRiderCount();
        });
}

void RiderListFill::ShowRiderCount()
{
    Workspace::Current().ShowRowCount(m_list.RowCount());
}

void RiderListFill::UpdateRiderRow(int riderId)
{
    const auto shown = std::dynamic_pointer_cast<CRecordRiderAddToList>(m_list.FindAsItStands(riderId));
    // A row whose values have not been fetched yet gets them fresh when it comes on screen.
    if (!shown || !shown->CellsReady())
        return;
    if (auto rider = LoadRiderListRow(riderId)) {
        m_list.Put(std::make_shared<CRecordRiderAddToList>(std::move(*rider), shown->Sequence() - 1));
    } else {
        m_list.Remove(riderId);
        ShowRiderCount();
    }
}
