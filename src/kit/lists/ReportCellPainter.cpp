/*
 * Paints one report cell from left to right in the order background, tick, icon, text. Paint
 * starts with the room inside the padding, and Take cuts a piece from it for the tick and the
 * icon, so the text gets what is left. TickTarget gives the area that belongs to the tick and must
 * stay in step with where Paint puts it.
 */
#include "kit/lists/ReportCellPainter.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace {

using ReportCellPainter::kPadding;

constexpr int kTickSize = 14;
constexpr QSize kLargestIcon(24, 18);
constexpr QColor kGridColour(0xDA, 0xDC, 0xE0);

/// Places something of `size` in `room`, and leaves there what remains for the text.
QRect Take(QRect& room, QSize size, Qt::Alignment side)
{
    // The right edge of a QRect is its last pixel: a 14 pixel tick at 10 ends at 23, and the room
    // then starts at 23 + kPadding. Anything not aligned right, even centred, leaves only the room
    // to its right.
    const QRect taken = QStyle::alignedRect(Qt::LeftToRight, side | Qt::AlignVCenter, size, room);
    if (side & Qt::AlignRight)
        room.setRight(taken.left() - kPadding);
    else
        room.setLeft(taken.right() + kPadding);
    return taken;
}

void PaintTick(QPainter& painter, const QWidget& view, const QRect& rect, bool ticked)
{
    QStyleOptionButton box;
    box.palette = view.palette();
    box.rect = rect;
    box.state = ticked ? QStyle::State_On : QStyle::State_Off;
    box.state.setFlag(QStyle::State_Enabled, view.isEnabled());
    view.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, &view);
}

void PaintText(QPainter& painter, const QRect& room, QString text, Qt::Alignment alignment)
{
    text.replace(u'\n', u' ').remove(u'\r');
    // Measures with the painter's current font, so Paint must set the font, bold or not, before
    // calling this.
    const QFontMetrics font = painter.fontMetrics();
    // A text that only just overflows may use the padding: a whole amount is worth more than a margin.
    const int excess = font.horizontalAdvance(text) - room.width();
    // In a room 100 wide, a text of 100 + kPadding is drawn whole and one pixel more gets it
    // elided.
    if (excess > kPadding)
        text = font.elidedText(text, Qt::ElideRight, room.width() + kPadding);
    const QRect area = excess > 0 ? room.adjusted(-1, 0, kPadding - 1, 0) : room;
    painter.drawText(area, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
}

} // namespace

void ReportCellPainter::Paint(QPainter& painter, const QWidget& view, const QRect& rect, const ReportCell& cell,
                              const ReportColumn& column, const ItemMetrics& metrics)
{
    painter.fillRect(rect, metrics.background.isValid() ? metrics.background : view.palette().color(QPalette::Base));
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), kGridColour);

    // The extra pixel on the right is the grid line's.
    QRect room = rect.adjusted(kPadding, 0, -kPadding - 1, 0);
    // An unticked box is still a box: the first test asks whether there is a tick, its value
    // whether it is on.
    if (cell.tick) {
        const bool alone = cell.text.isEmpty() && cell.icon.isNull();
        PaintTick(painter, view, Take(room, {kTickSize, kTickSize}, alone ? Qt::AlignHCenter : Qt::AlignLeft),
                  *cell.tick);
    }
    if (!cell.icon.isNull()) {
        const QSize size = cell.icon.actualSize(kLargestIcon.boundedTo({rect.width() - 1, rect.height()}));
        cell.icon.paint(&painter, Take(room, size, column.iconAlignment));
    }
    if (cell.text.isEmpty())
        return;
    // Starts from the view's font each time, so bold does not carry over from the cell painted
    // before.
    QFont font = view.font();
    if (metrics.bold)
        font.setBold(true);
    painter.setFont(font);
    painter.setPen(metrics.text.isValid() ? metrics.text : view.palette().color(QPalette::Text));
    PaintText(painter, room, cell.text, column.alignment);
}

QRect ReportCellPainter::TickTarget(const QRect& rect, const ReportCell& cell)
{
    if (!cell.tick)
        return {};
    // Without text the whole cell counts, icon or not; otherwise just the tick with padding on
    // both sides, over the full height.
    return cell.text.isEmpty() ? rect : QRect(rect.topLeft(), QSize(kTickSize + 2 * kPadding, rect.height()));
}
