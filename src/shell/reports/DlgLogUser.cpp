#include "shell/reports/DlgLogUser.h"

#include "controls/search/ReportPeriod.h"
#include "core/App.h"
#include "kit/Theme.h"
#include "shell/reports/UserReportQueries.h"

CDlgLogUser::CDlgLogUser(const QString& userId, QWidget* parent)
    : Dialog("접수자 오더내역", parent), m_strUserID(userId)
{
    SetBackground(Theme::kDialogBackground);
    ShowRunningBusinessDay(m_from, m_to);
    m_list.SetColumns(OrderLogColumns());
    m_list.SetFitToWidth(true);
    SetBody(Column{Row{"기간", m_from, "~", m_to, &m_search, Stretch, RejectButton("닫기")}, m_list});
    resize(860, 480);
    m_search.OnClick([this] { OnSearch(); });
    LoadUserLog(m_strUserID);
}

void CDlgLogUser::LoadUserLog(const QString& userId)
{
    // From the start of the first business day to the end of the last: picking one day shows that day's work.
    m_list.Fill<CRecordOrderLog>(
        LoadUserOrderLog(userId, BusinessDayStart(m_from.Value()), BusinessDayStart(m_to.Value().addDays(1))));
}

void CDlgLogUser::OnSearch()
{
    LoadUserLog(m_strUserID);
}
