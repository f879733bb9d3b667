/*
 * Decides whether a search may run, testing the rest, the period and then the server's state, and
 * stopping at the first refusal. A pass logs the search and starts the next rest.
 */
#include "controls/search/SearchGate.h"

#include "controls/search/SearchQueries.h"
#include "core/App.h"
#include "kit/Boxes.h"
#include "platform/Clock.h"

bool SearchGate::IsResting() const
{
    // Before the first pass the time is invalid, which counts as not resting.
    return m_restsUntil.isValid() && Clock::Now() < m_restsUntil;
}

bool SearchGate::Pass(QDate from, QDate to, const QString& description)
{
    if (IsResting()) {
        Warn("잠시 후 다시 조회하십시오.");
        return false;
    }
    if (!from.isValid() || !to.isValid() || from > to) {
        Warn("시작일이 종료일보다 늦습니다. 기간을 확인하십시오.");
        return false;
    }
    // Both ends count: 1 to 31 January is 30 days apart but 31 long.
    if (m_rules.maxDays > 0 && from.daysTo(to) + 1 > m_rules.maxDays) {
        Warn(QString("최대 %1일까지 조회할 수 있습니다.").arg(m_rules.maxDays));
        return false;
    }
    const std::optional<ServerState> state = LoadServerState();
    if (!state)
        return false;
    if (*state == ServerState::Backlog) {
        Warn("서버가 처리할 작업이 밀려 있습니다. 잠시 후 다시 조회하십시오.");
        return false;
    }
    if (*state != ServerState::Free) {
        Warn("서버 사용량이 많습니다. 잠시 후 다시 조회하십시오.");
        return false;
    }
    theApp.SaveSearchLog(
        QString("정산 - %1 %2~%3").arg(description, from.toString("yyyyMMdd"), to.toString("yyyyMMdd")));
    // A refused search never gets here, so it can be retried at once.
    m_restsUntil = Clock::Now().addSecs(m_rules.rest.count());
    return true;
}
