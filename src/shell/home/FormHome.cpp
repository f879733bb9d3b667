/*
 * Fills the whole view with a browser and points it at the configured server's root, or at the
 * shipped page.
 */
#include "shell/home/FormHome.h"

#include "kit/BrowserView.h"

#include <QUrl>
#include <QVBoxLayout>

CFormHome::CFormHome() : m_browser(new BrowserView)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_browser);
}

QUrl CFormHome::HomePageAddress()
{
    const QString host = kWebHost.Get().trimmed();
    QUrl address;
    address.setScheme("http");
    // In strict mode a host with a space in it makes the address invalid, which the test below
    // catches.
    address.setHost(host, QUrl::StrictMode);
    address.setPath("/");
    // A typing error in the setting must not send the page somewhere else.
    if (host.isEmpty() || !address.isValid() || address.host().isEmpty())
        return QUrl("qrc:/home/index.html");
    return address;
}

void CFormHome::OnInitialUpdate()
{
    m_browser->Load(HomePageAddress());
}
