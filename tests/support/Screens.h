#pragma once

#include <QString>

class QWidget;

/// Looks a window over; every screen's test, in a suite named `…Screens`, calls it. Fails the test when a caption is
/// clipped, widgets overlap, the window does not fit a small screen, or Tab misses an input.
/// Writes `$KORVEL_SCREENSHOTS/<name>.png` when that variable is set.
void Inspect(QWidget& window, const QString& name);
