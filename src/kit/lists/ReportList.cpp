/*
 * Puts the list's interface over a Private that holds the view, the header, the model and the
 * selection. Changes to the rows and the set of columns run as functions inside Private::Change,
 * while matters of looks go straight to the header or the view. A request to sort sets the model's
 * sorting first and then calls the owner, if it sorts the rows itself. Rows read out by position,
 * key, selection or tick pass through the model's Prepare, except in FindAsItStands and
 * SelectedAsTheyStand.
 */
#include "kit/lists/ReportList.h"

#include "kit/Theme.h"
#include "kit/lists/ReportHeaderMenu.h"
#include "kit/lists/ReportLayout.h"
#include "kit/lists/ReportListPrivate.h"
#include "platform/Profile.h"

#include <QScrollBar>
#include <QTreeView>

#include <numeric>

namespace {

constexpr auto kLayoutKey = "State";
constexpr int kWidestHint = 1000;
constexpr int kRowsInHint = 10;
constexpr int kLeastWidth = 80;

} // namespace

ReportList::ReportList(Shape shape) : m_private(std::make_unique<Private>(*this, shape))
{
    setFocusProxy(&View());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    SetMetrics(Theme::ListFont(), Theme::ListRowHeight());
    connect(&m_private->parts.header, &QHeaderView::sectionClicked, this, [this](int column) {
        // Both are asked at the click: SetSortable works at any time, and NextSortOrder is
        // virtual, so a derived list can choose the direction for each column.
        if (m_private->sortable)
            SortBy(column, NextSortOrder(column));
    });
}

ReportList::~ReportList()
{
    delete &View(); // before the model and the listener that it refers to
}

void ReportList::SetColumns(const std::vector<ReportColumn>& columns)
{
    ReportHeader& header = m_private->parts.header;
    std::vector<ReportColumn> sized = columns;
    QStringList captions;
    for (ReportColumn& column : sized) {
        // A column declared 0 wide is hidden but still gets a usable width for when it is shown.
        // The widest need wins: 80 declared, 48 for the caption and 95 for the usual content give
        // 95.
        column.visible = column.visible && column.width > 0;
        column.width = std::max({column.width, header.CaptionWidth(column.caption), header.ContentWidth(column)});
        captions.append(column.caption);
    }
    std::vector<int> order(columns.size());
    std::iota(order.begin(), order.end(), 0);
    m_private->Change([&] {
        // Without columns the header ignores resizes and paints no section while the model's
        // columns change. The new ones follow SetCaptions, as Arrange moves and sizes sections
        // that must exist by then.
        header.Arrange({}, {});
        m_private->model.SetCaptions(captions);
        header.Arrange(std::move(sized), order);
        header.ShowSorting(-1, Qt::AscendingOrder);
    });
    // sizeHint follows the column widths, so the surrounding layout has to ask again.
    updateGeometry();
}

