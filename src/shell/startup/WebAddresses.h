#pragma once

#include "platform/Profile.h"

#include <QUrl>

// The maker's servers. None has a built-in address: an office without one simply lacks what it serves.

inline const Setting<QString> kUpdateServer{"Web", "UpdateServer", {}};
inline const Setting<QString> kMakerWebSite{"Web", "WebSite", {}};
inline const Setting<QString> kMakerHomePage{"Web", "HomePage", {}};
inline const Setting<QString> kRemoteSupportPage{"Web", "RemoteSupport", {}};
inline const Setting<QString> kMakerWebHost{"Web", "WebHost", {}};

/// `path` on the server that `base` names; an invalid address when the setting is empty.
QUrl AddressOn(const Setting<QString>& base, const QString& path = {});
/// Hands the page to the browser; false when it has no address.
bool OpenPage(const QUrl& address);
