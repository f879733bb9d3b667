#pragma once

#include <QString>
#include <QUrl>

// The pages that show a rider's document photos: the map server's when one is set, else a small page that ships with
// the program and shows the picture at the address it is given.

enum class PhotoPage { NoImage, Licence, Viewer };

/// The page of that kind showing the photo at `photo`; an empty one shows the "no image" picture.
QUrl PhotoPageAddress(PhotoPage page, const QString& photo);
/// The "no image" picture itself.
QString NoImagePicture();
