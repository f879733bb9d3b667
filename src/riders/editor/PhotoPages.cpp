/*
 * Builds the address of a page that shows a photo. With a map page server set, the page and the
 * "no image" picture come from it; otherwise both are copied from the program's resources to the
 * cache folder and opened as local files.
 */
#include "riders/editor/PhotoPages.h"

#include "controls/map/MapPages.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>

namespace {

/// Writes a resource into the cache folder, again when it is missing or differs, and gives its path.
QString CachedCopy(const QString& resource, const QString& name, const QByteArray& from = {}, const QByteArray& to = {})
{
    QFile source(resource);
    source.open(QIODevice::ReadOnly);
    QByteArray content = source.readAll();
    // The replacement comes before the comparison below, so a changed replacement value also
    // renews the file.
    if (!from.isEmpty())
        content.replace(from, to);
    const QString target = QDir(Paths::CacheFolder()).filePath(name);
    QFile file(target);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == content)
        return target;
    // QFile refuses to open a file that is still open, so the read has to be closed first.
    file.close();
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return target;
}

QString PagePath(PhotoPage page)
{
    switch (page) {
    case PhotoPage::NoImage: return "/call/ImageLoad_Driver.asp";
    case PhotoPage::Licence: return "/call/ImageLoad_Korvel.asp";
    case PhotoPage::Viewer: return "/call/ImageLoad_Korvel2.asp";
    }
    return {};
}

} // namespace

QString NoImagePicture()
{
    if (const QString server = kMapPageServer.Get(); !server.isEmpty())
        return server + "/call/noImage.png";
    return QUrl::fromLocalFile(CachedCopy(":/photo/noImage.svg", "noImage.svg")).toString();
}

// The page kind matters only with a server; the local page is the same for all kinds.
QUrl PhotoPageAddress(PhotoPage page, const QString& photo)
{
    const QString picture = photo.isEmpty() ? NoImagePicture() : photo;
    QUrl address;
    if (const QString server = kMapPageServer.Get(); !server.isEmpty())
        address = QUrl(server + PagePath(page));
    else
        address =
            QUrl::fromLocalFile(CachedCopy(":/photo/photo.html", "photo.html", "@NOIMAGE@", NoImagePicture().toUtf8()));
    // The link goes as one value of the query, whatever "?", "&", "#" or spaces it holds.
    address.setQuery("url=" + QString::fromLatin1(QUrl::toPercentEncoding(picture)), QUrl::StrictMode);
    // A photo link "a b&c" has become "url=a%20b%26c" here.
    return address;
}