void ReportList::SetFitToWidth(bool fit)
{
    View().setHorizontalScrollBarPolicy(fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    m_private->parts.header.SetFitToWidth(fit);
}

void ReportList::SetColumnVisible(int column, bool visible)
{
    m_private->parts.header.ChangeColumn(column, [&](ReportColumn& changed) { changed.visible = visible; });
}

void ReportList::SetHeaderVisible(bool visible)
{
    m_private->parts.header.SetCaptionsVisible(visible);
}

void ReportList::SetColumnAlignment(int column, Qt::Alignment alignment)
{
    m_private->parts.header.ChangeColumn(column, [&](ReportColumn& changed) { changed.alignment = alignment; });
}

void ReportList::SetMetrics(const QFont& font, int rowHeight)
{
    m_private->parts.SetMetrics(font, rowHeight);
}

void ReportList::EnableHeaderMenu(bool enabled)
{
    if (enabled && !m_private->headerMenuConnected) {
        // The connection is made once and kept, since a second one would open the menu twice.
        // Turning the menu off works through the context menu policy.
        m_private->headerMenuConnected = true;
        connect(this, &ReportList::HeaderRightClicked, this, &ReportList::ShowHeaderMenu);
    }
    EnableHeaderRightClick(enabled);
}

void ReportList::EnableHeaderRightClick(bool enabled)
{
    ReportHeader& header = m_private->parts.header;
    if (enabled && !m_private->headerRightClickConnected) {
        m_private->headerRightClickConnected = true;
        connect(&header, &QWidget::customContextMenuRequested, this, [this, &header](const QPoint& point) {
            // The point is in the viewport's coordinates, as for any Qt scroll area.
            // logicalIndexAt gives -1 beside the columns, and the record of the hit stays null.
            emit HeaderRightClicked(
                {.column = header.logicalIndexAt(point), .screenPos = header.viewport()->mapToGlobal(point)});
        });
    }
    header.setContextMenuPolicy(enabled ? Qt::CustomContextMenu : Qt::DefaultContextMenu);
}

void ReportList::ShowHeaderMenu(const ReportHit& hit)
{
    ShowReportHeaderMenu(m_private->parts.header, hit.column, hit.screenPos);
}

void ReportList::SetSortable(bool sortable)
{
    m_private->sortable = sortable;
}

void ReportList::SetOwnerSorting(std::function<void()> resort)
{
    // Tested before the move below, after which resort can no longer be relied on. An empty
    // function hands the sorting back to the list.
    m_private->model.SetSortedByOwner(bool(resort));
    m_private->resort = std::move(resort);
}

void ReportList::SortBy(int column, Qt::SortOrder order)
{
    // Stored before resort runs, because resort learns the wanted order from SortColumn and
    // SortOrder.
    m_private->Sort(column, order);
    if (m_private->resort)
        m_private->resort();
}

void ReportList::SortAgain()
{
    SortBy(SortColumn(), SortOrder());
}

int ReportList::SortColumn() const
{
    return m_private->model.SortColumn();
}

Qt::SortOrder ReportList::SortOrder() const
{
    return m_private->model.SortOrder();
}

int ReportList::ColumnCount() const
{
    return int(m_private->parts.header.Columns().size());
}

std::vector<int> ReportList::DisplayedColumns() const
{
    return m_private->parts.header.Displayed();
}

std::vector<int> ReportList::ColumnOrder() const
{
    return m_private->parts.header.Order();
}

QString ReportList::Caption(int column) const
{
    return m_private->model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

void ReportList::SaveLayout(const QString& section) const
{
    const ReportHeader& header = m_private->parts.header;
    // These are the header's stored widths, not the sizes on screen, so those of a fitted list are
    // proportions that suit any width.
    Profile::Write(section, kLayoutKey,
                   ReportLayout{header.Columns(), header.Order(), SortColumn(), SortOrder()}.Saved());
}

void ReportList::LoadLayout(const QString& section)
{
    ReportHeader& header = m_private->parts.header;
    // The saved text is checked against the columns the list has now, so SetColumns must come
    // first.
    if (const auto layout = ReportLayout{header.Columns()}.Restored(Profile::Read(section, kLayoutKey).toString())) {
        header.Arrange(layout->columns, layout->order);
        // Not SortBy, which would call the owner's resort.
        m_private->Sort(layout->sortColumn, layout->sortOrder);
    }
}

void ReportList::SetRecords(std::vector<RecordPtr> records)
{
    m_private->Change([&] { m_private->model.SetRecords(std::move(records)); });
}

void ReportList::Clear()
{
    SetTotals({});
    SetRecords({});
}

void ReportList::Put(RecordPtr record)
{
    PutChild(nullptr, std::move(record));
}

bool ReportList::PutChild(const RecordPtr& parent, RecordPtr child)
{
    if (RefusesParent(parent))
        return false;
    // child is needed twice, in the function and as an argument of Change, so it is not moved.
    m_private->Change([&] { m_private->model.Put(child, parent); }, child);
    return true;
}

bool ReportList::Add(RecordPtr record, const RecordPtr& parent)
{
    if (RefusesParent(parent))
        return false;
    m_private->Change([&] { m_private->model.Add(record, parent); }, record);
    return true;
}

bool ReportList::RefusesParent(const RecordPtr& parent) const
{
    // A row filed under another in a flat list would be kept, counted nowhere and never drawn.
    if (!parent || m_private->tree)
        return false;
    qCritical("ReportList: a flat list has no rows under others; the row was not added");
    return true;
}

void ReportList::Remove(qint64 key)
{
    Remove(RecordByKey(key));
}

void ReportList::Remove(const RecordPtr& record)
{
    m_private->Change([&] { m_private->model.Remove(record); });
}

void ReportList::Refresh(const RecordPtr& record)
{
    m_private->Change([&] { m_private->model.Refresh(record); }, record);
    // The header paints the totals, so repainting the view does not reach them.
    if (!Totals().empty())
        m_private->parts.header.viewport()->update();
}

void ReportList::RefreshAll()
{
    // This only asks for painting: rows keep their places even when the cells they sort by have
    // changed.
    View().viewport()->update();
    m_private->parts.header.viewport()->update();
}

void ReportList::SetFilter(std::function<bool(const ReportRecord&)> shows)
{
    m_private->Change([&] { m_private->model.SetFilter(std::move(shows)); });
}

void ReportList::SetTotals(std::vector<RecordPtr> totals)
{
    m_private->parts.header.SetTotals(std::move(totals));
}

const std::vector<RecordPtr>& ReportList::Totals() const
{
    return m_private->parts.header.Totals();
}

void ReportList::ExpandAll()
{
    if (m_private->tree)
        m_private->Change([this] { m_private->tree->expandAll(); });
}

void ReportList::SetTreeColumn(int column)
{
    if (m_private->tree)
        m_private->tree->setTreePosition(column);
}

int ReportList::RowCount() const
{
    return m_private->RowCount();
}

int ReportList::PositionOf(const RecordPtr& record) const
{
    return m_private->PositionOf(m_private->model.IndexOf(record));
}

ReportCell ReportList::CellAt(int position, int column) const
{
    const RecordPtr record = RecordAt(position);
    ReportCell cell = record ? record->ShownCell(column) : ReportCell();
    // The number belongs to the place on display, not to the record: position 0 shows 1, and a row
    // that moves is numbered anew.
    if (cell.showsRowNumber)
        cell.text = QString::number(position + 1);
    return cell;
}

void ReportList::SetEnterOpensRow(bool opens)
{
    m_private->enterOpensRow = opens;
}

void ReportList::SetMultipleSelection(bool multiple)
{
    View().setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void ReportList::SelectRow(int position)
{
    const std::vector<int> columns = DisplayedColumns();
    // The mark goes to the leftmost visible column, as a hidden one, perhaps column 0, has no
    // place to scroll to. For a position outside the list the index is invalid, and the select
    // below then only clears.
    const QModelIndex index = m_private->IndexAt(position).siblingAtColumn(columns.empty() ? 0 : columns.front());
    QItemSelectionModel& selection = *View().selectionModel();
    // NoUpdate moves the mark alone and leaves the selection to the select below.
    selection.setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    View().scrollTo(index);
    selection.select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ReportList::SelectRows(const std::vector<RecordPtr>& records)
{
    QItemSelectionModel& selection = *View().selectionModel();
    selection.clearSelection();
    // Rows are selected one by one so that Selection can give them back in the order of records.
    for (const RecordPtr& record : records)
        if (const int position = PositionOf(record); position >= 0)
            selection.select(m_private->IndexAt(position), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

int ReportList::CurrentRow() const
{
    return m_private->PositionOf(View().currentIndex());
}

QAbstractItemView& ReportList::View() const
{
    return m_private->parts.view;
}

QRect ReportList::RevealCell(int position, int column)
{
    const QModelIndex index = m_private->IndexAt(position).siblingAtColumn(column);
    // Rows that have just come in may not be laid out yet, and visualRect depends on the layout.
    View().doItemsLayout();
    View().scrollTo(index);
    // The centre decides, as a wide cell need not fit whole. If it is still out of sight, the bar
    // is set to where the column starts.
    if (!View().viewport()->rect().contains(View().visualRect(index).center()))
        View().horizontalScrollBar()->setValue(m_private->parts.header.sectionPosition(column));
    return View().visualRect(index);
}

QSize ReportList::sizeHint() const
{
    const ReportHeader& header = m_private->parts.header;
    const int frame = 2 * View().frameWidth();
    const int width = header.NaturalWidth() + View().verticalScrollBar()->sizeHint().width() + frame;
    // With rows of 20, a header of 26 and a frame of 1, the height is 26 + 200 + 2 = 228. Columns
    // that need 1,500 pixels still ask for 1,000, and the rest is scrolled to.
    return {std::clamp(width, kLeastWidth, kWidestHint),
            header.sizeHint().height() + kRowsInHint * header.RowHeight() + frame};
}

QSize ReportList::minimumSizeHint() const
{
    return {kLeastWidth, 3 * m_private->parts.header.RowHeight()};
}

void ReportList::resizeEvent(QResizeEvent*)
{
    // No layout manages the view, so it is kept at the full size of the list here.
    View().setGeometry(rect());
}

std::optional<double> ReportList::SortKeyOf(const ReportCell& cell, int) const
{
    // A cell with nothing but a tick sorts by it as 0 or 1, so ascending puts the unticked rows
    // first. With text beside the tick, and no key, it sorts by the text.
    if (!cell.sortKey && cell.tick && cell.text.isEmpty())
        return *cell.tick;
    return cell.sortKey;
}

Qt::SortOrder ReportList::NextSortOrder(int column) const
{
    // Clicks on one column give ascending, descending, ascending and so on; a click on another
    // starts with ascending.
    return column == SortColumn() && SortOrder() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
}

void ReportList::SetPreparer(std::function<void(const std::vector<RecordPtr>&)> prepare)
{
    m_private->model.SetPreparer(std::move(prepare));
}

std::vector<RecordPtr> ReportList::Prepared(std::vector<RecordPtr> records) const
{
    m_private->model.Prepare(records);
    return records;
}

RecordPtr ReportList::RecordAt(int position) const
{
    RecordPtr record = m_private->RecordAt(position);
    // The temporary vector points to the same record, so cells made ready through it are ready in
    // the one returned.
    m_private->model.Prepare({record});
    return record;
}

RecordPtr ReportList::RecordByKey(qint64 key) const
{
    RecordPtr record = m_private->model.Find(key);
    m_private->model.Prepare({record});
    return record;
}

RecordPtr ReportList::FindAsItStands(qint64 key) const
{
    return m_private->model.Find(key);
}

std::vector<RecordPtr> ReportList::AllRecords() const
{
    return Prepared(m_private->model.Rows());
}

std::vector<RecordPtr> ReportList::SelectedRecords() const
{
    return Prepared(m_private->selection.Records());
}

std::vector<RecordPtr> ReportList::SelectedAsTheyStand() const
{
    return m_private->selection.Records();
}

std::vector<RecordPtr> ReportList::TickedRecords() const
{
    // A row that is not ready still tells its tick, so only the ticked ones are fetched.
    std::vector<RecordPtr> records = m_private->model.Rows();
    std::erase_if(records, [this](const RecordPtr& record) {
        // Below 0 means that the row has no tick. Otherwise the cell of that column must hold one,
        // as the next line reads it without asking.
        const int column = m_private->model.TickColumn(*record);
        return column < 0 || !*record->ShownCell(column).tick;
    });
    return Prepared(std::move(records));
}
