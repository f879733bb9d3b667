/*
 * Builds the table or tree that shows a report, draws its cells and decides which input stays with
 * the list. `Table` and `Tree` create the view and its header; `Finish` then adds the delegate and
 * cuts unwanted header connections. Mouse and key events that the list keeps are bracketed by
 * `BeforeInput` and `AfterInput`, so that the owner acts once Qt has finished. Before a paint, the
 * model is asked to prepare the rows in sight, and the delegate then draws each cell from its
 * record.
 */
#include "kit/lists/ReportView.h"

#include "kit/lists/ReportCellPainter.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeView>

namespace {

// The least row height in pixels, however small the font.
constexpr int kLowestRow = 18;

// Draws cells without Qt's own item painting. The view is its parent and deletes it; the copied
// `ReportView` holds only references.
class CellDelegate : public QStyledItemDelegate
{
public:
    CellDelegate(const ReportModel& model, const ReportView& parts)
        : QStyledItemDelegate(&parts.view), m_model(model), m_parts(parts)
    {
    }

    // A tree's position is the scroll bar's value, which counts rows, plus the rows above the cell
    // on screen. With the bar at 10, rows 20 high and the cell's centre at 50, that is 10 + 2 =
    // 12, shown as row number 13.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto& [view, header] = m_parts;
        const int column = index.column();
        if (column >= std::ssize(header.Columns()))
            return;
        // A tree's index does not tell how many rows are above it; its place on screen does.
        const int position = qobject_cast<QTreeView*>(&view)
                                 ? view.verticalScrollBar()->value() + option.rect.center().y() / header.RowHeight()
                                 : index.row();
        const RecordPtr record = m_model.RecordOf(index);
        ReportCell cell = record->ShownCell(column);
        if (cell.showsRowNumber)
            cell.text = QString::number(position + 1);
        ItemMetrics metrics;
        record->GetItemMetrics({position, column, cell}, metrics);
        // Applied after the row's own metrics so that the selection's colours win; bold stays. The
        // active palette is used even when the list has no focus.
        if (option.state & QStyle::State_Selected) {
            metrics.background = option.palette.color(QPalette::Active, QPalette::Highlight);
            metrics.text = option.palette.color(QPalette::Active, QPalette::HighlightedText);
        }
        ReportCellPainter::Paint(*painter, view, option.rect, cell, header.Columns()[column], metrics);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The height must match the header's row height, because `paint` divides by it to find a
        // tree row's position.
        return {QStyledItemDelegate::sizeHint(option, index).width(), m_parts.header.RowHeight()};
    }

private:
    const ReportModel& m_model;
    ReportView m_parts;
};

/// Enter, Esc and letters are commands of the window around the list.
bool BelongsToWindow(const QKeyEvent& event)
{
    // Digits and signs count as letters here too. Space and combinations with Ctrl do not, so
    // Ctrl+A still reaches Qt's select-all.
    const bool letter = !event.text().isEmpty() && event.text().front().isPrint() && event.key() != Qt::Key_Space &&
                        !(event.modifiers() & Qt::ControlModifier);
    return letter || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Escape;
}

// Input, scrolling and preparation rules shared by the table and the tree. Inherited members need
// `this->` because the base is a template parameter.
template <class Base>
class RowView : public Base
{
public:
    RowView(QWidget& parent, ReportViewListener& listener) : Base(&parent), m_listener(listener)
    {
        this->setSelectionBehavior(Base::SelectRows);
        this->setSelectionMode(Base::ExtendedSelection);
        this->setEditTriggers(Base::NoEditTriggers);
        this->setTabKeyNavigation(false);
        // The delegate relies on this: scrolling by pixel would make the bar's value useless as a
        // count of rows.
        this->setVerticalScrollMode(Base::ScrollPerItem);
        this->setHorizontalScrollMode(Base::ScrollPerPixel);
        // Without tracking, mouse moves would arrive only while a button is held down.
        this->setMouseTracking(true);
    }

    // Switches off Qt's jump to the row that begins with the typed text.
    void keyboardSearch(const QString&) override {}

    /// Only up and down: the unit is the row.
    void scrollTo(const QModelIndex& index, QAbstractItemView::ScrollHint hint) override
    {
        // Qt would also scroll sideways to show the index's column, so the old offset is put back.
        const int sideways = this->horizontalScrollBar()->value();
        Base::scrollTo(index, hint);
        this->horizontalScrollBar()->setValue(sideways);
    }

protected:
    bool viewportEvent(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Leave:
            // Qt's handler may leave the event ignored, which would pass it on to the parent
            // widget, so it is accepted afterwards. The listener comes last because it may change
            // the list.
            m_listener.BeforeInput();
            Base::viewportEvent(event);
            event->accept();
            m_listener.AfterInput(*event);
            return true;
        case QEvent::ContextMenu: // the release of the right button stands for it
            event->accept();
            return true;
        // Has to precede Qt's painting, which makes the delegate read the cells.
        case QEvent::Paint: PrepareShown(); return Base::viewportEvent(event);
        default: return Base::viewportEvent(event);
        }
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (event->reason() == QContextMenuEvent::Mouse)
            return;
        m_listener.BeforeInput();
        m_listener.AfterInput(*event);
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Shift+F10 is the menu key of keyboards that have none; the window system sends only the real key's.
        if (event->key() == Qt::Key_F10 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
            // Both points are (0, 0), so they do not tell where in the list the menu belongs.
            QContextMenuEvent menu(QContextMenuEvent::Keyboard, {}, {}, event->modifiers());
            contextMenuEvent(&menu);
            event->accept();
            return;
        }
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Only plain Enter can stay; the keypad's own modifier is masked out. Ctrl+Enter falls
        // through to the test below and goes to the window.
        if (enter && m_listener.TakesEnter() && !(event->modifiers() & ~Qt::KeypadModifier)) {
            m_listener.BeforeInput();
            event->accept();
            m_listener.AfterInput(*event);
            return;
        }
        if (BelongsToWindow(*event)) {
            // An ignored key event travels on to the parent widget, and the listener hears nothing
            // of it.
            event->ignore();
            return;
        }
        m_listener.BeforeInput();
        Base::keyPressEvent(event);
        m_listener.AfterInput(*event);
    }

