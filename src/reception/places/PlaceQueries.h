#pragma once

#include "core/model/CodeTables.h"

#include <vector>

/// Registers another name for a base point; the new place, or none when it was not stored.
std::vector<CPointItem> AddUserPoint(int basePointId, const QString& name, int userNo);
/// 1 deleted, 0 no such place or a failure, -1 not the user's to delete.
int DeleteUserPoint(int placeId, int userNo);
