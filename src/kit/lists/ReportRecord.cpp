/*
 * Supplies a list row's cells, ticks and default colours; ticks live in the stored cells even when
 * a subclass builds its cells elsewhere.
 */
#include "kit/lists/ReportRecord.h"

#include "kit/Theme.h"

namespace {

void ShadeAndFlag(const DrawnCell& drawn, ItemMetrics& metrics, QColor shade)
{
    // Positions count from 0, so the second, fourth and sixth rows on display are shaded.
    if (drawn.position % 2 == 1)
        metrics.background = shade;
    if (drawn.cell.text.contains(u"Undeliverable"))
        metrics.text = Bgr(0x0000FF);
}

} // namespace

void RowMetricsStandard(const DrawnCell& drawn, ItemMetrics& metrics)
{
    ShadeAndFlag(drawn, metrics, Bgr(0xF7F7F7));
}

void RowMetricsLight(const DrawnCell& drawn, ItemMetrics& metrics)
{
    ShadeAndFlag(drawn, metrics, Bgr(0xF5F5F5));
}

ReportCell ReportRecord::Cell(int column) const
{
    return column >= 0 && column < std::ssize(m_cells) ? m_cells[column] : ReportCell();
}

void ReportRecord::SetCell(int column, ReportCell cell)
{
    // Setting column 3 of a one-cell row makes it four cells long.
    if (column >= std::ssize(m_cells))
        m_cells.resize(column + 1);
    m_cells[column] = std::move(cell);
}

ReportCell ReportRecord::ShownCell(int column) const
{
    ReportCell cell = Cell(column);
    // A row that builds its cells on demand knows nothing of the operator's ticks.
    if (cell.tick && column < std::ssize(m_cells) && m_cells[column].tick)
        cell.tick = m_cells[column].tick;
    return cell;
}

void ReportRecord::SetTick(int column, bool ticked)
{
    // If `Cell` is overridden, this stores a copy of the built cell, of which `ShownCell` uses
    // only the tick.
    ReportCell cell = Cell(column);
    cell.tick = ticked;
    SetCell(column, std::move(cell));
}
