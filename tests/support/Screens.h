#pragma once

#include <QString>

#include <vector>

class QWidget;

/// Looks a window over; every screen's test, in a suite named `…Screens`, calls it. Fails the test when a caption is
/// clipped, widgets overlap, the window does not fit a small screen, or Tab misses an input.
/// Writes `$KORVEL_SCREENSHOTS/<name>.png` when that variable is set.
void Inspect(QWidget& window, const QString& name);

/// Fails the test where `over`, a window of its own, lies on a field or a button of `window`. A minimised or hidden
/// `over` covers nothing.
void ExpectNotOver(const QWidget& over, QWidget& window);
/// Writes `$KORVEL_SCREENSHOTS/<name>.png` with the windows as they lie on the screen, when that variable is set.
void PictureDesk(const std::vector<QWidget*>& windows, const QString& name);
