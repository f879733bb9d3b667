#include "controls/map/MapPages.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QUrlQuery>

namespace {

constexpr auto kLeafletFolder = "/usr/share/javascript/leaflet";

/// The shipped page, written out once a run so that it can load Leaflet from the disk.
QString OwnPage()
{
    static const QString path = [] {
        QFile resource(":/map/map.html");
        resource.open(QIODevice::ReadOnly);
        QByteArray page = resource.readAll();
        page.replace("@LEAFLET@", QUrl::fromLocalFile(kLeafletFolder).toEncoded());
        const QString target = QDir(Paths::CacheFolder()).filePath("map.html");
        QFile out(target);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(page);
        return target;
    }();
    return path;
}

} // namespace

QUrl MapPage(const QString& pathAndQuery)
{
    if (const QString server = kMapPageServer.Get(); !server.isEmpty())
        return QUrl(server + pathAndQuery);

    QUrl page = QUrl::fromLocalFile(OwnPage());
    QUrlQuery query(pathAndQuery.section('?', 1));
    if (const QString tiles = kMapTiles.Get(); !tiles.isEmpty())
        query.addQueryItem("tiles", tiles);
    page.setQuery(query);
    return page;
}
