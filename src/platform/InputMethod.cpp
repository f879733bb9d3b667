#include "platform/InputMethod.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QInputMethod>

namespace {

std::function<void()> g_redirect;

} // namespace

void InputMethod::Commit()
{
    if (g_redirect)
        g_redirect();
    else
        QGuiApplication::inputMethod()->commit();
}

void InputMethod::SwitchToHangul()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    auto request =
        QDBusMessage::createMethodCall("org.fcitx.Fcitx5", "/controller", "org.fcitx.Fcitx.Controller1", "Activate");
    request.setAutoStartService(false);
    QDBusConnection::sessionBus().send(request);
}

void InputMethod::Redirect(std::function<void()> commit)
{
    g_redirect = std::move(commit);
}
