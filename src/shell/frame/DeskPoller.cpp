#include "shell/frame/DeskPoller.h"

#include "kit/Boxes.h"

#include <QDeadlineTimer>

using namespace std::chrono_literals;

namespace {

constexpr auto kWatchdogPeriod = 15000ms;

} // namespace

DeskPoller::DeskPoller(QObject& window, std::function<bool()> closing, std::function<void()> endDesk)
    : m_window(window), m_closing(std::move(closing)), m_endDesk(std::move(endDesk))
{
    m_start.setSingleShot(true);
    m_start.callOnTimeout([this] { Start(); });
    m_watchdog.callOnTimeout([this] { Watch(); });
}

DeskPoller::~DeskPoller() = default;

void DeskPoller::StartSoon(std::chrono::milliseconds delay)
{
    m_start.start(delay);
}

void DeskPoller::Start()
{
    m_thread = std::make_unique<CThreadSend>(m_window, m_nLastLogId);
    // The first poller gives way to the operator's work.
    m_thread->start(QThread::IdlePriority);
    m_watchdog.start(kWatchdogPeriod);
}

void DeskPoller::Watch()
{
    if (!m_thread || m_thread->isRunning() || m_askingToReconnect)
        return;
    m_askingToReconnect = true;
    const bool reconnect = ShowBox({.text = "서버와 연결이 끊어 졌습니다. 다시 접속하십시오.",
                                    .icon = Box::Icon::Question,
                                    .buttons = Box::Buttons::YesNo});
    m_askingToReconnect = false;
    // A close asked for while the question was open has taken the poller already.
    if (m_closing() || !m_thread)
        return;
    if (reconnect) {
        Replace(QThread::NormalPriority);
        return;
    }
    // Ending here keeps the layout of the last orderly close.
    m_watchdog.stop();
    m_thread.reset();
    m_endDesk();
}

void DeskPoller::StopWatching()
{
    m_watchdog.stop();
}

bool DeskPoller::StopWithin(std::chrono::milliseconds step)
{
    if (!m_thread)
        return true;
    m_thread->Stop();
    if (!m_thread->wait(QDeadlineTimer(step)))
        return false;
    m_thread.reset();
    return true;
}

void DeskPoller::End()
{
    m_start.stop();
    m_watchdog.stop();
    m_thread.reset();
}

void DeskPoller::SetScope(const ChangeLogScope& scope)
{
    if (m_thread)
        m_thread->SetScope(scope);
}

void DeskPoller::Replace(QThread::Priority priority)
{
    // It has ended by itself, at the last row that it handled: the new one goes on from there.
    m_thread->wait();
    m_nLastLogId = m_thread->LastLogId();
    m_thread = std::make_unique<CThreadSend>(m_window, m_nLastLogId);
    m_thread->start(priority);
}
