/*
 * Keeps the columns of a list and turns them into section places, widths and painting, total rows
 * included. Arrange and ChangeColumn edit m_columns and end in ApplyWidths, which hides and sizes
 * the sections and leaves the sizing to Share when the columns are fitted. A drag by the operator
 * goes the other way, from sectionResized through OnOperatorResized back into m_columns, and
 * m_applying tells the two directions apart. Changes of height end in OnHeightChanged, upon which
 * the view asks for sizeHint again.
 */
#include "kit/lists/ReportHeader.h"

#include "kit/lists/ReportCellPainter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace {

using ReportCellPainter::kPadding;

constexpr int kNarrowestColumn = 12;
constexpr QColor kCaptionTop(0xFC, 0xFD, 0xFE);
constexpr QColor kCaptionBottom(0xDF, 0xE2, 0xE8);
constexpr QColor kSortedBottom(0xC9, 0xD8, 0xEE);
constexpr QColor kEdge(0xB0, 0xB5, 0xBD);
constexpr QColor kSortMark(0x4A, 0x5A, 0x78);

} // namespace

ReportHeader::ReportHeader(QAbstractItemView& view) : QHeaderView(Qt::Horizontal, &view), m_view(view)
{
    setMinimumSectionSize(kNarrowestColumn);
    setSectionsMovable(true);
    // sectionResized also comes from the header's own sizing and hiding, which must not reach the
    // stored widths. The column test covers the time when the model has sections that m_columns
    // does not describe yet.
    connect(this, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (!m_applying && width > 0 && column < std::ssize(m_columns))
            OnOperatorResized(column, width);
    });
}

void ReportHeader::Arrange(std::vector<ReportColumn> columns, const std::vector<int>& order)
{
    m_columns = std::move(columns);
    // Places are filled from the left, and a section still to be placed lies at or right of the
    // current place, so no move disturbs a settled one. With order {1, 2, 0}, sections 0 1 2
    // become 1 0 2 and then 1 2 0.
    for (int place = 0; place < std::ssize(order); ++place)
        moveSection(visualIndex(order[place]), place);
    ApplyWidths();
}

std::vector<int> ReportHeader::Order() const
{
    std::vector<int> order;
    for (int place = 0; place < std::ssize(m_columns); ++place)
        order.push_back(logicalIndex(place));
    return order;
}

std::vector<int> ReportHeader::Displayed() const
{
    std::vector<int> order = Order();
    std::erase_if(order, [this](int column) { return !m_columns[column].visible; });
    return order;
}

void ReportHeader::ChangeColumn(int column, const std::function<void(ReportColumn&)>& change)
{
    if (column < 0 || column >= std::ssize(m_columns))
        return;
    change(m_columns[column]);
    ApplyWidths();
}

int ReportHeader::CaptionWidth(const QString& caption) const
{
    // PaintCaption takes 2 * kPadding + 1 off the width, so a caption of 40 pixels gets 48 and is
    // drawn in 41, not elided.
    return std::max(kNarrowestColumn, m_view.fontMetrics().horizontalAdvance(caption) + 2 * kPadding + 2);
}

int ReportHeader::ContentWidth(const ReportColumn& column) const
{
    if (column.usual.isEmpty())
        return 0;
    // An icon adds its own width and one more padding: usual text of 60 pixels after an icon asks
    // for 60 + 21 + 7 = 88.
    const int icon = column.usualWithIcon ? ReportCellPainter::kIconWidth + kPadding : 0;
    return m_view.fontMetrics().horizontalAdvance(column.usual) + icon + 2 * kPadding + 1;
}

int ReportHeader::NaturalWidth() const
{
    int width = 0;
    for (const ReportColumn& column : m_columns)
        width += column.visible ? column.width : 0;
    return width;
}

void ReportHeader::SetFitToWidth(bool fit)
{
    m_fitsToWidth = fit;
    ApplyWidths();
}

void ReportHeader::SetCaptionsVisible(bool visible)
{
    m_showsCaptions = visible;
    OnHeightChanged();
}

void ReportHeader::SetRowHeight(int height)
{
    m_rowHeight = height;
    OnHeightChanged();
}

void ReportHeader::SetTotals(std::vector<RecordPtr> totals)
{
    m_totals = std::move(totals);
    OnHeightChanged();
}

void ReportHeader::ShowSorting(int column, Qt::SortOrder order)
{
    m_sortColumn = column;
    m_sortOrder = order;
    viewport()->update();
}

QSize ReportHeader::sizeHint() const
{
    return {0, CaptionHeight() + int(m_totals.size()) * m_rowHeight};
}

void ReportHeader::paintSection(QPainter* painter, const QRect& rect, int column) const
{
    if (column >= std::ssize(m_columns))
        return;
    // The rows are stacked from the top of rect, whatever its height. With captions hidden this
    // one is 0 high, so its bottom lies one above its top and the first total starts exactly at
    // the top.
    QRect row(rect.topLeft(), QSize(rect.width(), CaptionHeight()));
    if (m_showsCaptions)
        PaintCaption(*painter, row, column);
    for (int position = 0; position < std::ssize(m_totals); ++position) {
        row = QRect(row.left(), row.bottom() + 1, row.width(), m_rowHeight);
        const ReportCell cell = m_totals[position]->ShownCell(column);
        ItemMetrics metrics;
        m_totals[position]->GetItemMetrics({position, column, cell}, metrics);
        ReportCellPainter::Paint(*painter, m_view, row, cell, m_columns[column], metrics);
    }
    painter->fillRect(row.left(), row.bottom(), row.width(), 1, kEdge);
}