private:
    /// The rows about to be painted fetch their cells in one go, rather than one at a time as each is drawn.
    void PrepareShown()
    {
        // `ReportModel` declares no `Q_OBJECT`, so `qobject_cast` cannot be used for it.
        const auto* model = dynamic_cast<const ReportModel*>(this->model());
        if (!model || !model->HasPreparer())
            return;
        std::vector<RecordPtr> shown;
        const int height = this->viewport()->height();
        // Steps from the top of one row to the next: with rows 20 high and a viewport of 50, it
        // looks at 0, 20 and 40 and so includes the row cut off at the bottom. Advancing by at
        // least one pixel guarantees an end.
        for (int y = 0; y < height;) {
            const QModelIndex index = this->indexAt(QPoint(0, y));
            if (!index.isValid())
                break;
            shown.push_back(model->RecordOf(index));
            y = std::max(y + 1, this->visualRect(index).bottom() + 1);
        }
        model->Prepare(shown);
    }

    ReportViewListener& m_listener;
};

class RowTable : public RowView<QTableView>
{
public:
    using RowView::RowView;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        // Left and Right scroll the list sideways; returning the current index leaves the current
        // row alone.
        if (action == MoveLeft || action == MoveRight) {
            horizontalScrollBar()->triggerAction(action == MoveLeft ? QScrollBar::SliderSingleStepSub
                                                                    : QScrollBar::SliderSingleStepAdd);
            return currentIndex();
        }
        // A table takes Home and End for the ends of a row, unless Ctrl is down.
        if (action == MoveHome || action == MoveEnd)
            modifiers |= Qt::ControlModifier;
        return RowView::moveCursor(action, modifiers);
    }
};

} // namespace

ReportView ReportView::Table(QWidget& parent, ReportViewListener& listener)
{
    auto* table = new RowTable(parent, listener);
    auto* header = new ReportHeader(*table);
    table->setHorizontalHeader(header);
    table->setShowGrid(false);
    // Though hidden, this header still holds the row heights, which `SetMetrics` sets through it.
    table->verticalHeader()->hide();
    table->verticalHeader()->setMinimumSectionSize(1);
    return {*table, *header};
}

ReportView ReportView::Tree(QWidget& parent, ReportViewListener& listener)
{
    auto* tree = new RowView<QTreeView>(parent, listener);
    auto* header = new ReportHeader(*tree);
    tree->setHeader(header);
    // The position worked out in `CellDelegate::paint` holds only while all rows are equally high.
    tree->setUniformRowHeights(true);
    tree->setExpandsOnDoubleClick(false);
    header->setFirstSectionMovable(false);
    return {*tree, *header};
}

// The view connects its row header to the model on receiving it, so before that there would be
// nothing to disconnect.
void ReportView::Finish(const ReportModel& model) const
{
    view.setItemDelegate(new CellDelegate(model, *this));
    header.setSectionsClickable(true);
    if (const auto* table = qobject_cast<QTableView*>(&view)) {
        // A click on a caption sorts; it selects no column.
        QObject::disconnect(&header, SIGNAL(sectionPressed(int)), table, nullptr);
        QObject::disconnect(&header, SIGNAL(sectionEntered(int)), table, nullptr);
        // Rows are of one height, so the hidden row header need not walk all of them when one moves.
        QObject::disconnect(&model, &ReportModel::rowsAboutToBeMoved, table->verticalHeader(), nullptr);
        QObject::disconnect(&model, &ReportModel::rowsMoved, table->verticalHeader(), nullptr);
    }
}

void ReportView::SetMetrics(const QFont& font, int rowHeight) const
{
    // A font 16 high makes rows of at least 20; one 12 high gives 16, and the floor of 18 applies.
    const int height = std::max({rowHeight, QFontMetrics(font).height() + 4, kLowestRow});
    view.setFont(font);
    header.SetRowHeight(height);
    if (const auto* table = qobject_cast<QTableView*>(&view))
        table->verticalHeader()->setDefaultSectionSize(height);
    // Comes last, as the new layout reads the header's row height through `sizeHint`.
    view.doItemsLayout();
}
