#include "viewer/RiderMapWindow.h"

#include "controls/map/MapPages.h"
#include "platform/Format.h"
#include "viewer/ViewerQueries.h"

#include <QBoxLayout>
#include <QScreen>

namespace {

constexpr std::chrono::seconds kRefreshInterval(10);

} // namespace

std::optional<ViewerArguments> ParseViewerArguments(const QStringList& arguments)
{
    const QString line = arguments.mid(1).join(' ');
    const qsizetype blank = line.indexOf(' ');
    if (blank < 0)
        return std::nullopt;
    const ViewerArguments numbers{line.left(blank).toInt(), line.mid(blank + 1).trimmed().toInt()};
    if (numbers.companyId == 0 || numbers.userNo == 0)
        return std::nullopt;
    return numbers;
}

RiderMapWindow::RiderMapWindow(int companyId) : m_nCompanyID(companyId)
{
    setWindowTitle("기사 관제");
    (new QVBoxLayout(this))->addWidget(&m_map);
    layout()->setContentsMargins({});
    // As large as the desk leaves, up to 1024 x 768.
    resize(QSize(1024, 768).boundedTo(screen()->availableGeometry().size()));
    connect(&m_map, &CHtmlMapView::MapLoaded, this, &RiderMapWindow::Refresh);
    connect(&m_refresh, &QTimer::timeout, this, &RiderMapWindow::Refresh);
    m_refresh.start(kRefreshInterval);
    m_map.OpenPage(MapPage("/call/callmap.asp?lat=37.561100&lng=126.978263"));
}

void RiderMapWindow::Refresh()
{
    // Without the database every tick would open its messages over the last ones, hour after hour.
    if (m_refreshing)
        return;
    m_refreshing = true;
    const std::vector<ViewerRider> riders = LoadViewerRiders(m_nCompanyID);
    m_refreshing = false;
    // Our own page clears its markers; a map server's page without that function keeps adding to them.
    m_map.ExecScript("ClearRiders");
    for (int index = 0; index < static_cast<int>(riders.size()); ++index) {
        const ViewerRider& rider = riders[index];
        m_map.ExecScript("AddRider", {Format("%d-%s", rider.number, rider.name), rider.latitude / 1'000'000.0,
                                      rider.longitude / 1'000'000.0, index});
    }
    // The page opens on a fixed place; the first look goes to where the riders are.
    if (!m_centred && !riders.empty() && m_map.IsLoaded()) {
        m_centred = true;
        m_map.ExecScript("startPOI", {riders.front().name, riders.front().latitude / 1'000'000.0,
                                      riders.front().longitude / 1'000'000.0});
    }
}
