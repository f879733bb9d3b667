/*
 * Polls the change log on a thread of its own and hands matching rows to the owner through Qt's
 * event queue. Each pass waits one period, copies the scope, reads the rows after the last handled
 * one and deals with them in order. The mutex guards the stop flag and the scope, which other
 * threads set, while the last row's number is atomic so that it can be read without the lock.
 */
#include "core/ThreadSend.h"

#include "core/database/Database.h"

#include <QCoreApplication>

using namespace std::chrono_literals;

CThreadSend::CThreadSend(QObject& owner, int startLogId, std::chrono::milliseconds period)
    : m_owner(owner),
      m_settings(DatabaseSettings()),
      m_period(period),
      m_lastLogId(startLogId),
      m_scope(ChangeLogScope::Current())
{
}

CThreadSend::~CThreadSend()
{
    Stop();
    // The thread uses this object's members, so it must have ended before they are destroyed.
    wait();
}

void CThreadSend::Stop()
{
    const std::scoped_lock lock(m_mutex);
    // Set under the mutex so that the change cannot slip between the check and the wait in Sleep
    // and go unnoticed for a whole period.
    m_stopped = true;
    m_stopSignal.notify_one();
}

void CThreadSend::SetScope(ChangeLogScope scope)
{
    const std::scoped_lock lock(m_mutex);
    m_scope = std::move(scope);
}

ChangeLogScope CThreadSend::Scope()
{
    const std::scoped_lock lock(m_mutex);
    return m_scope;
}

bool CThreadSend::Sleep(std::chrono::milliseconds duration)
{
    std::unique_lock lock(m_mutex);
    // The predicate is checked before waiting as well, so a stop requested earlier ends the sleep
    // at once.
    return !m_stopSignal.wait_for(lock, duration, [this] { return m_stopped; });
}

void CThreadSend::run()
{
    if (m_connection.Open(m_settings)) {
        m_lastMarkedUsed = std::chrono::steady_clock::now();
        PollLoop();
    }
    m_connection.Close();
}

void CThreadSend::PollLoop()
{
    while (Sleep(m_period)) {
        // One copy serves the whole pass: its rows are all judged by the same scope, and SetScope
        // never waits for a query.
        const ChangeLogScope scope = Scope();
        for (const _tbLog& row : ReadLog(scope)) {
            // Row by row, so that the poller that follows a stop row hears the rows behind it.
            m_lastLogId = row.logId;
            if (row.kind == ChangeLogKind::Stop)
                return;
            if (row.kind == ChangeLogKind::Pause) {
                if (!Sleep(500ms))
                    return;
            } else if (const QEvent::Type type = scope.EventFor(row); type != QEvent::None) {
                // The queue takes ownership of the event and deletes it after delivery, which
                // happens on the owner's thread.
                QCoreApplication::postEvent(&m_owner, new ChangeLogEvent(type, row));
            }
        }
    }
}

std::vector<_tbLog> CThreadSend::ReadLog(const ChangeLogScope& scope)
{
    if (!m_connection.IsOpen() && !m_connection.Open(m_settings))
        return {};
    // A session unused for a day expires; binding again now and then marks it used while the desk is open.
    constexpr auto kMarkUsedEvery = std::chrono::minutes(5);
    const auto now = std::chrono::steady_clock::now();
    if (const QString token = odbc::DeskSession(); !token.isEmpty() && now - m_lastMarkedUsed >= kMarkUsedEvery) {
        // Noted before the bind, so whatever its outcome the next one comes five minutes later,
        // not on the next pass.
        m_lastMarkedUsed = now;
        m_connection.Bind(token);
    }
    return m_connection.Run(kNextLogCall, scope.callGroupId, LastLogId(), scope.ReadsEveryGroup())
        .Rows(&_tbLog::logId, &_tbLog::companyId, &_tbLog::targetId, &_tbLog::kind, &_tbLog::groupId);
}
