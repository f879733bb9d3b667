#pragma once

#include "platform/Profile.h"

#include <QUrl>

// Where the map pages come from: the map server when one is set, else the page that ships with the program, which
// answers the same addresses and script functions.

/// "http://host:8282"; empty for our own page.
inline const Setting<QString> kMapPageServer{"Maps", "PageServer", ""};
/// Our own page's tiles, with {z}, {x} and {y}; without tiles the markers still show.
inline const Setting<QString> kMapTiles{"Maps", "Tiles", "https://tile.openstreetmap.org/{z}/{x}/{y}.png"};

/// A page by its path on the map server, with its query: "/call/point.asp?la=37566535&lo=126977969".
QUrl MapPage(const QString& pathAndQuery);
