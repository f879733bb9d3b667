/*
 * Registers and deletes users' place names through stored procedures. A delete that returns no
 * value counts as 0, the same answer as for an unknown place.
 */
#include "reception/places/PlaceQueries.h"

#include "core/App.h"
#include "core/document/DocumentQueries.h"

std::vector<CPointItem> AddUserPoint(int basePointId, const QString& name, int userNo)
{
    auto result = theApp.ExecProc("bp_AddPointUserData(?,?,?)", basePointId, name, userNo);
    return ReadUserPoints(result);
}

int DeleteUserPoint(int placeId, int userNo)
{
    return theApp.ExecReturn("{? = call bp_DeletePointUserData(?, ?)}", placeId, userNo).value_or(0);
}
