#pragma once

#include "kit/lists/ReportList.h"
#include "kit/lists/ReportSelection.h"
#include "kit/lists/ReportView.h"

class QMouseEvent;
class QTreeView;

/// Ties a list's model, view and selection together, and turns input into the list's signals. Signals go out only
/// when Qt and the model are at rest, since a handler may open a box, refill the list or close its window.
struct ReportList::Private : ReportViewListener
{
    /// What stays at the top of the view across a change.
    enum class Keep { TopRow, ScrollValue };

    Private(ReportList& list, Shape shape);

    bool headerMenuConnected = false;
    bool headerRightClickConnected = false;

    /// Every change of the model goes through here. `subject` is the row that may move, which the view must not follow.
    void Change(const std::function<void()>& change, const RecordPtr& subject = {}, Keep keep = Keep::TopRow);

    int RowCount() const;
    QModelIndex IndexAt(int position) const;
    RecordPtr RecordAt(int position) const;
    int PositionOf(const QModelIndex& index) const;
    void Tick(const std::vector<RecordPtr>& records, bool ticked);

    void BeforeInput() override;
    void AfterInput(QEvent& event) override;
    bool TakesEnter() const override;
    bool enterOpensRow = false;

    ReportList& list;
    ReportModel model;
    ReportView parts;
    QTreeView* const tree; ///< null for a flat list
    ReportSelection selection;
    bool sortable = true;
    /// Set when the owner sorts the rows.
    std::function<void()> resort;

    /// Sorts, or has the owner sort, and shows it on the header.
    void Sort(int column, Qt::SortOrder order);

private:
    const std::vector<QModelIndex>& TreeRows() const;
    ReportHit HitAt(const QPoint& point) const;
    bool ToggleTickAt(const QPoint& point);
    void OnSelectionChanged();
    void OnMouse(const QMouseEvent& event, const ReportHit& hit);
    void OnMenuKey();
    void OnSpace();
    void OnEnter();
    void OnKeyMove();

    mutable std::optional<std::vector<QModelIndex>> m_treeRows; ///< those not folded away, top to bottom
    std::optional<ReportHit> m_pressed;
    ReportHit m_hovered;
    RecordPtr m_currentBeforeKey; ///< the row with the keyboard's mark when a key came
    bool m_inInput = false;
    bool m_selectionChanged = false;
};
