/*
 * Builds page addresses from a setting and opens them.
 */
#include "platform/WebAddress.h"

#include "platform/Desktop.h"

QUrl AddressOn(const Setting<QString>& base, const QString& path)
{
    QString address = base.Get().trimmed();
    if (address.isEmpty())
        return {};
    if (!path.isEmpty()) {
        while (address.endsWith('/'))
            address.chop(1);
        address += path;
    }
    return QUrl(address, QUrl::StrictMode);
}

bool OpenPage(const QUrl& address)
{
    return address.isValid() && Desktop::Open(address);
}
