#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>

/// A colour written 0x00BBGGRR, the way the office's colours are stored: blue is the high byte.
constexpr QColor Bgr(unsigned value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

/// The one look of the program: light silver, Korean fonts, Korean standard buttons.
namespace Theme {

inline constexpr QColor kDialogBackground = Bgr(0xDDD4D0);

/// Call once, right after the QApplication is made.
void Apply();

/// The installed font that stands in for a named face ("굴림체", "돋움체", "바탕체", "궁서체").
QFont Font(const QString& face, int pixelHeight, bool bold = false);

/// One of resources/icons/<name>.svg, else the icon of that name in the installed theme.
QIcon Icon(const QString& name);

/// The order-state strip. 0-29: badges with that many waiting minutes; 30: a red ball (30 or more);
/// 31 reserved, 32 dispatched, 33 driving, 34 finished, 35 cancelled, 36 waiting; 37-39 재; 40 inquiry.
/// A null icon for any other index.
QIcon OrderStateIcon(int index);

/// The font and row height of every list made from now on.
void SetListMetrics(const QFont& font, int rowHeight);
QFont ListFont();
int ListRowHeight();

} // namespace Theme
