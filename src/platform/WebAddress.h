#pragma once

#include "platform/Profile.h"

#include <QUrl>

/// `path` on the server that `base` names; an invalid address when the setting is empty.
QUrl AddressOn(const Setting<QString>& base, const QString& path = {});
/// Hands the page to the browser; false when it has no address.
bool OpenPage(const QUrl& address);
