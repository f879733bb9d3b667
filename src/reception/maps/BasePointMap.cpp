#include "reception/maps/BasePointMap.h"

#include "controls/map/MapPages.h"
#include "kit/Boxes.h"
#include "kit/Theme.h"
#include "platform/Format.h"
#include "reception/maps/MapReplies.h"

#include <cstdlib>

namespace {

constexpr std::chrono::milliseconds kRiderDelay(2500);

} // namespace

int PagePosition(const QString& text)
{
    return TruncatedPosition(std::strtod(text.toLatin1().constData(), nullptr));
}

BasePointMap::BasePointMap(QWidget& reception, std::function<int()> orderState)
    : m_dlgExplorer(std::move(orderState), &reception), m_reception(reception)
{
    m_btnShowMap.setCheckable(true);
    m_riderTimer.setSingleShot(true);
    // The delay gives the page time to load; a page that takes longer gets its riders when it has.
    connect(&m_riderTimer, &QTimer::timeout, this, [this] {
        if (m_dlgExplorer.Map().IsLoaded())
            ListRiders();
        else
            m_listOnLoad = true;
    });
    connect(&m_dlgExplorer.Map(), &CHtmlMapView::MapLoaded, this, [this] {
        if (std::exchange(m_listOnLoad, false))
            ListRiders();
    });
    connect(&m_btnShowMap, &QPushButton::clicked, this, &BasePointMap::OnShowMap);
    connect(&m_btnEditBase, &QPushButton::clicked, this, &BasePointMap::OnEditBasePoint);
    connect(&m_dlgExplorer, &Dialog::Hidden, this, [this] {
        m_bMapShown = false;
        m_btnShowMap.setText("지도 보기");
        m_btnShowMap.setChecked(false);
    });
    ShowState();
}

void BasePointMap::SetBasePoint(int latitude, int longitude)
{
    m_nBaseLat = latitude;
    m_nBaseLng = longitude;
    m_dlgExplorer.SetCentre(latitude, longitude);
}

void BasePointMap::SetStart(int latitude, int longitude)
{
    m_nStartLat = latitude;
    m_nStartLng = longitude;
}

void BasePointMap::ShowState()
{
    if (HasBasePoint()) {
        m_stBase.setText("거점등록");
        m_stBase.SetColours(Qt::white, Bgr(0xFF0000));
    } else {
        m_stBase.setText("거점미등록");
        m_stBase.SetColours(Qt::white, Bgr(0x0000FF));
    }
    m_btnEditBase.setEnabled(HasBasePoint());
}

void BasePointMap::OpenPointPage()
{
    m_dlgExplorer.Map().OpenPage(MapPage(Format("/call/point.asp?la=%d&lo=%d", m_nBaseLat, m_nBaseLng)));
    m_bMapPageLoaded = true;
    m_riderTimer.start(kRiderDelay);
}

void BasePointMap::RefreshBasePoint()
{
    ShowState();
    if (!HasBasePoint())
        return;
    ShowBaseMap();
    m_dlgExplorer.SearchRiders();
    if (!m_bMapPageLoaded) {
        OpenPointPage();
        m_bMapShown = true;
        m_btnShowMap.setChecked(true);
    } else {
        m_dlgExplorer.Map().ExecScript("setCenter", {m_nStartLat, m_nStartLng});
    }
}

void BasePointMap::ShowBaseMap()
{
    const QRect frame = m_reception.frameGeometry();
    // The map opens while the operator types the order: the keys stay with the reception.
    m_dlgExplorer.PresentBeside({frame.width() - 4, 0}, !m_reception.isActiveWindow());
    m_bExplorerShown = true;
}

void BasePointMap::OnShowMap()
{
    if (!HasBasePoint() && !m_bMapAsked) {
        m_bMapAsked = true;
        m_btnShowMap.setChecked(false);
        Say("출발지가 정해지지 않아 지도에 보일 거점이 없습니다.\n출발지를 먼저 정하십시오.");
        return;
    }
    if (m_bMapShown) {
        m_bMapShown = false;
        m_btnShowMap.setText("지도 보기");
        m_btnShowMap.setChecked(false);
        ShowState();
        if (m_bExplorerShown)
            m_dlgExplorer.hide();
    } else {
        m_bMapShown = true;
        m_btnShowMap.setChecked(true);
        ShowState();
        ShowBaseMap();
        m_dlgExplorer.SearchRiders();
    }
    // Each press alternates between opening the page anew and re-centring the loaded one.
    if (!m_bMapPageLoaded) {
        OpenPointPage();
    } else {
        m_dlgExplorer.Map().ExecScript("setCenter", {m_nBaseLat, m_nBaseLng});
        m_bMapPageLoaded = false;
    }
}

void BasePointMap::OnEditBasePoint()
{
    ReadPointFromPage();
    RefreshBasePoint();
}

void BasePointMap::ReadPointFromPage()
{
    const auto latitude = m_dlgExplorer.Map().ElementText("la");
    const auto longitude = m_dlgExplorer.Map().ElementText("lo");
    if (!latitude || !longitude)
        return;
    // A text that is no number gives 0, which leaves the reception without a base point.
    SetStart(PagePosition(*latitude), PagePosition(*longitude));
    SetBasePoint(m_nStartLat, m_nStartLng);
    emit StartTaken(m_nStartLat, m_nStartLng);
}

void BasePointMap::ListRiders()
{
    m_dlgExplorer.SearchRidersNear(m_nStartLat, m_nStartLng);
    m_dlgExplorer.SearchRiders();
}

void BasePointMap::Reset()
{
    m_bMapShown = m_bExplorerShown = m_bMapAsked = false;
    SetBasePoint(0, 0);
    m_dlgExplorer.hide();
    ShowState();
}

void BasePointMap::NewCall()
{
    m_bMapShown = m_bMapPageLoaded = false;
}
