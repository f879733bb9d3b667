#pragma once

#include "core/ChangeLog.h"
#include "platform/odbc/Connection.h"

#include <QThread>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

/// The change-log poller: reads the new rows on a connection of its own and posts a `ChangeLogEvent` to its owner for
/// each that concerns this desk. After a lost link it connects again and goes on from its last row. It ends by itself
/// only when its first connect fails or a row tells it to. `start()` starts it; `isRunning()` is for the watchdog.
class CThreadSend : public QThread
{
public:
    CThreadSend(QObject& owner, int startLogId, std::chrono::milliseconds period = std::chrono::seconds(1));
    /// Stops it and waits.
    ~CThreadSend() override;

    /// Asks it to end, without waiting.
    void Stop();
    /// For when the companies or the settings have been reloaded.
    void SetScope(ChangeLogScope scope);
    /// The last row handled: where a new poller goes on.
    int LastLogId() const { return m_lastLogId; }

private:
    void run() override;
    void PollLoop();
    std::vector<_tbLog> ReadLog(const ChangeLogScope& scope);
    /// False when the wait was ended by `Stop`.
    bool Sleep(std::chrono::milliseconds duration);
    ChangeLogScope Scope();

    QObject& m_owner;
    const odbc::ConnectionSettings m_settings;
    const std::chrono::milliseconds m_period;
    odbc::Connection m_connection;
    std::atomic<int> m_lastLogId;
    std::chrono::steady_clock::time_point m_lastMarkedUsed;

    std::mutex m_mutex;
    std::condition_variable m_stopSignal;
    bool m_stopped = false;
    ChangeLogScope m_scope;
};
