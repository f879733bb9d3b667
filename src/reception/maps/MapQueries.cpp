#include "reception/maps/MapQueries.h"

#include "core/App.h"

namespace {

std::vector<RiderPosition> Read(odbc::Result result)
{
    using R = RiderPosition;
    return result.Rows(&R::riderId, &R::riderNumber, &R::companyName, &R::riderName, &R::latitude, &R::longitude,
                       &R::phone, &R::terminal, &R::balance);
}

} // namespace

std::vector<RiderPosition> SearchRiderPositions(int companyId)
{
    return Read(theApp.Query("{ call bp_SearchRiderPosition (?) }", companyId));
}

std::vector<RiderPosition> SearchRiderPositions(int companyId, const QString& search)
{
    return Read(theApp.Query("{ call bp_SearchRiderPosition (?,?) }", companyId, search));
}
