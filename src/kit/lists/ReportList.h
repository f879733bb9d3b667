#pragma once

#include "kit/lists/ReportColumn.h"
#include "kit/lists/ReportRecord.h"

#include <QWidget>

#include <functional>
#include <memory>

class QAbstractItemView;

/// Where the mouse was.
struct ReportHit
{
    RecordPtr record; ///< null below the last row
    int column = -1;  ///< as the columns were declared
    QPoint screenPos;

    template <class Record>
    std::shared_ptr<Record> As() const
    {
        return std::dynamic_pointer_cast<Record>(record);
    }
};

/// The list of every screen: sortable, with movable columns and rows of one height.
class ReportList : public QWidget
{
    Q_OBJECT
public:
    enum class Shape { Flat, Tree };

    explicit ReportList(Shape shape = Shape::Flat);
    ~ReportList() override;

    // Columns

    /// Replaces the columns and ends any sorting. The list asks for room enough to show them.
    void SetColumns(const std::vector<ReportColumn>& columns);
    /// Columns share the list's width in the proportion of their widths, in place of scrolling sideways.
    void SetFitToWidth(bool fit);
    void SetColumnVisible(int column, bool visible);
    void SetHeaderVisible(bool visible);
    void SetColumnAlignment(int column, Qt::Alignment alignment);
    /// For a list that is already made when the operator changes the setting.
    void SetMetrics(const QFont& font, int rowHeight);
    /// Offers "항목 보기" and "정렬" on a right click on the header, or no longer.
    void EnableHeaderMenu(bool enabled = true);
    /// Tells of a right click on the header (`HeaderRightClicked`), or no longer, for an owner that answers it
    /// itself.
    void EnableHeaderRightClick(bool enabled = true);
    /// "항목 보기" and "정렬" for the column of the hit, at its point; nothing beside the columns.
    void ShowHeaderMenu(const ReportHit& hit);
    void SetSortable(bool sortable);
    /// For a list whose owner sorts its rows (a big list sorted where its rows are kept): the rows then stay in the
    /// order they are given, the header shows the sorting asked for, and a sorting asked for (`SortBy`, a click on a
    /// header) calls `resort`, which gives the rows again in that order (`SortColumn`, `SortOrder`). Without it, the
    /// list sorts by its cells, as before.
    void SetOwnerSorting(std::function<void()> resort);
    /// Equal rows stay in the order they came in. Column -1 ends the sorting.
    void SortBy(int column, Qt::SortOrder order);
    /// Sorts all rows again, after many have changed.
    void SortAgain();
    /// -1 when the list is not sorted.
    int SortColumn() const;
    Qt::SortOrder SortOrder() const;
    int ColumnCount() const;
    /// The visible columns, left to right.
    std::vector<int> DisplayedColumns() const;
    /// Every column, hidden ones too, left to right as the operator has arranged them.
    std::vector<int> ColumnOrder() const;
    QString Caption(int column) const;
    /// Order, widths, visibility, alignment and sorting, as "State" of a profile section.
    void SaveLayout(const QString& section) const;
    /// A missing or damaged layout, or one of other columns, changes nothing. An owner that sorts is not called: its
    /// next fill follows the sorting restored.
    void LoadLayout(const QString& section);

    // Rows

    /// Replaces all rows in one batch. Rows with keys that come back stay selected, and in view.
    void SetRecords(std::vector<RecordPtr> records);
    /// One `Record(value, extra...)` for each of `values`.
    template <class Record, class Values, class... Extra>
    void Fill(const Values& values, const Extra&... extra)
    {
        std::vector<RecordPtr> records;
        for (const auto& value : values)
            records.push_back(std::make_shared<Record>(value, extra...));
        SetRecords(std::move(records));
    }
    /// For a big list whose rows fetch their cells when they are needed (`ReportRecord::CellsReady`): the list hands
    /// `prepare` the rows that are not ready before it reads their cells (those coming on screen as it paints, all of
    /// them as it sorts or filters), and the rows it gives out (`At`, `Find`, `Records`, `Selection`, `Ticked`) are
    /// ready. So the work of a list follows the rows shown, not the rows listed. `prepare` must not change the list.
    void SetPreparer(std::function<void(const std::vector<RecordPtr>&)> prepare);
    /// Removes the total rows too.
    void Clear();
    /// Adds a row at its sorted place, or replaces the row of the same key.
    /// Selection, the operator's tick and the scroll position stay.
    void Put(RecordPtr record);
    /// Adds a row under another in a tree, or replaces the row of the same key. A flat list has no rows under
    /// others, so there it refuses a parent, adds nothing and answers false.
    bool PutChild(const RecordPtr& parent, RecordPtr child);
    /// Adds a row, under `parent` in a tree, beside any row of the same key: two rows of one key are then both
    /// shown, and `Find` gives the one that came first. A flat list refuses a parent as `PutChild` does.
    bool Add(RecordPtr record, const RecordPtr& parent = {});
    void Remove(qint64 key);
    void Remove(const RecordPtr& record);
    /// Shows, and sorts again, a row whose cells changed.
    void Refresh(const RecordPtr& record);
    /// Repaints rows whose cells follow the clock or a setting.
    void RefreshAll();
    /// Rows that fail the test are kept but hidden. An empty test shows all.
    void SetFilter(std::function<bool(const ReportRecord&)> shows);
    /// Rows fixed above the data, outside sorting, selection and `RowCount`.
    void SetTotals(std::vector<RecordPtr> totals);
    const std::vector<RecordPtr>& Totals() const;
    void ExpandAll();
    /// The column of a tree that draws the branches and indents; column 0 unless set.
    void SetTreeColumn(int column);

