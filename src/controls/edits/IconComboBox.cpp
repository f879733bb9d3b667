/*
 * Fills the drop-down with pictures in place of texts, each a colour with its name drawn on it.
 */
#include "controls/edits/IconComboBox.h"

#include "kit/Theme.h"

#include <QPainter>

namespace {

constexpr QSize kSwatchSize(48, 16);
constexpr int kSharpness = 2; // drawn larger, for scaled screens
constexpr const char* kNames[] = {"NONE", "BLUE", "YELLOW", "GREEN", "RED", "PURPLE", "CYAN", "ORANGE", "MAGENTA"};

QIcon Swatch(const QColor& colour, const QString& name)
{
    QPixmap picture(kSwatchSize * kSharpness);
    picture.setDevicePixelRatio(kSharpness);
    // The grey stays visible as a one-pixel border, since the colour is filled one pixel further
    // in.
    picture.fill(Qt::gray);
    {
        const QRect inside = QRect({}, kSwatchSize).adjusted(1, 1, -1, -1);
        // Ends with this block, as the picture must not be under a painter when the icon takes it.
        QPainter painter(&picture);
        painter.fillRect(inside, colour);
        painter.setFont(Theme::Font("돋움체", 9));
        painter.drawText(inside, Qt::AlignCenter, name);
    }
    QIcon icon(picture);
    icon.addPixmap(picture, QIcon::Selected); // a highlight must not tint the colour being chosen
    return icon;
}

} // namespace

CIconComboBox::CIconComboBox(std::span<const QColor> colours)
{
    setIconSize(kSwatchSize);
    // The shorter list decides: four colours give four items.
    for (int index = 0; index < int(std::min(colours.size(), std::size(kNames))); ++index) {
        addItem(Swatch(colours[index], kNames[index]), {}, index);
        // The item's text is empty, so a screen reader gets the name from here.
        setItemData(index, kNames[index], Qt::AccessibleTextRole);
    }
}
