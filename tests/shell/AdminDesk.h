#pragma once

#include "shell/Driver.h"
#include "shell/MainFrm.h"
#include "shell/signin/SignInQueries.h"
#include "support/Office.h"
#include "support/Operator.h"

/// Signs that user of the sample office in through the sign-in procedure, without its window, and opens his desk as
/// the start-up would. True once the desk is open and its poller runs.
inline bool OpenDeskAs(const DatabaseTest& test, CDriverApp& app, const QString& userId)
{
    if (!app.ConnectDB())
        return false;
    app.m_strUserID = userId;
    app.SetLoginPassword(Sample::Password());
    if (!app.LoadUserInfo(test.SignInDesk(userId)))
        return false;
    app.m_nSessionNo = RecordLogin(userId, app.m_nCompanyID, SignInKind::Staff, app.m_strHddSerial, app.m_strPcName);
    if (!app.OpenDesk())
        return false;
    return WaitUntil(
        [&app] { return app.MainFrame() && app.MainFrame()->Poller() && app.MainFrame()->Poller()->isRunning(); });
}

/// The same for the sample office's administrator.
inline bool OpenAdminDesk(const DatabaseTest& test, CDriverApp& app)
{
    return OpenDeskAs(test, app, Sample::kAdmin);
}
