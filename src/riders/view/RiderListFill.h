#pragma once

#include "kit/lists/ReportList.h"
#include "riders/view/RiderListQueries.h"

/// The rider list's filling: a search lists every rider's id in the list's order, the server sorting; a row's values
/// are fetched when it comes on screen, so a centre of ten thousand riders lists about as fast as a company of a
/// hundred. A rider whom the list may no longer show leaves it.
class RiderListFill
{
public:
    /// Takes over the list's sorting and the fetch of its rows.
    explicit RiderListFill(ReportList& list);

    /// Rebuilds the list from the database with these filters, in the list's order.
    void SearchRiders(const RiderSearch& search);
    /// "총건수: %d" with every row of the list.
    void ShowRiderCount();
    /// The rider's row afresh, when the list holds him; the list drops him when he is no longer to be shown.
    void UpdateRiderRow(int riderId);

private:
    /// The last search's riders again, in the order that the list now asks for.
    void ResortRiders();
    /// The ids of `m_search`'s riders, in the list's order, as its rows.
    void ListRiders();
    /// The listed rider's row: the one the list holds, or one whose values come when it is shown.
    void AddRiderRow(std::vector<RecordPtr>& rows, int riderId) const;
    /// Fills the rows that the list is about to show or give out, in one call.
    void FetchRows(const std::vector<RecordPtr>& records);

    ReportList& m_list;
    /// What the list holds, as last searched.
    RiderSearch m_search;
    /// The rows of this listing could not be fetched: they stay empty until the next search.
    bool m_bRowsFailed = false;
};
