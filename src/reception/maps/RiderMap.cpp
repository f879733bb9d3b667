#include "reception/maps/RiderMap.h"

#include "controls/lists/ReportItems.h"
#include "controls/map/HtmlMapView.h"
#include "controls/map/MapDistance.h"
#include "kit/lists/ReportList.h"
#include "platform/Format.h"

namespace {

double Degrees(int millionths)
{
    return millionths / 1'000'000.0;
}

} // namespace

std::vector<RiderNear> RidersNear(int centreLatitude, int centreLongitude, const std::vector<RiderPosition>& riders)
{
    std::vector<RiderNear> near;
    if (centreLatitude <= 0)
        return near;
    for (int index = 0; index < static_cast<int>(riders.size()); ++index) {
        const RiderPosition& rider = riders[index];
        const double km = DistanceKm(centreLatitude, centreLongitude, rider.latitude, rider.longitude);
        near.push_back({rider, km, index, km <= 500.0});
    }
    return near;
}

QString DispatchRefusal(const RiderPosition& rider)
{
    return rider.balance < kLeastDispatchBalance ? "선택된 기사의 충전금이 부족합니다.\n충전금 충전 후 다시 시도하세요!"
                                                 : QString();
}

CReportRecordRiderList::CReportRecordRiderList(const RiderNear& near)
    : ReportRecord{near.rider.companyName, ReportCell(near.rider.riderNumber), near.rider.riderName,
                   ReportCell(Format("%.2f", near.km), near.km)},
      m_rider(near.rider)
{
}

void SetRiderColumns(ReportList& list)
{
    list.SetColumns({{"소속사", 90}, {"번호", 50, Qt::AlignRight}, {"이름", 100}, {"거리(Km)", 80, Qt::AlignRight}});
    list.SetMultipleSelection(false);
    list.SortBy(3, Qt::AscendingOrder);
}

void ShowRidersNear(ReportList& list, CHtmlMapView& map, int centreLatitude, int centreLongitude,
                    const std::vector<RiderPosition>& riders)
{
    std::vector<std::shared_ptr<ReportRecord>> rows;
    for (const RiderNear& near : RidersNear(centreLatitude, centreLongitude, riders)) {
        rows.push_back(std::make_shared<CReportRecordRiderList>(near));
        if (near.marked)
            map.ExecScript("AddRider", {near.rider.riderName, Degrees(near.rider.latitude),
                                        Degrees(near.rider.longitude), near.index});
    }
    list.SetRecords(std::move(rows));
    list.SortAgain();
}

void ShowRider(CHtmlMapView& map, const RiderPosition& rider)
{
    map.ExecScript("startPOI", {rider.riderName, Degrees(rider.latitude), Degrees(rider.longitude)});
}
