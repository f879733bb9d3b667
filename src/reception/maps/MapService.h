#pragma once

#include "platform/Profile.h"
#include "platform/Secret.h"
#include "reception/maps/MapReplies.h"

#include <optional>
#include <vector>

// The public map service: address and keyword search, and route distance. Without a key nothing is asked and nothing
// is found, so an order can always be taken by hand.

inline const Setting<QString> kMapSearchAddress{"Maps", "SearchAddress", "https://dapi.kakao.com"};
inline const Setting<QString> kMapRouteAddress{"Maps", "RouteAddress", "https://apis-navi.kakaomobility.com"};
inline const Secret kMapSearchKey{"MAP_SEARCH_KEY"};
inline const Secret kMapRouteKey{"MAP_ROUTE_KEY"};

/// Whether the office has given the key that the address and keyword searches need.
bool MapSearchIsSet();

/// The places that the address query finds; nothing when the request could not be made, which the operator has been
/// shown.
std::optional<std::vector<PlaceHit>> SearchAddress(const QString& text);
/// The same for the keyword query.
std::optional<std::vector<PlaceHit>> SearchKeyword(const QString& text);
/// The driving distance in metres between two points given in degrees, longitude first; 0 without a route. Nothing
/// when the request could not be made, which the operator has been shown.
std::optional<int> GetRouteDistance(float startX, float startY, float destinationX, float destinationY);

/// A reply's body as text: UTF-8 when its header says so, else the Korean code page.
QString DecodeReply(const QByteArray& head, const QByteArray& body);
