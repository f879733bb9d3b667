#pragma once

#include <QAbstractButton>

/// The measures and colours that the ribbon's pieces share.
namespace RibbonLook {

inline constexpr int kRowHeight = 22;
inline constexpr int kRowPitch = kRowHeight + 1;
inline constexpr int kRows = 3;
inline constexpr int kControlsHeight = kRows * kRowPitch - 1;
inline constexpr int kPadding = 3;
inline constexpr int kCaptionHeight = 17;
inline constexpr int kGroupHeight = kControlsHeight + 2 * kPadding + kCaptionHeight;

inline constexpr QColor kTabRow{0xD3, 0xD7, 0xDE};
inline constexpr QColor kBandTop{0xF8, 0xF9, 0xFB};
inline constexpr QColor kBandBottom{0xE3, 0xE7, 0xED};
inline constexpr QColor kOutline{0xB3, 0xB9, 0xC3};

/// A rounded plate with a hairline around it, shaded from top to bottom.
void DrawPlate(QPainter& painter, const QRect& area, const QColor& top, const QColor& bottom, const QColor& outline);

} // namespace RibbonLook

/// Every button of the ribbon. None takes the keyboard from the list that the operator is working in.
class RibbonButton : public QAbstractButton
{
public:
    enum class Shape { Large, Small, Application, Tab, Option, ScrollLeft, ScrollRight };

    RibbonButton(Shape shape, const QString& caption, QWidget* parent);

    /// The colour of a tab.
    void SetTint(const QColor& tint) { m_tint = tint; }
    /// A large button of a narrow ribbon becomes a small one.
    void SetShape(Shape shape);
    QSize sizeHint() const override;
    /// The caption as drawn: a large button's is broken at the blank that leaves the button narrowest, unless it fits
    /// on one line; a small button's is one line.
    QString DrawnCaption() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void DrawBackground(QPainter& painter) const;
    void DrawTab(QPainter& painter) const;
    void DrawIcon(QPainter& painter, const QRect& area) const;

    Shape m_shape;
    QColor m_tint;
};
