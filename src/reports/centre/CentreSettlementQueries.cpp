#include "reports/centre/CentreSettlementQueries.h"

#include "core/App.h"

namespace {

std::optional<std::vector<CentreOrder>> LoadOrders(const QString& call, int id, QDate first, QDate last)
{
    using O = CentreOrder;
    odbc::Result result = theApp.Query(call, id, first.toString("yyyyMMdd"), last.toString("yyyyMMdd"));
    std::vector<CentreOrder> orders =
        result.Rows(&O::orderId, &O::state, &O::stateText, &O::placeText, &O::chargeKind, &O::riderId, &O::riderCompany,
                    &O::riderName, &O::riderNumber, &O::riderPhone, &O::companyId, &O::customerKind, &O::company,
                    &O::fare, &O::deposit, &O::useCount, &O::phone, &O::customerName, &O::start, &O::destination,
                    &O::remarks, &O::receptionist, &O::cancelled, &O::callKind, &O::receivedAt, &O::reservedClock,
                    &O::receivedClock, &O::dispatchedClock, &O::drivingClock, &O::finishedClock);
    if (!result)
        return std::nullopt;
    return orders;
}

} // namespace

std::optional<std::vector<CentreOrder>> LoadCentreOrders(int centreId, QDate first, QDate last)
{
    return LoadOrders("{call bp_GetOrderListCenter2 (?, ?, ?) }", centreId, first, last);
}

std::optional<std::vector<CentreOrder>> LoadCompanyOrders(int companyId, QDate first, QDate last)
{
    return LoadOrders("{call bp_GetOrderListCompany2 (?, ?, ?) }", companyId, first, last);
}
