#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

/// What one cell of a list shows, and how it sorts.
struct ReportCell
{
    QString text;
    /// Cells with a key sort by it, before cells without; those sort by their text, in Korean order.
    std::optional<double> sortKey;
    /// A check box, ticked or not.
    std::optional<bool> tick;
    /// Shows the row's position from 1, whatever the sorting.
    bool showsRowNumber = false;
    /// The icon stands for "yes": with no text beside it, it is exported as TRUE.
    bool iconMeansYes = false;
    QIcon icon;
    QString toolTip;

    ReportCell() = default;
    ReportCell(QString text) : text(std::move(text)) {}
    ReportCell(const char* text) : text(text) {}
    /// Plain digits, sorted by value.
    ReportCell(int number) : text(QString::number(number)), sortKey(number) {}
    ReportCell(QString text, double sortKey) : text(std::move(text)), sortKey(sortKey) {}

    ReportCell WithIcon(QIcon value) &&
    {
        icon = std::move(value);
        return std::move(*this);
    }
    ReportCell WithToolTip(QString value) &&
    {
        toolTip = std::move(value);
        return std::move(*this);
    }
};

/// The cell being drawn.
struct DrawnCell
{
    int position; ///< of its row on display, from 0
    int column;   ///< as the columns were declared, wherever the operator moved it
    const ReportCell& cell;
};

/// Invalid colours leave the list's own.
struct ItemMetrics
{
    QColor background;
    QColor text;
    bool bold = false;
};

/// Shades every second row on display, and shows "Undeliverable" in red.
void RowMetricsStandard(const DrawnCell& drawn, ItemMetrics& metrics);
/// The same with a slightly different grey.
void RowMetricsLight(const DrawnCell& drawn, ItemMetrics& metrics);

/// One row of a list. A row class gives its cells to this constructor and keeps what its screen's commands need;
/// the row of a big list keeps typed values instead and overrides `Cell`.
class ReportRecord
{
public:
    ReportRecord() = default;
    ReportRecord(std::initializer_list<ReportCell> cells) : m_cells(cells) {}
    explicit ReportRecord(std::vector<ReportCell> cells) : m_cells(std::move(cells)) {}
    virtual ~ReportRecord() = default;

    /// Empty beyond the last one.
    virtual ReportCell Cell(int column) const;
    /// Call `ReportList::Refresh` afterwards.
    void SetCell(int column, ReportCell cell);
    /// `Cell` with the tick that the operator left in it.
    ReportCell ShownCell(int column) const;
    /// For the list, as the operator ticks.
    void SetTick(int column, bool ticked);
    virtual void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const
    {
        RowMetricsStandard(drawn, metrics);
    }

    /// What `ReportList::Find`, `Put` and `Remove` know the row by; it must not change. 0 for none.
    virtual qint64 Key() const { return 0; }
    /// False for a row of a big list whose cells are fetched when they are needed (`ReportList::SetPreparer`). Before
    /// that it gives its key and its tick, and empty cells.
    virtual bool CellsReady() const { return true; }

private:
    std::vector<ReportCell> m_cells;
};

/// Rows are shared, so a handler that opens a box still holds a whole row when the list has been refilled meanwhile.
using RecordPtr = std::shared_ptr<ReportRecord>;

/// A row that keeps the value it shows: `class CRecordCard : public RecordOf<Card>`.
template <class T>
class RecordOf : public ReportRecord
{
public:
    RecordOf(T value, std::initializer_list<ReportCell> cells) : ReportRecord(cells), m_value(std::move(value)) {}

    const T& Value() const { return m_value; }

private:
    T m_value;
};
