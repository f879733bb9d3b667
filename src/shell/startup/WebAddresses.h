#pragma once

#include "platform/WebAddress.h"

// The maker's servers. None has a built-in address: an office without one simply lacks what it serves.

inline const Setting<QString> kUpdateServer{"Web", "UpdateServer", {}};
inline const Setting<QString> kMakerWebSite{"Web", "WebSite", {}};
inline const Setting<QString> kMakerHomePage{"Web", "HomePage", {}};
inline const Setting<QString> kRemoteSupportPage{"Web", "RemoteSupport", {}};
inline const Setting<QString> kMakerWebHost{"Web", "WebHost", {}};
