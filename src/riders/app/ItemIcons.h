#pragma once

#include <QIcon>

/// The icon of a kind of game item by the number that the database gives it; a null icon for 0 or an unknown one.
QIcon GameItemIcon(int picture);
