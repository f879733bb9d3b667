#include "viewer/ViewerQueries.h"

#include "core/App.h"

std::vector<ViewerRider> LoadViewerRiders(int companyId)
{
    using R = ViewerRider;
    return theApp.Query("{ call bp_SearchRiderPosition (?) }", companyId)
        .Rows(&R::id, &R::number, &R::companyName, &R::name, &R::latitude, &R::longitude);
}
