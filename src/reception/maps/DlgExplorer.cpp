#include "reception/maps/DlgExplorer.h"

#include "core/App.h"
#include "platform/Format.h"
#include "reception/maps/MapQueries.h"
#include "reception/maps/RiderMap.h"

namespace {

/// The question for a dispatch over an order that already has a rider or has ended; empty when none is needed.
QString DispatchQuestion(int state)
{
    switch (state) {
    case 2: return "[배차] 상태 입니다.계속 하시겠습니까?";
    case 3: return "[진행] 상태 입니다.계속 하시겠습니까?";
    case 4: return "[종료] 상태 입니다.계속 하시겠습니까?";
    default: return {};
    }
}

} // namespace

CDlgExplorer::CDlgExplorer(std::function<int()> orderState, QWidget* parent)
    : Dialog("거점", parent), m_orderState(std::move(orderState))
{
    SetRiderColumns(m_riders);
    SetBody(Row{m_map, Column{m_riders, new Button("기사 개별 배차", [this] { OnDispatch(); })}});
    resize(900, 560);
    // A window of its own beside the reception, which the operator may put away.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    connect(&m_riders, &ReportList::Clicked, this, &CDlgExplorer::OnRiderClick);
}

void CDlgExplorer::SetCentre(int latitude, int longitude)
{
    m_nCentreLat = latitude;
    m_nCentreLng = longitude;
}

void CDlgExplorer::SearchRiders()
{
    SearchRidersNear(m_nCentreLat, m_nCentreLng);
}

void CDlgExplorer::SearchRidersNear(int latitude, int longitude)
{
    m_riders.Clear();
    ShowRidersNear(m_riders, m_map, latitude, longitude, SearchRiderPositions(theApp.m_nCompanyID));
}

void CDlgExplorer::OnRiderClick(const ReportHit& hit)
{
    if (const auto row = std::dynamic_pointer_cast<CReportRecordRiderList>(hit.record))
        ShowRider(m_map, row->m_rider);
}

void CDlgExplorer::OnDispatch()
{
    const auto row = m_riders.Selected<CReportRecordRiderList>();
    if (!row)
        return;
    if (const QString question = DispatchQuestion(m_orderState ? m_orderState() : 0); !question.isEmpty())
        if (!ShowBox({question, {}, Box::Icon::Question, Box::Buttons::YesNo}))
            return;
    if (const QString refusal = DispatchRefusal(row->m_rider); !refusal.isEmpty()) {
        Say(refusal);
        return;
    }
    m_nPickedRiderID = row->m_rider.riderId;
    m_strPickedRider = Format("%d-%s", row->m_rider.riderNumber, row->m_rider.riderName);
    emit RiderPicked(m_nPickedRiderID, m_strPickedRider);
}
