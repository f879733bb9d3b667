/*
 * Measures and paints the ribbon's buttons, and supplies the shaded plate that buttons, group
 * frames and key badges share. A button's shape decides its size hint, the line breaks of its
 * caption, its background and its glyph. paintEvent lays the background first and sets its own pen
 * afterwards, because DrawPlate leaves its pen, brush and antialiasing on the painter. The sizes
 * in sizeHint and the positions in paintEvent rest on the same margins and have to change
 * together.
 */
#include "kit/commands/RibbonLook.h"

#include <QPainter>

using namespace RibbonLook;

namespace {

constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;
constexpr int kLeastLargeWidth = 46;
constexpr int kTextMargin = 5;
constexpr int kTabHeight = 25;
constexpr int kTabMargin = 12;
constexpr int kGlyphButton = 14;

} // namespace

void RibbonLook::DrawPlate(QPainter& painter, const QRect& area, const QColor& top, const QColor& bottom,
                           const QColor& outline)
{
    QLinearGradient shade(area.topLeft(), area.bottomLeft());
    shade.setStops({{0, top}, {1, bottom}});
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    painter.setBrush(shade);
    // With antialiasing a one-pixel line is sharp only when it runs through pixel centres, hence
    // the inset of 0.5.
    painter.drawRoundedRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

RibbonButton::RibbonButton(Shape shape, const QString& caption, QWidget* parent)
    : QAbstractButton(parent), m_shape(shape)
{
    setText(caption);
    setFocusPolicy(Qt::NoFocus);
    // Makes Qt repaint when the mouse enters or leaves, which the hot colours rely on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

void RibbonButton::SetShape(Shape shape)
{
    // RibbonPanel sets the shape at each layout of its controls; without a change there is nothing
    // to measure or repaint.
    if (shape == m_shape)
        return;
    m_shape = shape;
    updateGeometry();
    update();
}

QString RibbonButton::DrawnCaption() const
{
    if (m_shape == Shape::Small)
        return QString(text()).replace('\n', ' ');
    if (m_shape != Shape::Large)
        return text();
    const auto widthOf = [this](const QString& lines) { return fontMetrics().size(0, lines).width(); };
    QString best = text();
    // A caption with its own line break is kept as it is. So is one up to 36 wide, since 36 and
    // two margins of 5 just fill the least width of 46.
    if (best.contains('\n') || widthOf(best) + 2 * kTextMargin <= kLeastLargeWidth)
        return best;
    // Each try starts from the unbroken text, so there is at most one break. For words 20, 20 and
    // 30 wide with blanks of 4, the first break leaves 54 and the second 44, so the second wins.
    // On a tie the earlier break stays.
    for (auto blank = text().indexOf(' '); blank >= 0; blank = text().indexOf(' ', blank + 1)) {
        if (const QString broken = text().replace(blank, 1, '\n'); widthOf(broken) < widthOf(best))
            best = broken;
    }
    return best;
}

QSize RibbonButton::sizeHint() const
{
    const int textWidth = fontMetrics().size(Qt::TextShowMnemonic, DrawnCaption()).width();
    const int iconWidth = icon().isNull() ? 0 : kSmallIcon + kPadding;
    switch (m_shape) {
    case Shape::Large: return {std::max(textWidth + 2 * kTextMargin, kLeastLargeWidth), kControlsHeight};
    // An icon of 16, a gap of 3, a text of 40 and two margins of 5 make 69; without the icon it is
    // 50.
    case Shape::Small: return {iconWidth + textWidth + 2 * kTextMargin, kRowHeight};
    case Shape::Application:
    case Shape::Tab: return {textWidth + 2 * kTabMargin, kTabHeight};
    case Shape::Option: return {kGlyphButton, kGlyphButton};
    default: return {kGlyphButton, kGroupHeight};
    }
}

void RibbonButton::DrawTab(QPainter& painter) const
{
    // The plate runs off the bottom, so that the chosen tab opens into the band below.
    const QRect plate = rect().adjusted(0, 0, 0, 4);
    // A disabled tab, or one without a tint, takes the plain colour of the row.
    const QColor tint = m_tint.isValid() && isEnabled() ? m_tint : kTabRow;
    if (isChecked()) {
        DrawPlate(painter, plate, Qt::white, kBandTop, kOutline.darker(115));
        // A strip in a stronger version of the tint: a saturation of 40 becomes 160, while 60
        // would give 240 and is held at 230.
        painter.fillRect(1, 1, width() - 2, 3, QColor::fromHsv(tint.hue(), std::min(tint.saturation() * 4, 230), 225));
        return;
    }
    // An unchosen tab stops one pixel short of the bottom. The clip stays on for the caption,
    // which paintEvent draws next.
    painter.setClipRect(rect().adjusted(0, 0, 0, -1));
    const bool hot = underMouse() && isEnabled();
    DrawPlate(painter, plate.adjusted(0, 2, 0, 0), tint.lighter(hot ? 120 : 107), hot ? kBandTop : tint, kOutline);
}

// The order of the cases counts: a pressed or checked button keeps its colour under the mouse,
// with a lighter top. A large, small or option button at rest paints nothing, so the group behind
// it shows through.
void RibbonButton::DrawBackground(QPainter& painter) const
{
    const bool hot = underMouse() && isEnabled();
    if (m_shape == Shape::Tab)
        DrawTab(painter);
    else if (m_shape == Shape::Application)
        DrawPlate(painter, rect().adjusted(0, 0, 0, 4), hot ? 0x5C93E0 : 0x457DCE, 0x24549E, 0x204A8A);
    else if (isDown() || isChecked())
        DrawPlate(painter, rect(), hot ? 0xFFDFA6 : 0xFFD48A, isDown() ? 0xF9A94A : 0xFFC061, 0xC98F35);
    else if (hot)
        DrawPlate(painter, rect(), 0xFFFBE6, 0xFFE699, 0xDDBE6A);
    else if (m_shape == Shape::ScrollLeft || m_shape == Shape::ScrollRight)
        DrawPlate(painter, rect(), kBandTop, kTabRow, kOutline);
}

void RibbonButton::DrawIcon(QPainter& painter, const QRect& area) const
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    icon().paint(&painter, area, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void RibbonButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawBackground(painter);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_shape == Shape::Application ? Qt::white : palette().color(QPalette::ButtonText));

    constexpr int kCentred = int(Qt::AlignCenter) | Qt::TextShowMnemonic;
    switch (m_shape) {
    case Shape::Large: {
        // Without an icon the caption sits in the middle of the whole button. With one it starts
        // at 37, below the 32 of the icon and the gaps of 3 and 2.
        const bool plain = icon().isNull();
        DrawIcon(painter, {(width() - kLargeIcon) / 2, kPadding, kLargeIcon, kLargeIcon});
        painter.drawText(plain ? rect() : rect().adjusted(0, kLargeIcon + kPadding + 2, 0, 0),
                         plain ? Qt::AlignCenter : Qt::AlignHCenter | Qt::AlignTop, DrawnCaption());
        break;
    }
    case Shape::Small:
        DrawIcon(painter, {kTextMargin - 1, (height() - kSmallIcon) / 2, kSmallIcon, kSmallIcon});
        // The icon covers 4 to 20 and the text starts at 24, so a button 69 wide with a text of 40
        // has 5 left at the right.
        painter.drawText(rect().adjusted(kTextMargin + (icon().isNull() ? 0 : kSmallIcon + kPadding), 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, DrawnCaption());
        break;
    case Shape::Application:
    case Shape::Tab: painter.drawText(rect().adjusted(0, 3, 0, 0), kCentred, text()); break;
    case Shape::Option:
        painter.drawLine(QLineF(4.5, 4.5, 10.5, 10.5));
        painter.drawPolyline(QPolygonF({{10.5, 6}, {10.5, 10.5}, {6, 10.5}}));
        break;
    case Shape::ScrollLeft:
    case Shape::ScrollRight: {
        // The sign turns the triangle round: for ScrollLeft its point lies at -2 and its base at
        // 2.
        const qreal tip = m_shape == Shape::ScrollLeft ? -2 : 2;
        painter.translate(QRectF(rect()).center());
        painter.setBrush(painter.pen().color());
        painter.drawPolygon(QPolygonF({{-tip, -4}, {tip, 0}, {-tip, 4}}));
        break;
    }
    }
}
