#pragma once

#include <QByteArray>
#include <QString>

enum class UploadKind { CustomerBanner = 100, CustomerPopup = 101, RiderBanner = 102 };

inline constexpr int kUploadUnreadable = 0;
inline constexpr int kUploadBadReply = -1;
inline constexpr int kUploadNoServer = -2;

/// The server's result in its reply of three little-endian words, the middle one between two markers; a reply of
/// any other shape is `kUploadBadReply`.
int UploadResultOf(const QByteArray& reply);

/// Sends an image to the upload server, to be stored as `name`. Gives the server's result or one of the codes above.
int UploadFile(UploadKind kind, const QString& name, const QString& path);
