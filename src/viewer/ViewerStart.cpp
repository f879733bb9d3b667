#include "viewer/ViewerStart.h"

#include "core/App.h"
#include "kit/Boxes.h"

std::unique_ptr<RiderMapWindow> OpenViewer(AppBase& app, const ViewerArguments& numbers)
{
    if (!app.ConnectDB()) {
        const odbc::Connection& connection = app.Connection();
        Warn(connection.SessionEnded() ? kSessionEndedText : "서버에 접속할수 없습니다.\n" + connection.OpenError());
        return nullptr;
    }
    if (!app.LoadUserInfo(numbers.userNo) || app.m_nCompanyID != numbers.companyId) {
        Warn(kNotAllowedText);
        return nullptr;
    }
    return std::make_unique<RiderMapWindow>(numbers.companyId);
}
