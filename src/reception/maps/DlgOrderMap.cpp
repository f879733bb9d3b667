#include "reception/maps/DlgOrderMap.h"

#include "controls/map/MapPages.h"
#include "core/App.h"
#include "kit/Theme.h"
#include "platform/Format.h"
#include "reception/maps/MapQueries.h"
#include "reception/maps/RiderMap.h"

#include <QKeyEvent>

QString OrderMapPath(int startLatitude, int startLongitude, int groupId)
{
    if (startLatitude != 0 && startLongitude != 0)
        return Format("/call/callmap.asp?lat=%f&lng=%f&rlat=%f&rlng=%f", startLatitude / 1'000'000.0,
                      startLongitude / 1'000'000.0, 0.0, 0.0);
    switch (groupId) {
    case 10001: return "/call/callmap.asp?lat=37.561100&lng=126.978263";
    case 10002: return "/call/callmap.asp?lat=36.411272&lng=128.159579";
    case 10004: return "/call/callmap.asp?lat=36.139812&lng=128.113865";
    case 10005: return "/call/gmap_G.asp?lat=36.11973&lng=128.344514";
    case 10006: return "/call/callmap.asp?lat=33.499596999&lng=126.1253999";
    case 10007: return "/call/callmap.asp?lat=35.947459&lng=126.957616";
    case 10008:
    case 10009: return "/call/callmap.asp?lat=34.760473&lng=127.662349";
    default: return Format("/call/callmap.asp?lat=35.871380&lng=128.601796&rlat=%f&rlng=%f", 0.0, 0.0);
    }
}

CDlgOrderMap::CDlgOrderMap(int startLatitude, int startLongitude, QWidget* parent)
    : Dialog("위치보기", parent), m_nStartLat(startLatitude), m_nStartLng(startLongitude)
{
    m_search.setPlaceholderText("기사명/사번");
    m_search.OnEnter([this] { SearchRiders(); });
    SetRiderColumns(m_riders);
    SetBody(
        Column{Row{new Button("출발지", [this] { OnRoute(); }), Stretch},
               Row{m_map, Column{Row{m_search, new Button("검색", [this] { SearchRiders(); })}, m_riders,
                                 Row{m_riderSms, m_customerSms, Stretch},
                                 Row{new Button("기사 개별 배차", [this] { OnDispatch(); }), RejectButton("닫기")}}}});
    SetBackground(Theme::kDialogBackground);
    resize(1000, 640);
    m_search.installEventFilter(this);
    m_riders.View().installEventFilter(this);
    m_search.setFocus();
    connect(&m_map, &CHtmlMapView::MapLoaded, this, &CDlgOrderMap::SearchRiders);
    m_map.OpenPage(MapPage(OrderMapPath(startLatitude, startLongitude, theApp.m_nGroupID)));
}

void CDlgOrderMap::SearchRiders()
{
    m_riders.Clear();
    ShowRidersNear(m_riders, m_map, m_nStartLat, m_nStartLng,
                   SearchRiderPositions(theApp.m_nCompanyID, m_search.Value()));
}

bool CDlgOrderMap::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Down || key == Qt::Key_PageDown) && m_riders.RowCount() > 0) {
            m_riders.setFocus(Qt::OtherFocusReason);
            return true;
        }
    } else if (watched == &m_riders.View() && event->type() == QEvent::FocusIn) {
        EnterRiders();
    }
    return Dialog::eventFilter(watched, event);
}

void CDlgOrderMap::keyPressEvent(QKeyEvent* event)
{
    // The list hands Enter to its window; here it means the list's rider.
    if (IsEnterKey(*event) && !(event->modifiers() & ~Qt::KeypadModifier) && m_riders.isAncestorOf(focusWidget()))
        return OnDispatch();
    Dialog::keyPressEvent(event);
}

void CDlgOrderMap::EnterRiders()
{
    if (m_riders.RowCount() > 0 && !m_riders.Selected())
        m_riders.SelectRow(std::max(m_riders.CurrentRow(), 0));
}

void CDlgOrderMap::OnDispatch()
{
    const auto row = m_riders.Selected<CReportRecordRiderList>();
    if (!row)
        return;
    if (const QString refusal = DispatchRefusal(row->m_rider); !refusal.isEmpty()) {
        Say(refusal);
        return;
    }
    m_nPickedRiderID = row->m_rider.riderId;
    accept();
}

void CDlgOrderMap::OnRoute()
{
    m_map.ExecScript("calcRoute", {m_nStartLat / 1'000'000.0, m_nStartLng / 1'000'000.0, 0.0, 0.0});
}
