/*
 * Paints a fixed square button for one character, in one of two faces chosen by whether the
 * pointer is over it, and reports the character when pressed.
 */
#include "controls/edits/CellChar.h"

#include "kit/Theme.h"

#include <QPainter>

namespace {

struct Face
{
    QColor top, bottom, border, text;
    int fontHeight;
};

constexpr int kSide = 22;
constexpr Face kNormal{{240, 246, 255}, {208, 224, 246}, {140, 160, 190}, {0, 0, 0}, 17};
constexpr Face kHovered{{255, 250, 215}, {255, 212, 100}, {205, 160, 50}, Bgr(0xFF4B3F), 21};

} // namespace

CCellChar::CCellChar(QChar character)
{
    // A button's text takes a single & as a shortcut mark. The doubled one is drawn as one by
    // TextShowMnemonic below, and Picked still sends the plain character.
    setText(character == '&' ? QString("&&") : QString(character));
    // Repaints on entering and leaving, without which the hovered face could stay behind.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // On the press, as a key of a keyboard would.
    connect(this, &QAbstractButton::pressed, this, [this, character] { emit Picked(character); });
}

QSize CCellChar::sizeHint() const
{
    return {kSide, kSide};
}

void CCellChar::paintEvent(QPaintEvent*)
{
    const Face& face = underMouse() ? kHovered : kNormal;
    QLinearGradient fill(0, 0, 0, height());
    fill.setStops({{0, face.top}, {1, face.bottom}});

    QPainter painter(this);
    painter.setPen(face.border);
    painter.setBrush(fill);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(face.text);
    painter.setFont(Theme::Font("굴림체", face.fontHeight));
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
