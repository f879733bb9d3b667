/*
 * Shows sign-in records in one list, from two sources: the sign-ins that are still open, or the
 * history. Either load replaces m_records, and ShowRecords rebuilds the rows from it, so the
 * returned count matches the list. The constructor queries nothing.
 */
#include "shell/history/DlgLoginHistory.h"

#include "core/App.h"
#include "kit/Theme.h"

// The cells stand in the column order that the dialog's constructor sets. An open record gets "-"
// for sign-out and usage, since its sign-out time merely repeats the sign-in time.
CenterLoginCheck::CenterLoginCheck(const LoginRecord& record)
    : ReportRecord{ReportCell(record.userId).WithIcon(Theme::Icon("user-sign-in")),
                   record.adminFlag == 1 ? "관리자" : "사용자",
                   record.pcName,
                   record.loginTime,
                   record.IsOpen() ? "-" : record.logoutTime,
                   record.IsOpen() ? "-" : record.usageTime}
{
}

CDlgLoginHistory::CDlgLoginHistory(QWidget* parent) : Dialog("로그인 정보", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_list.SetColumns({{"아이디", 120},
                       {"권한", 60},
                       {"컴퓨터 이름", 100},
                       {"로그인 시각", 130},
                       {"로그아웃 시각", 130},
                       {"사용시간", 80}});
    m_list.SetFitToWidth(true);
    SetBody(Column{m_list, Row{Stretch, RejectButton("닫기(&C)")}});
    resize(680, 360);
}

int CDlgLoginHistory::LoadCenterLoginCheck(int companyId, const QString& userId)
{
    auto records = LoadOpenSignIns(companyId, userId);
    if (!records)
        Say("인증요청 오류");
    // A failed call becomes an empty vector, so rows of an earlier load go and the count is 0.
    m_records = std::move(records).value_or(std::vector<LoginRecord>());
    ShowRecords();
    return int(m_records.size());
}

int CDlgLoginHistory::LoadCenterLoginInfo(int companyId, const QString& userId)
{
    m_records = LoadSignInHistory(companyId, userId);
    ShowRecords();
    return int(m_records.size());
}

int CDlgLoginHistory::LoadRunLog()
{
    const QString& userId = theApp.m_strUserID;
    // "$kim" is sent as an empty identifier, which asks for all users; "kim" is sent unchanged.
    return LoadCenterLoginInfo(theApp.m_nCompanyID, userId.startsWith('$') ? QString() : userId);
}

void CDlgLoginHistory::ShowRecords()
{
    m_list.Fill<CenterLoginCheck>(m_records);
}

void ShowOpenSignIns(QWidget* parent, int companyId, const QString& userId)
{
    CDlgLoginHistory dialog(parent);
    // With a count of 0, whether none are open or the call failed, no window appears.
    if (dialog.LoadCenterLoginCheck(companyId, userId) > 0)
        dialog.Run();
}
