#pragma once

#include "core/ThreadSend.h"

#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

/// The desk's change-log poller through its life: started a moment after the start-up load, watched while it runs,
/// started again from the last row it handled when its link was lost and the operator asks, and stopped at the
/// close a moment at a time, so that the window keeps painting.
class DeskPoller
{
public:
    /// `window` receives the poller's events. `closing` tells that the desk is closing; `endDesk` closes it when the
    /// operator does not reconnect.
    DeskPoller(QObject& window, std::function<bool()> closing, std::function<void()> endDesk);
    ~DeskPoller();
    Q_DISABLE_COPY_MOVE(DeskPoller)

    /// After `delay`, from the current position.
    void StartSoon(std::chrono::milliseconds delay);
    void Start();
    /// A start that was due does not come.
    void CancelStart() { m_start.stop(); }
    /// Asks the operator to reconnect when the poller has ended by itself.
    void Watch();
    void StopWatching();
    /// Stops the poller without waiting more than `step`: false while it still runs.
    bool StopWithin(std::chrono::milliseconds step);
    /// Stops and forgets it at once.
    void End();

    void SetScope(const ChangeLogScope& scope);
    /// Where a new poller goes on from: a full reload of the orders sets it.
    int LastLogId() const { return m_nLastLogId; }
    void SetLastLogId(int position) { m_nLastLogId = position; }
    CThreadSend* Thread() const { return m_thread.get(); }

private:
    void Replace(QThread::Priority priority);

    QObject& m_window;
    std::function<bool()> m_closing;
    std::function<void()> m_endDesk;
    std::unique_ptr<CThreadSend> m_thread;
    int m_nLastLogId = 0;
    QTimer m_start;
    QTimer m_watchdog;
    bool m_askingToReconnect = false;
};
