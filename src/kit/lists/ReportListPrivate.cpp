/*
 * Joins a list's model, view and selection and turns raw input into the list's signals.
 * BeforeInput starts holding back selection signals; AfterInput settles what was hit, sends what
 * was held and hands the event to one handler. Change wraps a model change so that the selection
 * is restored and the scroll position kept. Positions are row numbers counted from the top; for a
 * tree they come from a cached list of unfolded rows, which has to be dropped whenever rows or
 * folding change.
 */
#include "kit/lists/ReportListPrivate.h"

#include "kit/lists/ReportCellPainter.h"

#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTreeView>

ReportList::Private::Private(ReportList& list, Shape shape)
    : list(list),
      model([&list](const ReportCell& cell, int column) { return list.SortKeyOf(cell, column); }),
      parts(shape == Shape::Tree ? ReportView::Tree(list, *this) : ReportView::Table(list, *this)),
      tree(qobject_cast<QTreeView*>(&parts.view)),
      selection(model, parts.view, [this] { OnSelectionChanged(); })
{
    parts.Finish(model);
    if (tree)
        for (const auto signal : {&QTreeView::expanded, &QTreeView::collapsed})
            connect(tree, signal, &list, [this] { m_treeRows.reset(); });
}

void ReportList::Private::Change(const std::function<void()>& change, const RecordPtr& subject, Keep keep)
{
    QScrollBar& bar = *parts.view.verticalScrollBar();
    // The bar's value is used as a row position: with the bar at 5 and two rows arriving above,
    // the anchor is found at 7 and the bar follows to 7.
    const int top = bar.value();
    // At the very top the operator is watching for arrivals; further down, reading rows that must hold still.
    RecordPtr anchor = top > 0 && keep == Keep::TopRow ? RecordAt(top) : nullptr;
    // If the top row is itself the one that moves, the next row serves as anchor. With the bar at
    // 5 and row 5 jumping to 0, the row at 6 stays at 6, and 6 - 1 keeps the bar at 5. Latest is
    // needed because the subject may be a newer record for the same row.
    const int below = anchor && anchor == model.Latest(subject) ? 1 : 0;
    if (below)
        anchor = RecordAt(top + below);

    change();
    // The old indexes are stale after the change, so they must go before PositionOf reads them.
    m_treeRows.reset();
    const bool selectionChanged = selection.Restore();

    const int anchorPosition = PositionOf(model.IndexOf(anchor));
    // An anchor that was removed, filtered out or folded away gives -1, and so does having none;
    // the old bar value then stands.
    if (const int wanted = anchorPosition < 0 ? top : anchorPosition - below; wanted != bar.value()) {
        parts.view.doItemsLayout(); // the bar's range is otherwise brought up to date later
        bar.setValue(wanted);
    }
    if (selectionChanged)
        OnSelectionChanged();
}

void ReportList::Private::Sort(int column, Qt::SortOrder order)
{
    Change([&] { model.sort(column, order); }, {}, Keep::ScrollValue);
    parts.header.ShowSorting(model.SortColumn(), order);
}

int ReportList::Private::RowCount() const
{
    return tree ? int(TreeRows().size()) : model.rowCount();
}

QModelIndex ReportList::Private::IndexAt(int position) const
{
    // Callers may ask past the end, as Change does when the last row is its own subject; the
    // invalid index then leads to a null record.
    if (position < 0 || position >= RowCount())
        return {};
    return tree ? TreeRows()[position] : model.index(position, 0);
}

RecordPtr ReportList::Private::RecordAt(int position) const
{
    return model.RecordOf(IndexAt(position));
}

int ReportList::Private::PositionOf(const QModelIndex& index) const
{
    if (!tree || !index.isValid())
        return index.row();
    const auto& rows = TreeRows();
    const auto found = std::ranges::find(rows, index.siblingAtColumn(0));
    return found == rows.end() ? -1 : int(found - rows.begin());
}

void ReportList::Private::Tick(const std::vector<RecordPtr>& records, bool ticked)
{
    bool changed = false;
    // The |= does not short-circuit, so later records are still set after the first change.
    for (const RecordPtr& record : records)
        changed |= record && model.SetTick(record, model.TickColumn(*record), ticked);
    if (!changed)
        return;
    parts.view.viewport()->update();
    emit list.TicksChanged();
}

void ReportList::Private::BeforeInput()
{
    m_inInput = true;
    m_currentBeforeKey = model.RecordOf(parts.view.currentIndex());
}

void ReportList::Private::AfterInput(QEvent& event)
{
    // Cleared before anything is emitted, so that a handler's own selection changes are signalled
    // at once.
    m_inInput = false;
    // What was hit is settled first: any handler may change the rows.
    const auto* mouse = dynamic_cast<QMouseEvent*>(&event);
    const ReportHit hit = mouse ? HitAt(mouse->position().toPoint()) : ReportHit();
    const bool leftDown = mouse && mouse->button() == Qt::LeftButton && event.type() != QEvent::MouseButtonRelease;
    const bool ticked = leftDown && ToggleTickAt(mouse->position().toPoint());

    // A handler may destroy the list, so the guard is tested before members are touched again.
    const QPointer<ReportList> alive(&list);
    if (std::exchange(m_selectionChanged, false))
        emit list.SelectionChanged();
    if (alive && ticked)
        emit list.TicksChanged();
    // Two quick clicks on a tick box toggle it twice and must not count as a double-click on the
    // row.
    if (!alive || (ticked && event.type() == QEvent::MouseButtonDblClick))
        return;

    if (mouse)
        OnMouse(*mouse, hit);
    else if (event.type() == QEvent::Leave)
        m_hovered = {};
    else if (event.type() == QEvent::ContextMenu)
        OnMenuKey();
    else if (event.type() == QEvent::KeyPress && static_cast<QKeyEvent&>(event).key() == Qt::Key_Space)
        OnSpace();
    else if (event.type() == QEvent::KeyPress && (static_cast<QKeyEvent&>(event).key() == Qt::Key_Return ||
                                                  static_cast<QKeyEvent&>(event).key() == Qt::Key_Enter))
        OnEnter();
    else if (event.type() == QEvent::KeyPress)
        OnKeyMove();
}

