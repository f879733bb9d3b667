/*
 * Looks riders up and registers, lists and releases their restrictions through stored procedures.
 * The two lists fill the same RiderStop from different columns, so what one query does not return
 * keeps its default. In the lookup and the lists, an empty vector means that nothing matched, and
 * no vector that the call failed.
 */
#include "riders/RiderStopQueries.h"

#include "core/App.h"
#include "core/Formatters.h"

std::optional<std::vector<FoundRider>> FindRiders(const QString& text)
{
    // The procedure gets the text both as a number and as typed, so one box serves both ways of
    // searching.
    const int number = ParseMoney(text);
    odbc::Result result = theApp.Query("{call bp_FindRider(?,?,?)}", theApp.m_nCompanyID, number, text);
    auto riders = result.Rows(&FoundRider::riderId, &FoundRider::number, &FoundRider::companyName, &FoundRider::name);
    return result ? std::optional(std::move(riders)) : std::nullopt;
}

std::optional<int> RegisterRiderStop(int riderId, int orderId, int days, const QString& reason,
                                     std::optional<int> customerId)
{
    // The customer's form of the call has a sixth parameter and sends 0 in place of `days`: with
    // days 3 and customer 12, the last three values are 0, the reason and 12.
    if (customerId)
        return theApp.ExecReturn("{? = call bp_RiderStopDay (?,?,?,?,?,?)}", theApp.m_nCompanyID, riderId, orderId, 0,
                                 reason, *customerId);
    return theApp.ExecReturn("{? = call bp_RiderStopDay (?,?,?,?,?)}", theApp.m_nCompanyID, riderId, orderId, days,
                             reason);
}

std::optional<std::vector<RiderStop>> LoadRiderStopsByDays(int centreId, StopOwner owner)
{
    odbc::Result result = theApp.Query("{call bp_StopRiderSearchDay (?,?)}", centreId, int(owner));
    // The customer fields stay empty here, and customerKind stays 0.
    auto stops = result.Rows(&RiderStop::stopId, &RiderStop::registrarId, &RiderStop::riderCompanyId, &RiderStop::rider,
                             &RiderStop::orderId, &RiderStop::reason, &RiderStop::registeredAt, &RiderStop::days);
    return result ? std::optional(std::move(stops)) : std::nullopt;
}

std::optional<std::vector<RiderStop>> LoadRiderStopsByCustomer(int centreId, StopOwner owner)
{
    odbc::Result result = theApp.Query("{call bp_StopRiderSearchCU (?,?)}", centreId, int(owner));
    // The customer's columns come right after the registrar, ahead of the rider's company; `days`
    // is not among them and stays 0.
    auto stops =
        result.Rows(&RiderStop::stopId, &RiderStop::registrarId, &RiderStop::customerName, &RiderStop::customerPhone,
                    &RiderStop::riderCompanyId, &RiderStop::rider, &RiderStop::orderId, &RiderStop::reason,
                    &RiderStop::registeredAt, &RiderStop::customerKind);
    return result ? std::optional(std::move(stops)) : std::nullopt;
}

bool ReleaseRiderStop(int stopId)
{
    // True when the result counts as good, the same test as the lists use; it does not tell
    // whether a restriction had that id.
    return theApp.Query("{ call bp_RiderStopRelease(?) }", stopId) ? true : false;
}
