/*
 * Draws the order state icons in code and keeps each one after its first use. `OrderStateIcon`
 * checks the index and looks in the cache, `MakeIcon` paints the picture at five sizes, and `Draw`
 * chooses the drawing. An index outside 0 to 40 gives an empty icon. Pixmaps need the application
 * object, so no icon may be asked for before it exists.
 */
#include "kit/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

// Every picture is drawn on a 16 x 16 grid, once for each screen scale.

namespace {

// Indexes 0 to 29 are plain waiting numbers, so the named pictures start at 30. `Again` is 37 and
// takes 38 and 39 as well, which is why `Inquiry` is set to 40; `Count` becomes 41 and sizes the
// cache.
enum Picture { Overdue = 30, Reserved, Dispatched, Driving, Finished, Cancelled, Waiting, Again, Inquiry = 40, Count };

constexpr int kGrid = 16;
constexpr QRgb kBlue = 0x2569C4;
constexpr QRgb kGreen = 0x26873C;
constexpr QRgb kOrange = 0xD2690A;
constexpr QRgb kRed = 0xD62828;
constexpr QRgb kSlate = 0x55606E;
constexpr QRgb kPurple = 0x7A45B5;

QPen Stroke(const QColor& colour, qreal width)
{
    return {colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void DrawBadge(QPainter& painter, const QColor& colour, const QString& text = {})
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(0, 0, kGrid, kGrid);
    QPainterPath glyphs;
    glyphs.addText(0, 0, Theme::Font("굴림체", text.size() > 1 ? 10 : 11, true), text);
    // Centres the outline of the glyphs themselves on the middle of the grid, so the font's own
    // spacing cannot push it aside. An empty text has an empty path and leaves the bare disc.
    glyphs.translate(QPointF(8, 8) - glyphs.boundingRect().center());
    painter.fillPath(glyphs, Qt::white);
}

void DrawBall(QPainter& painter)
{
    QRadialGradient shine(6, 5, 10);
    shine.setColorAt(0, QColor(0xFF9A8C));
    shine.setColorAt(0.5, kRed);
    shine.setColorAt(1, QColor(kRed).darker(140));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawEllipse(1, 1, 14, 14);
}

void DrawAlarmClock(QPainter& painter)
{
    painter.setPen(Stroke(kOrange, 2));
    painter.drawLines({QLineF(1.5, 3.7, 4, 1.4), QLineF(12, 1.4, 14.5, 3.7)});
    painter.setPen(Stroke(kOrange, 1.5));
    painter.drawLines({QLineF(3, 15, 5, 12), QLineF(13, 15, 11, 12)});
    // The face is filled after the legs are drawn, to cover their inner ends.
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(8, 8.7), 5.6, 5.6);
    painter.setPen(Stroke(kSlate, 1.3));
    painter.drawPolyline(QPolygonF({{8, 5.3}, {8, 9}, {10.4, 10}}));
}

void DrawDocument(QPainter& painter)
{
    painter.setPen(Stroke(kSlate, 1));
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({{2.5, 0.5}, {10, 0.5}, {13.5, 4}, {13.5, 15.5}, {2.5, 15.5}}));
    painter.setPen(Stroke(kBlue, 1));
    for (const qreal y : {6.5, 9.5, 12.5})
        painter.drawLine(QLineF(5, y, 11, y));
}

void DrawCar(QPainter& painter)
{
    painter.setPen(Stroke(kBlue, 1.4));
    painter.setBrush(QColor(0xDCEEFF));
    painter.drawPolygon(QPolygonF({{2.6, 7.5}, {4.3, 2.8}, {11.7, 2.8}, {13.4, 7.5}}));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const qreal x : {1.5, 11.5})
        painter.drawRoundedRect(QRectF(x, 11, 3, 4), 1, 1);
    // The body comes after the wheels and hides their upper part: they span 11 to 15 downwards,
    // and it ends at 13.
    painter.setBrush(QColor(kBlue));
    painter.drawRoundedRect(QRectF(0.5, 7, 15, 6), 1.8, 1.8);
    painter.setBrush(QColor(0xFFF2A8));
    for (const qreal x : {3.5, 12.5})
        painter.drawEllipse(QPointF(x, 9.8), 1.3, 1.3);
}

void DrawHouse(QPainter& painter)
{
    painter.setPen(Stroke(kSlate, 1));
    painter.setBrush(QColor(0xFFF6DD));
    painter.drawRect(QRectF(2.5, 7.5, 11, 7));
    painter.fillRect(QRectF(6.5, 10, 3, 4.5), QColor(kSlate));
    painter.setPen(Stroke(kGreen, 1));
    painter.setBrush(QColor(kGreen));
    painter.drawPolygon(QPolygonF({{0.7, 7.5}, {8, 1}, {15.3, 7.5}}));
}

void Draw(QPainter& painter, int index)
{
    switch (index) {
    case Overdue: return DrawBall(painter);
    case Reserved: return DrawAlarmClock(painter);
    case Dispatched: return DrawDocument(painter);
    case Driving: return DrawCar(painter);
    case Finished: return DrawHouse(painter);
    case Cancelled:
        painter.setPen(Stroke(kRed, 3));
        return painter.drawLines({QLineF(3, 3, 13, 13), QLineF(13, 3, 3, 13)});
    case Waiting: DrawBadge(painter, kSlate); return painter.fillRect(QRectF(4, 7, 8, 2), Qt::white);
    case Again:
    case Again + 1:
    // 37 is green, 38 purple and 39 red.
    case Again + 2: return DrawBadge(painter, std::array{kGreen, kPurple, kRed}[index - Again], "재");
    case Inquiry: return DrawBadge(painter, kBlue, "?");
    // Only 0 to 29 arrive here, as the cases above take 30 to 40; a larger number would read past
    // the three colours. So 7 is blue, 12 green and 25 orange (25 / 10 = 2).
    default:
        // The longer the caller has waited, the hotter the badge.
        return DrawBadge(painter, std::array{kBlue, kGreen, kOrange}[index / 10], QString::number(index));
    }
}

QIcon MakeIcon(int index)
{
    QIcon icon;
    for (const int side : {16, 20, 24, 32, 48}) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        // Stretches the 16 units over the whole pixmap: at 32 pixels a unit is 2 pixels, so shapes
        // are drawn sharp at each size, not scaled up.
        painter.setWindow(0, 0, kGrid, kGrid);
        Draw(painter, index);
        // Painting must end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(picture);
        // Given for the selected state too, as Qt would otherwise tint the picture in a selected
        // row and blur the meaning of its colours.
        icon.addPixmap(picture, QIcon::Selected);
    }
    return icon;
}

} // namespace

QIcon Theme::OrderStateIcon(int index)
{
    static std::array<QIcon, Count> icons;
    if (index < 0 || index >= Count)
        return {};
    if (icons[index].isNull())
        icons[index] = MakeIcon(index);
    return icons[index];
}