const std::vector<QModelIndex>& ReportList::Private::TreeRows() const
{
    // Built on demand, depth first. An open A with children a1 and a2, followed by B, gives
    // positions 0 to 3; with A folded, B is at 1.
    if (!m_treeRows) {
        std::vector<QModelIndex> rows;
        const auto add = [&](const auto& self, const QModelIndex& parent) -> void {
            for (int row = 0; row < model.rowCount(parent); ++row) {
                const QModelIndex index = model.index(row, 0, parent);
                rows.push_back(index);
                if (model.rowCount(index) > 0 && tree->isExpanded(index))
                    self(self, index);
            }
        };
        add(add, {});
        m_treeRows = std::move(rows);
    }
    return *m_treeRows;
}

ReportHit ReportList::Private::HitAt(const QPoint& point) const
{
    return {model.RecordOf(parts.view.indexAt(point)), parts.header.logicalIndexAt(point.x()),
            parts.view.viewport()->mapToGlobal(point)};
}

bool ReportList::Private::ToggleTickAt(const QPoint& point)
{
    const QModelIndex index = parts.view.indexAt(point);
    const RecordPtr record = model.RecordOf(index);
    if (!record)
        return false;
    const ReportCell cell = record->ShownCell(index.column());
    if (!ReportCellPainter::TickTarget(parts.view.visualRect(index), cell).contains(point))
        return false;
    parts.view.viewport()->update();
    return model.SetTick(record, index.column(), !*cell.tick);
}

void ReportList::Private::OnSelectionChanged()
{
    if (m_inInput)
        m_selectionChanged = true;
    else
        emit list.SelectionChanged();
}

void ReportList::Private::OnMouse(const QMouseEvent& event, const ReportHit& hit)
{
    if (event.type() == QEvent::MouseMove) {
        if (hit.record != m_hovered.record || hit.column != m_hovered.column) {
            m_hovered = hit;
            emit list.Hovered(hit);
        }
    } else if (event.type() == QEvent::MouseButtonRelease) {
        // The row that was pressed, even if an arrival has since pushed another under the mouse.
        std::optional<ReportHit> pressed = std::exchange(m_pressed, std::nullopt);
        // No press means there is nothing to click, as on the release after a double-click. A
        // pressed row that has since been removed drops the click, one that was replaced gives its
        // newer record, and a press on empty space still clicks with a null record.
        if (!pressed || (pressed->record && !(pressed->record = model.Latest(pressed->record))))
            return;
        if (event.button() == Qt::LeftButton)
            emit list.Clicked(*pressed);
        else if (event.button() == Qt::RightButton)
            emit list.RightClicked(*pressed);
    } else if (event.type() == QEvent::MouseButtonDblClick && event.button() == Qt::LeftButton) {
        m_pressed.reset();
        if (hit.record)
            emit list.DoubleClicked(hit);
    } else {
        m_pressed = hit;
    }
}

void ReportList::Private::OnMenuKey()
{
    const QModelIndex current = parts.view.currentIndex();
    const bool selected = parts.view.selectionModel()->isSelected(current);
    const QWidget& viewport = *parts.view.viewport();
    // A current row scrolled out of sight would put the point outside the view; a bottom of -40
    // becomes 0.
    const QPoint point(std::clamp(parts.view.visualRect(current).left(), 0, viewport.width()),
                       std::clamp(parts.view.visualRect(current).bottom(), 0, viewport.height()));
    emit list.RightClicked(
        {selected ? model.RecordOf(current) : nullptr, current.column(), viewport.mapToGlobal(point)});
}

void ReportList::Private::OnKeyMove()
{
    const QModelIndex current = parts.view.currentIndex();
    const RecordPtr record = model.RecordOf(current);
    // A key that leaves the current record the same, such as one that only changes the column, is
    // not reported.
    if (!record || std::exchange(m_currentBeforeKey, nullptr) == record)
        return;
    const QWidget& viewport = *parts.view.viewport();
    const QRect cell = parts.view.visualRect(current);
    emit list.KeyedTo({record, current.column(), viewport.mapToGlobal(cell.center())});
}

bool ReportList::Private::TakesEnter() const
{
    const QModelIndex current = parts.view.currentIndex();
    return enterOpensRow && current.isValid() && parts.view.selectionModel()->isSelected(current);
}

void ReportList::Private::OnEnter()
{
    const QModelIndex current = parts.view.currentIndex();
    const QWidget& viewport = *parts.view.viewport();
    emit list.DoubleClicked(
        {model.RecordOf(current), current.column(), viewport.mapToGlobal(parts.view.visualRect(current).center())});
}

void ReportList::Private::OnSpace()
{
    const RecordPtr current = model.RecordOf(parts.view.currentIndex());
    // The current row decides for the whole selection: if it is unticked, the selected rows become
    // ticked, whatever mix they had.
    if (const int column = current ? model.TickColumn(*current) : -1; column >= 0)
        Tick(selection.Records(), !*current->ShownCell(column).tick);
}
