#include "controls/map/MapPages.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QUrlQuery>

namespace {

constexpr auto kLeafletFolder = "/usr/share/javascript/leaflet";

/// The shipped page, written out so that it can load Leaflet from the disk; again when it is missing or another
/// version of the program left another.
QString OwnPage()
{
    QFile resource(":/map/map.html");
    resource.open(QIODevice::ReadOnly);
    QByteArray page = resource.readAll();
    page.replace("@LEAFLET@", QUrl::fromLocalFile(kLeafletFolder).toEncoded());

    const QString target = QDir(Paths::CacheFolder()).filePath("map.html");
    QFile file(target);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == page)
        return target;
    file.close();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(page);
    return target;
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
