#pragma once

#include <array>
#include <optional>

/// Stores the palette index of the order states 0 to 7 for the company. True when its row changed.
bool SaveStateColours(int companyId, const std::array<int, 8>& colours);

/// Reads the signed-in user's own font into the application; false, changing nothing, when it cannot.
bool LoadUserFont();
/// Stores the user's own font; above 0 when it was stored, nothing when the call failed.
std::optional<int> ChangeUserFont(int userNo, int face, int weight, int size);
