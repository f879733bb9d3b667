#pragma once

#include "board/ViewMain.h"
#include "core/App.h"
#include "core/ChangeLog.h"
#include "core/document/DriverDoc.h"

/// What the frame does on each tick of the poller, done at once: every order that the change log names after
/// `lastLog` is reloaded and shown on the board. Returns the last log id read, for the next tick.
inline int PollBoard(CViewMain& board, int lastLog)
{
    const ChangeLogScope scope = ChangeLogScope::Current();
    const auto rows = theApp.Connection()
                          .Run(kNextLogCall, theApp.m_nGroupID, lastLog, 0)
                          .Rows(&_tbLog::logId, &_tbLog::companyId, &_tbLog::targetId, &_tbLog::kind, &_tbLog::groupId);
    for (const _tbLog& row : rows) {
        lastLog = row.logId;
        if (row.kind == ChangeLogKind::Order && scope.EventFor(row) == WM_LOG_NOTIFY)
            board.UpdateOrderRow(theApp.Doc().LoadOrder(row.targetId), row.targetId);
    }
    return lastLog;
}
