/*
 * Draws the icons of game items in code, so no image files are needed. A number is looked up in a
 * fixed table that gives a shape and a colour; GameItemIcon sets pen and brush from the colour,
 * and Draw adds the outline on a small transparent pixmap. Each call draws anew, as nothing is
 * cached.
 */
#include "riders/app/ItemIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <map>

namespace {

// Several numbers share a shape and differ in colour: 953 to 955 are all swords.
enum class Shape { Sword, Armour, Pet, Ring, Binoculars, Gem };

struct Picture
{
    Shape shape;
    QColor colour; ///< the grade
};

// The pictures that the kinds of items name, as the riders' app draws them: each thing in its grades' colours.
const std::map<int, Picture> kPictures{
    {953, {Shape::Sword, QColor(0x9e, 0x9e, 0x9e)}},      {954, {Shape::Sword, QColor(0x3f, 0x7f, 0xd8)}},
    {955, {Shape::Sword, QColor(0xd8, 0xa0, 0x20)}},      {957, {Shape::Armour, QColor(0x9e, 0x9e, 0x9e)}},
    {958, {Shape::Armour, QColor(0x3f, 0x7f, 0xd8)}},     {959, {Shape::Armour, QColor(0xd8, 0xa0, 0x20)}},
    {960, {Shape::Pet, QColor(0x9e, 0x9e, 0x9e)}},        {961, {Shape::Pet, QColor(0x3f, 0x7f, 0xd8)}},
    {962, {Shape::Pet, QColor(0xd8, 0xa0, 0x20)}},        {964, {Shape::Gem, QColor(0xc0, 0x30, 0xc0)}},
    {966, {Shape::Ring, QColor(0x9e, 0x9e, 0x9e)}},       {967, {Shape::Ring, QColor(0xd8, 0xa0, 0x20)}},
    {968, {Shape::Binoculars, QColor(0x9e, 0x9e, 0x9e)}}, {969, {Shape::Binoculars, QColor(0xd8, 0xa0, 0x20)}},
};

// Uses the pen and brush that the caller has set. Coordinates are pixels of the 32 by 33 pixmap,
// and the shapes are built around the middle line x = 16.
void Draw(QPainter& painter, Shape shape)
{
    switch (shape) {
    case Shape::Sword:
        // A blade 6 wide with its tip at the top; the guard and the grip follow below it, down to
        // y = 31.
        painter.drawPolygon(QPolygonF{{16, 2}, {19, 6}, {19, 21}, {13, 21}, {13, 6}});
        painter.drawRect(QRectF(8, 21, 16, 3));
        painter.drawRect(QRectF(14, 24, 4, 7));
        break;
    case Shape::Armour: {
        QPainterPath path;
        path.moveTo(6, 5);
        path.lineTo(26, 5);
        path.lineTo(26, 16);
        // The sides bend inwards to meet at the point (16, 31); the second curve mirrors the
        // first.
        path.quadTo(26, 26, 16, 31);
        path.quadTo(6, 26, 6, 16);
        path.closeSubpath();
        painter.drawPath(path);
        break;
    }
    case Shape::Pet:
        painter.drawEllipse(QRectF(8, 14, 16, 14));
        // Each toe is given by its centre and radii, unlike the pad above, which is given by its
        // box: the first spans x 4 to 10.
        for (const QPointF toe : {QPointF(7, 8), QPointF(13, 4), QPointF(19, 4), QPointF(25, 8)})
            painter.drawEllipse(toe, 3, 3.5);
        break;
    case Shape::Ring:
        // Without a fill and with a pen 4 wide, the circle becomes a hoop; half the pen lies
        // outside its box, so it reaches from y = 9 to 31.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(painter.pen().color(), 4));
        painter.drawEllipse(QRectF(7, 11, 18, 18));
        // The stone has one colour in both grades. Pen and brush are not put back, so anything
        // drawn after a ring must set its own.
        painter.setBrush(QColor(0x60, 0xd0, 0xf0));
        painter.drawEllipse(QRectF(12, 3, 8, 8));
        break;
    case Shape::Binoculars:
        painter.drawEllipse(QRectF(3, 14, 12, 14));
        painter.drawEllipse(QRectF(17, 14, 12, 14));
        painter.drawRect(QRectF(6, 6, 6, 10));
        painter.drawRect(QRectF(20, 6, 6, 10));
        painter.drawRect(QRectF(12, 12, 8, 5));
        break;
    case Shape::Gem: painter.drawPolygon(QPolygonF{{8, 6}, {24, 6}, {30, 13}, {16, 30}, {2, 13}}); break;
    }
}

} // namespace

QIcon GameItemIcon(int picture)
{
    const auto found = kPictures.find(picture);
    // The table has gaps: 956, for example, has no entry and gives a null icon.
    if (found == kPictures.end())
        return {};
    QPixmap pixmap(32, 33);
    // A new pixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is a darker shade of the fill: 160 divides the brightness by 1.6, so the grey of
    // 158 becomes about 99.
    painter.setPen(QPen(found->second.colour.darker(160), 1.5));
    painter.setBrush(found->second.colour);
    Draw(painter, found->second.shape);
    // The painter must let go of the pixmap before the icon takes it.
    painter.end();
    return QIcon(pixmap);
}
