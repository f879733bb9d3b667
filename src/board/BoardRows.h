#pragma once

#include "board/BoardFilter.h"
#include "kit/lists/ReportList.h"

#include <functional>

/// The rows of the board: one for every order of the document's cache that passes the filter. They are made afresh,
/// widened, narrowed or replaced one at a time as the cache or the filter changes, and nothing else writes them.
class BoardRows
{
public:
    /// `counted` hears that the number of rows may have changed; `always` when the count is to be shown even while
    /// the board is away.
    BoardRows(ReportList& list, const BoardFilter& filter, std::function<void(bool always)> counted);

    bool Passes(const CObjOrder& order) const;

    /// Every row afresh from the cache.
    void Rebuild();
    /// The order's row comes, changes or goes as the filter says; an order the cache no longer holds goes.
    void Update(int orderId);
    /// After one state's switch changed: its rows go, or its orders that pass come.
    void Reapply(OrderState state, bool on);
    /// Rows that now fail go, orders that now pass come, and the rest stay as they are.
    void Narrow();
    /// The waiting minutes of received orders.
    void UpdateWaitingMinutes();
    void RefreshElapsed();

private:
    BoardViewer Viewer() const;

    ReportList& m_list;
    const BoardFilter& m_filter;
    std::function<void(bool always)> m_counted;
};
