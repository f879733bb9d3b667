#include "platform/InputMethod.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QInputMethod>

namespace {

InputMethod::StandIn g_standIn;

/// The input context's state as fcitx5 names it: none, the keyboard layout, or an input method such as Hangul.
enum class Fcitx5State { NoContext = 0, Keyboard = 1, InputMethod = 2 };

/// A question to fcitx5 about the focused window, answered however the desktop shares the state between windows.
QDBusMessage Fcitx5Request(const char* method)
{
    auto request =
        QDBusMessage::createMethodCall("org.fcitx.Fcitx5", "/controller", "org.fcitx.Fcitx.Controller1", method);
    request.setAutoStartService(false);
    return request;
}

bool HasSessionBus()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace

void InputMethod::Commit()
{
    if (g_standIn.commit)
        g_standIn.commit();
    else
        QGuiApplication::inputMethod()->commit();
}

void InputMethod::SwitchToHangul()
{
    if (g_standIn.switchTo) {
        g_standIn.switchTo(true);
        return;
    }
    if (HasSessionBus())
        QDBusConnection::sessionBus().send(Fcitx5Request("Activate"));
}

bool InputMethod::SwitchToLatin()
{
    if (g_standIn.switchTo)
        return g_standIn.switchTo(false);
    if (!HasSessionBus())
        return false;
    // Without fcitx5 the bus answers at once that there is no such service; the limit is for a hung one.
    constexpr int kReplyLimitMs = 300;
    const QDBusMessage state = QDBusConnection::sessionBus().call(Fcitx5Request("State"), QDBus::Block, kReplyLimitMs);
    if (state.type() != QDBusMessage::ReplyMessage ||
        state.arguments().value(0).toInt() != static_cast<int>(Fcitx5State::InputMethod))
        return false;
    QDBusConnection::sessionBus().send(Fcitx5Request("Deactivate"));
    return true;
}

void InputMethod::Redirect(StandIn standIn)
{
    g_standIn = std::move(standIn);
}