    /// Of the rows on display.
    int RowCount() const;
    template <class Record = ReportRecord>
    std::shared_ptr<Record> At(int position) const
    {
        return std::dynamic_pointer_cast<Record>(RecordAt(position));
    }
    template <class Record = ReportRecord>
    std::shared_ptr<Record> Find(qint64 key) const
    {
        return std::dynamic_pointer_cast<Record>(RecordByKey(key));
    }
    /// The row of that key as it stands, its cells ready or not.
    RecordPtr FindAsItStands(qint64 key) const;
    /// The rows that the filter shows, top to bottom, with a tree's folded rows where unfolding would show them.
    template <class Record = ReportRecord>
    std::vector<std::shared_ptr<Record>> Records() const
    {
        return Cast<Record>(AllRecords());
    }
    /// -1 when the row is not on display.
    int PositionOf(const RecordPtr& record) const;
    /// A cell as the operator sees it, with its row number and tick.
    ReportCell CellAt(int position, int column) const;

    // Selection and ticks

    /// Enter on a selected row opens it as a double click on its current cell does; with no row selected it still
    /// goes to the window.
    void SetEnterOpensRow(bool opens);
    /// Several rows may be selected unless this is turned off.
    void SetMultipleSelection(bool multiple);
    /// The row selected first; null when none is.
    template <class Record = ReportRecord>
    std::shared_ptr<Record> Selected() const
    {
        for (const RecordPtr& record : SelectedAsTheyStand())
            if (auto typed = std::dynamic_pointer_cast<Record>(record))
                return std::dynamic_pointer_cast<Record>(Prepared({std::move(typed)}).front());
        return nullptr;
    }
    /// In the order selected.
    template <class Record = ReportRecord>
    std::vector<std::shared_ptr<Record>> Selection() const
    {
        return Cast<Record>(SelectedRecords());
    }
    /// Selects that row alone and scrolls to it; a position outside the list clears the selection.
    void SelectRow(int position);
    /// Selects exactly these rows, in this order; those not on display are left out.
    void SelectRows(const std::vector<RecordPtr>& records);
    /// The position of the row with the keyboard's mark; -1 when none.
    int CurrentRow() const;
    /// Of `Records()`, folded or not.
    template <class Record = ReportRecord>
    std::vector<std::shared_ptr<Record>> Ticked() const
    {
        return Cast<Record>(TickedRecords());
    }

    /// The Qt view inside, for key filters and tests.
    QAbstractItemView& View() const;
    /// Where a cell is in the view's viewport, once its row has been scrolled into sight.
    QRect RevealCell(int position, int column);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void Clicked(const ReportHit& hit);
    /// Only on a row.
    void DoubleClicked(const ReportHit& hit);
    /// After the row under the mouse has been selected; also for the menu key.
    void RightClicked(const ReportHit& hit);
    /// On the header, once enabled: no row, and the column -1 beside the columns.
    void HeaderRightClicked(const ReportHit& hit);
    /// A key moved the keyboard's mark to another row, which stands for a click on it.
    void KeyedTo(const ReportHit& hit);
    /// The mouse came over another cell.
    void Hovered(const ReportHit& hit);
    void SelectionChanged();
    void TicksChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    /// What a cell sorts by; nothing for its text.
    virtual std::optional<double> SortKeyOf(const ReportCell& cell, int column) const;
    /// The direction that a click on a column's header asks for.
    virtual Qt::SortOrder NextSortOrder(int column) const;

private:
    bool RefusesParent(const RecordPtr& parent) const;
    RecordPtr RecordAt(int position) const;
    RecordPtr RecordByKey(qint64 key) const;
    std::vector<RecordPtr> AllRecords() const;
    std::vector<RecordPtr> SelectedRecords() const;
    std::vector<RecordPtr> SelectedAsTheyStand() const;
    /// `records`, their cells made ready.
    std::vector<RecordPtr> Prepared(std::vector<RecordPtr> records) const;
    std::vector<RecordPtr> TickedRecords() const;

    template <class Record>
    static std::vector<std::shared_ptr<Record>> Cast(const std::vector<RecordPtr>& records)
    {
        std::vector<std::shared_ptr<Record>> result;
        for (const auto& record : records)
            if (auto typed = std::dynamic_pointer_cast<Record>(record))
                result.push_back(std::move(typed));
        return result;
    }

    struct Private;
    std::unique_ptr<Private> m_private;
};
