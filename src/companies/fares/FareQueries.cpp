/*
 * Wraps the stored procedures that list, save and delete fares; the company, group and user of a
 * save come from the application's state.
 */
#include "companies/fares/FareQueries.h"

#include "core/App.h"

std::vector<Fare> LoadFares(int groupId, int inGroupId, int consonant)
{
    return theApp.ExecProc("bp_SearchCostList(?, ?, ?)", groupId, inGroupId, consonant)
        .Rows(&Fare::fareId, &Fare::departure, &Fare::destination, &Fare::fare, &Fare::handler);
}

int SaveFare(int fareId, int fare, const QString& departure, const QString& destination)
{
    return theApp
        .ExecReturn("{? = call bp_SaveCostList(?, ?, ?, ?, ?, ?, ?)}", fareId, theApp.m_nCompanyID, theApp.m_nGroupID,
                    fare, theApp.m_nUserNo, departure, destination)
        .value_or(0);
}

// No return value counts as 0, so a failed call reads as not deleted.
bool DeleteFare(int fareId)
{
    return theApp.ExecReturn("{? = Call bp_DelCostLocate(?)}", fareId).value_or(0) > 0;
}
