#pragma once

#include "kit/lists/ReportRecord.h"
#include "reception/maps/MapQueries.h"

#include <vector>

class CHtmlMapView;
class ReportList;

/// A rider as the map windows list him: with his distance from the centre, and the position of his row in what the
/// procedure gave, which names his marker.
struct RiderNear
{
    RiderPosition rider;
    double km = 0;
    int index = 0;
    /// Riders farther than 500 km are listed without a marker.
    bool marked = false;
};

/// No one is near a centre without a position.
std::vector<RiderNear> RidersNear(int centreLatitude, int centreLongitude, const std::vector<RiderPosition>& riders);

/// A rider below this balance may not be dispatched.
inline constexpr int kLeastDispatchBalance = 2500;
/// "선택된 기사의 충전금이 부족합니다…" for a rider who may not be dispatched; empty for one who may.
QString DispatchRefusal(const RiderPosition& rider);

class CReportRecordRiderList : public ReportRecord
{
public:
    explicit CReportRecordRiderList(const RiderNear& near);
    RiderPosition m_rider;
};

/// "소속사", "번호", "이름", "거리(Km)", nearest first.
void SetRiderColumns(ReportList& list);
/// Lists the riders near the centre and marks them on the page.
void ShowRidersNear(ReportList& list, CHtmlMapView& map, int centreLatitude, int centreLongitude,
                    const std::vector<RiderPosition>& riders);
/// Centres the page on the rider.
void ShowRider(CHtmlMapView& map, const RiderPosition& rider);
