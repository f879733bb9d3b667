/*
 * Maps result columns to model fields by position: each member pointer in a list takes the next
 * column, and `Skip` passes over columns that no field takes. `ReadOrder` takes one row a call, so
 * a caller loops until null; the other readers take all the rows at once. Nothing here reports a
 * failure: the caller tests the same `odbc::Result` after reading, because null or a short list
 * does not tell a failure from the end of the rows.
 */
#include "core/document/DocumentQueries.h"

#include "core/App.h"

using odbc::Skip;

namespace {

// The seven columns that both kinds of point share come first; `more` names the members for the
// columns that follow them.
template <class... More>
std::vector<CPointItem> ReadPoints(odbc::Result& result, More... more)
{
    using P = CPointItem;
    auto points = result.Rows(&P::id, &P::category, &P::name, &P::location, &P::latitude, &P::longitude,
                              &P::regionIndex, more...);
    for (P& point : points)
        for (QString* text : {&point.category, &point.name, &point.location})
            *text = text->trimmed();
    return points;
}

} // namespace

OrderPtr ReadOrder(odbc::Result& result)
{
    // Looks the desk's settings up in `theApp` at each call; a reader on another thread passes its
    // own copies to the other overload.
    return ReadOrder(result, theApp.m_strAreaCode, theApp.m_nReserveMinutes);
}

OrderPtr ReadOrder(odbc::Result& result, const QString& localAreaCode, int reservationLeadMinutes)
{
    using O = CObjOrder;
    auto order = std::make_shared<O>();
    // The list must keep the order of the view's 46 columns: `m_nColumn5` is the fifth entry and
    // `m_nColumn45` the forty-fifth, so a column put in the middle shifts every field after it.
    if (!result.RowInto(*order, &O::m_nOrderID, &O::m_nState, &O::m_nShare, &O::m_nPlaceKind, &O::m_nColumn5,
                        &O::m_nRiderID, &O::m_nCompanyID, &O::m_nColumn8, &O::m_nColumn9, &O::m_nColumn10,
                        &O::m_strPhone, &O::m_strColumn12, &O::m_strColumn13, &O::m_strColumn14, &O::m_strColumn15,
                        &O::m_strColumn16, &O::m_nColumn17, &O::m_nColumn18, &O::m_strColumn19, &O::m_nColumn20,
                        &O::m_strColumn21, &O::m_dtOrder, &O::m_dtReserve, &O::m_dtReceive, &O::m_dtDispatch,
                        &O::m_dtProgress, &O::m_dtFinish, &O::m_strRiderName, &O::m_nRiderNumber, &O::m_strRiderPhone,
                        &O::m_nRiderCompanyID, &O::m_nColumn32, &O::m_nColumn33, &O::m_strRiderPda, &O::m_nPickup,
                        &O::m_strSafeNumber, &O::m_nPayKind, &O::m_nDistance, &O::m_nColumn39, &O::m_nColumn40,
                        &O::m_nColumn41, &O::m_strColumn42, &O::m_strColumn43, &O::m_strCardResult, &O::m_nColumn45,
                        &O::m_nConsign))
        return nullptr;
    // Done while this function alone holds the order, before it reaches a cache or another thread.
    order->AdaptToDesk(localAreaCode, reservationLeadMinutes);
    return order;
}

std::vector<CObjRider> ReadRiders(odbc::Result& result)
{
    using R = CObjRider;
    return result.Rows(&R::m_nRiderID, &R::m_nCompanyID, &R::m_nRiderNumber, &R::m_nBalance, &R::m_strName,
                       &R::m_strColumn6, &R::m_bAtWork, &R::m_nOrderCount, &R::m_nReReceiveCount, &R::m_dtChanged,
                       &R::m_strDestination, &R::m_nDress);
}

std::vector<CObjCompany> ReadCompanies(odbc::Result& result)
{
    using C = CObjCompany;
    // `Skip{2}` passes over columns 7 and 8, so `m_nOrgParent` takes the ninth and `m_strColumn11`
    // the eleventh. The levels do not come in sequence: 4, 5, 3, 2 and, near the end, 1.
    return result.Rows(&C::m_nCompanyID, &C::m_nOrgLevel4, &C::m_strName, &C::m_nOrgLevel5, &C::m_nOrgLevel3,
                       &C::m_nOrgLevel2, Skip{2}, &C::m_nOrgParent, &C::m_nOrgKind, &C::m_strColumn11, &C::m_nColumn12,
                       &C::m_nColumn13, &C::m_strColumn14, &C::m_strColumn15, &C::m_strColumn16, &C::m_strColumn17,
                       &C::m_nOrgLevel1, &C::m_strAppTopicKey);
}

std::vector<CObjCompany> ReadRiderCompanies(odbc::Result& result)
{
    using C = CObjCompany;
    // The same first five columns as in `ReadCompanies`; the other fields keep their initial
    // values, so do not rely on them in these objects.
    return result.Rows(&C::m_nCompanyID, &C::m_nOrgLevel4, &C::m_strName, &C::m_nOrgLevel5, &C::m_nOrgLevel3);
}

std::vector<CObjJoinCompany> ReadJoinCompanies(odbc::Result& result)
{
    using J = CObjJoinCompany;
    // `Skip{5}` passes over columns 3 to 7 and the plain `Skip{}` over column 15, which brings
    // `m_nColumn16` to the sixteenth.
    return result.Rows(&J::m_nJoinID, &J::m_nColumn2, Skip{5}, &J::m_nColumn8, &J::m_nColumn9, &J::m_nColumn10,
                       &J::m_nColumn11, &J::m_nColumn12, &J::m_strColumn13, &J::m_strColumn14, Skip{}, &J::m_nColumn16);
}

std::vector<CObjChild> ReadChildren(odbc::Result& result)
{
    using C = CObjChild;
    return result.Rows(&C::m_nChildID, &C::m_nParentID, &C::m_strName, &C::m_strColumn4, &C::m_bColumn5);
}

std::vector<DISTANCE_COST> ReadDistanceCosts(odbc::Result& result)
{
    using D = DISTANCE_COST;
    // The two bands differ in order: step before price for the first, price before step for the
    // second.
    return result.Rows(&D::centreId, &D::baseDistance, &D::baseFare, &D::firstStep, &D::firstPrice, &D::firstBandEnd,
                       &D::secondPrice, &D::secondStep, &D::nightSurcharge, &D::nightFromHour, &D::nightUntilHour);
}

std::vector<CPointItem> ReadBasePoints(odbc::Result& result)
{
    return ReadPoints(result);
}

std::vector<CPointItem> ReadUserPoints(odbc::Result& result)
{
    return ReadPoints(result, &CPointItem::basePointId);
}

std::vector<RiderPhones> ReadRiderPhones(odbc::Result& result)
{
    // The row type is named because the first pointers belong to the base `RIDER`.
    return result.RowsOf<RiderPhones>(&RIDER::riderId, &RIDER::companyId, &RIDER::number, &RiderPhones::phones,
                                      &RiderPhones::callGroup);
}
