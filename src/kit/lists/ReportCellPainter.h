#pragma once

#include "kit/lists/ReportColumn.h"
#include "kit/lists/ReportRecord.h"

class QPainter;
class QWidget;

/// Draws the cells of a list, data and totals alike, in the font and palette of `view`.
namespace ReportCellPainter {

/// Between a cell's edge and what it shows.
inline constexpr int kPadding = 3;
/// How wide a square icon of a row is drawn at most.
inline constexpr int kIconWidth = 18;

void Paint(QPainter& painter, const QWidget& view, const QRect& rect, const ReportCell& cell,
           const ReportColumn& column, const ItemMetrics& metrics);
/// Where a click changes the cell's tick.
QRect TickTarget(const QRect& rect, const ReportCell& cell);

} // namespace ReportCellPainter