bool ReportHeader::viewportEvent(QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && static_cast<QMouseEvent*>(event)->position().y() >= CaptionHeight())
        return true; // a total is no caption: it neither sorts nor moves
    if (event->type() == QEvent::Resize && m_fitsToWidth)
        ApplyWidths();
    // Over a section's edge the header shows the split cursor, and there a double click keeps its
    // usual meaning.
    if (event->type() == QEvent::MouseButtonDblClick && cursor().shape() != Qt::SplitHCursor) {
        mousePressEvent(static_cast<QMouseEvent*>(event)); // a quick second click turns the sorting round
        return true;
    }
    return QHeaderView::viewportEvent(event);
}

int ReportHeader::CaptionHeight() const
{
    return m_showsCaptions ? m_view.fontMetrics().height() + 10 : 0;
}

void ReportHeader::PaintCaption(QPainter& painter, const QRect& rect, int column) const
{
    QLinearGradient face(rect.topLeft(), rect.bottomLeft());
    face.setColorAt(0, kCaptionTop);
    face.setColorAt(1, column == m_sortColumn ? kSortedBottom : kCaptionBottom);
    painter.fillRect(rect, face);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), kEdge);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, kEdge);

    const ReportColumn& shown = m_columns[column];
    const QRect room = rect.adjusted(kPadding, 1, -kPadding - 1, 0);
    painter.setFont(m_view.font());
    painter.setPen(m_view.palette().color(QPalette::Text));
    painter.drawText(room, shown.headerAlignment.value_or(shown.alignment) | Qt::AlignVCenter,
                     m_view.fontMetrics().elidedText(shown.caption, Qt::ElideRight, room.width()));

    // The mark sits above the caption, where it takes none of a narrow column's width.
    if (column == m_sortColumn)
        for (int line = 0; line < 4; ++line) {
            // The lines are 1, 3, 5 and 7 wide for ascending, a triangle pointing up, and 7, 5, 3
            // and 1 for descending.
            const int half = m_sortOrder == Qt::AscendingOrder ? line : 3 - line;
            painter.fillRect(rect.center().x() - half, rect.top() + 1 + line, 2 * half + 1, 1, kSortMark);
        }
}

void ReportHeader::ApplyWidths()
{
    // Sizing and hiding emit sectionResized at once. Without the flag, fitted widths would be
    // taken for the operator's and overwrite the proportions they came from.
    const QScopedValueRollback applying(m_applying, true);
    for (int column = 0; column < std::ssize(m_columns); ++column) {
        setSectionHidden(column, !m_columns[column].visible);
        if (!m_fitsToWidth)
            resizeSection(column, m_columns[column].width);
    }
    if (m_fitsToWidth)
        Share(Displayed(), m_view.viewport()->width());
    viewport()->update();
    m_view.viewport()->update();
}

// Each column takes its part of what is left, and width and weight shrink by it, so the last one
// gets the whole rest: 100 pixels among three equal columns give 33, 33 and 34. The stored widths
// must be positive, as weight is a divisor.
void ReportHeader::Share(const std::vector<int>& columns, int width)
{
    int weight = 0;
    int captions = 0;
    for (const int column : columns) {
        weight += m_columns[column].width;
        captions += CaptionWidth(m_columns[column].caption);
    }
    const bool captionsFit = captions <= width;
    for (const int column : columns) {
        const int caption = CaptionWidth(m_columns[column].caption);
        captions -= caption;
        int share = width * m_columns[column].width / weight;
        // captions now counts only the columns still to come. Each column keeps room for its own
        // caption and leaves the others room for theirs, so the lower bound never passes the
        // upper.
        if (captionsFit)
            share = std::clamp(share, caption, width - captions);
        resizeSection(column, std::max(share, kNarrowestColumn));
        width -= share;
        weight -= m_columns[column].width;
    }
}

void ReportHeader::OnOperatorResized(int column, int width)
{
    if (!m_fitsToWidth) {
        m_columns[column].width = width;
        return;
    }
    // The columns to the right give or take the difference, and what results is the new proportion.
    const QScopedValueRollback applying(m_applying, true);
    std::vector<int> right = Displayed();
    std::erase_if(right, [&](int other) { return visualIndex(other) <= visualIndex(column); });
    // Columns to the left keep their sizes. In a viewport of 500 pixels, a column that starts at
    // 100 and is dragged to 150 leaves 250 for those to its right.
    Share(right, m_view.viewport()->width() - sectionPosition(column) - width);
    for (const int shown : Displayed())
        m_columns[shown].width = sectionSize(shown);
}

void ReportHeader::OnHeightChanged()
{
    emit geometriesChanged();
    viewport()->update();
}
