/*
 * Ties the toolbar's commands to the shared grid. Sorting acts on the grid at once, while New and
 * Save leave as signals carrying the owner view's id, so the receiver does the record work. The
 * ids bound here must match those given to the toolbar items.
 */
#include "controls/grid/PanePropertyGrid.h"

#include "kit/forms/Layout.h"

namespace {

enum PaneCommand : CommandId { SortCategorized = 32771, SortAlphabetical, Detail, New = 32776, Save };

} // namespace

CPanePropertyGrid::CPanePropertyGrid()
{
    const auto sortsBy = [this](CommandId id, PropertyGrid::Order order) {
        // The check mark is read back from the grid, so the two sort buttons cannot both appear
        // checked.
        m_commands.On(id, [=, this] { m_wndGrid.SetOrder(order); }).CheckedWhen([=, this] {
            return m_wndGrid.CurrentOrder() == order;
        });
    };
    sortsBy(SortCategorized, PropertyGrid::Order::ByCategory);
    sortsBy(SortAlphabetical, PropertyGrid::Order::Alphabetical);
    m_commands.On(Detail, [] {}); // the details are always on display
    // The id is read at the click, so a view that takes over the pane must set it beforehand.
    m_commands.On(New, [this] { emit NewRequested(m_nOwnerViewId); });
    m_commands.On(Save, [this] { OnSave(); }).EnabledWhen([this] { return m_bSaveEnabled; });

    m_wndToolBar.SetItems({{SortCategorized, "분류별 정렬", "view-list-tree"},
                           {SortAlphabetical, "가나다순 정렬", "view-sort-ascending"},
                           MenuItem::Separator(),
                           {Detail, "상세정보", "document-properties"},
                           MenuItem::Separator(),
                           {New, "신규", "document-new"},
                           {Save, "저장", "document-save"}});
    Tight(Column{m_wndToolBar, m_wndGrid}).FillToEdges(*this);
}

void CPanePropertyGrid::OnSave()
{
    // A failed field check ends the save here, and no signal goes out.
    if (CheckFields(*this))
        emit SaveRequested(m_nOwnerViewId);
}
