#include "reception/maps/BasePointMap.h"

#include "controls/map/MapPages.h"
#include "kit/Theme.h"
#include "platform/Format.h"
#include "reception/maps/MapReplies.h"

#include <QApplication>
#include <QScreen>

#include <cstdlib>

namespace {

constexpr std::chrono::milliseconds kRiderDelay(2500);
/// Less than this shows too little of the map and its riders to be worth its place.
constexpr QSize kLeastBeside(560, 360);
constexpr int kLeastSpareHeight = 120;
/// The map's left edge lies this far inside the reception's right edge.
constexpr int kOverlap = 4;

} // namespace

MapPlacement PlaceMapBeside(const QRect& screen, const QRect& reception, const QSize& map, const QRect& spare,
                            const QSize& least)
{
    const QSize leastBeside = kLeastBeside.expandedTo(least);
    MapPlacement placement{reception.topLeft(), std::nullopt};
    const int height = std::min(map.height(), screen.height());
    const int top = std::clamp(reception.top(), screen.top(), screen.bottom() + 1 - height);
    const QRect asPlaced(reception.right() + 1 - kOverlap, top, map.width(), height);
    if (screen.contains(asPlaced) && height >= leastBeside.height()) {
        placement.map = asPlaced;
        return placement;
    }
    const int left = std::max(reception.left() - screen.left(), 0);
    const int right = std::max(screen.right() - reception.right(), 0);
    const int room = std::min(left + right, map.width());
    if (room >= leastBeside.width() && height >= leastBeside.height()) {
        // On the right, where its place is; the reception moves left only as far as the map needs.
        const int shift = std::max(room - right, 0);
        placement.receptionTopLeft.rx() -= shift;
        placement.map = QRect(reception.right() + 1 - shift, top, room, height);
        return placement;
    }
    if (spare.height() >= std::max(kLeastSpareHeight, least.height()) && spare.width() >= leastBeside.width())
        placement.map = spare;
    return placement;
}

namespace {

/// What the window manager's frame adds around a window.
QMargins FrameEdges(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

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
    QRect frame = m_reception.frameGeometry();
    const QScreen* screen = m_reception.screen();
    const QRect spare = m_spare ? QRect(m_spare->mapToGlobal(QPoint()), m_spare->size()) : QRect();
    // The window's first size is the largest it takes; the operator may have made it smaller since.
    if (!m_designedSize.isValid())
        m_designedSize = m_dlgExplorer.size();
    const MapPlacement placement = PlaceMapBeside(screen->availableGeometry(), frame, m_designedSize, spare,
                                                  m_dlgExplorer.minimumSizeHint().grownBy(FrameEdges(m_reception)));
    if (placement.receptionTopLeft != frame.topLeft()) {
        m_reception.move(placement.receptionTopLeft);
        frame.moveTopLeft(placement.receptionTopLeft);
    }
    // The map opens while the operator types the order: the keys stay with the reception, also when the window
    // that he picked the start in closes and the system hands the keys to the newest window.
    const QWidget* active = QApplication::activeWindow();
    bool receptionHasKeys = false;
    for (const QWidget* owner = active; owner && !receptionHasKeys; owner = owner->parentWidget())
        receptionHasKeys = owner == &m_reception;
    if (receptionHasKeys && active != &m_dlgExplorer)
        QTimer::singleShot(0, &m_reception, [this] {
            if (QApplication::activeWindow() == &m_dlgExplorer && !m_dlgExplorer.underMouse())
                m_reception.activateWindow();
        });
    if (placement.map) {
        const QMargins edges = FrameEdges(m_reception);
        m_dlgExplorer.resize(placement.map->size().shrunkBy(edges));
        m_dlgExplorer.PresentBeside(placement.map->topLeft() - frame.topLeft(), false);
    } else {
        m_dlgExplorer.PresentBeside({frame.width() - kOverlap, 0}, false);
        m_dlgExplorer.showMinimized();
    }
    m_bExplorerShown = true;
}

void BasePointMap::OnShowMap()
{
    // Without a base point the first press is only remembered; the next one opens the map all the same.
    if (!HasBasePoint() && !m_bMapAsked) {
        m_bMapAsked = true;
        m_btnShowMap.setChecked(false);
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
