#pragma once

#include "core/model/CodeTables.h"
#include "core/model/ObjCompany.h"
#include "core/model/ObjOrder.h"
#include "core/model/ObjRider.h"
#include "platform/odbc/Result.h"

// Which column of the document's loads goes where.

/// The next row of any call that returns the view vwOrderRow, adapted to this desk; null when there is none.
OrderPtr ReadOrder(odbc::Result& result);
/// The same for a desk of that area code and reservation lead, on any thread.
OrderPtr ReadOrder(odbc::Result& result, const QString& localAreaCode, int reservationLeadMinutes);

std::vector<CObjRider> ReadRiders(odbc::Result& result);
std::vector<CObjCompany> ReadCompanies(odbc::Result& result);
std::vector<CObjCompany> ReadRiderCompanies(odbc::Result& result);
std::vector<CObjJoinCompany> ReadJoinCompanies(odbc::Result& result);
std::vector<CObjChild> ReadChildren(odbc::Result& result);
std::vector<DISTANCE_COST> ReadDistanceCosts(odbc::Result& result);
std::vector<CPointItem> ReadBasePoints(odbc::Result& result);
std::vector<CPointItem> ReadUserPoints(odbc::Result& result);

struct RiderPhones : RIDER
{
    std::array<QString, 2> phones;
    int callGroup = 0;
};
std::vector<RiderPhones> ReadRiderPhones(odbc::Result& result);
