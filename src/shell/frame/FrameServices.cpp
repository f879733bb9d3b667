// The frame's data services: its reactions to the change log, where the document follows it and the frame tells the
// screens, and the reloads that screens ask for.
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"
#include "kit/Boxes.h"
#include "messaging/NoticeQueries.h"
#include "platform/Desktop.h"
#include "platform/Format.h"
#include "shell/MainFrm.h"
#include "shell/frame/FrameQueries.h"

namespace {

const QString kNoticeTitles[] = {"그룹 공지", "내부 공지", "프로그램 공지"};

bool ConcernsThisDesk(const NoticeRow& notice)
{
    switch (static_cast<NoticeKind>(notice.kind)) {
    case NoticeKind::Group: return notice.area == theApp.m_nCompanyArea;
    case NoticeKind::Internal: return notice.inGroupId == theApp.m_nInGroupID;
    case NoticeKind::Suggestion: return true;
    }
    return false;
}

} // namespace

void CMainFrame::OnChangeLog(const ChangeLogEvent& event)
{
    // A row read means the server answers again. The orders that could not be read while it was away go first:
    // their own rows have gone by, and nothing else would bring their changes to the board.
    for (const int orderId : theApp.Doc().TakeStaleOrders())
        OnOrderChanged(orderId);
    // The target id is never a change-log position: a poller that started from it would skip or replay rows.
    if (event.type() == WM_LOG_MONEY) {
        RefreshCompanyMoney();
        return;
    }
    if (event.type() == WM_LOG_SMS) {
        theApp.m_nSmsCount = event.targetId;
        m_status.UpdateSmsPane();
        return;
    }
    CDriverDoc& doc = theApp.Doc();
    switch (event.kind) {
    case ChangeLogKind::Order: OnOrderChanged(event.targetId); break;
    case ChangeLogKind::Rider:
    case ChangeLogKind::RiderReload:
        if (doc.RefreshRider(event.targetId, event.kind == ChangeLogKind::RiderReload))
            emit RiderChanged(event.targetId);
        // The rider list shows riders of companies that the document does not hold.
        emit RiderNamed(event.targetId);
        break;
    case ChangeLogKind::Companies: OnCompaniesChanged(event.targetId); break;
    case ChangeLogKind::AllOrders:
        ReloadOrders();
        emit OrdersReloaded();
        RefreshSidePanes();
        break;
    case ChangeLogKind::Fees: doc.LoadCostTable(); break;
    case ChangeLogKind::Version:
        if (event.targetId != AppBase::m_nVersion)
            Inform("버전이 변경 되었습니다. \n 종료후 다시 실행해 주세요");
        break;
    case ChangeLogKind::FareList: emit FareListChanged(); break;
    case ChangeLogKind::PhoneBook: emit PhoneBookChanged(); break;
    case ChangeLogKind::Notice: PollNotices(event.targetId); break;
    case ChangeLogKind::RiderAtWork:
    case ChangeLogKind::RiderOffWork:
        emit RiderAtWorkChanged(event.targetId, event.kind == ChangeLogKind::RiderAtWork);
        break;
    default: break;
    }
}

void CMainFrame::ReloadOrders()
{
    const int position = theApp.Doc().LoadAllOrders();
    if (position >= 0)
        m_poller.SetLastLogId(position);
    m_status.UpdateOrderCounts();
}

void CMainFrame::RefreshCompanyMoney()
{
    m_status.RefreshCompanyMoney();
}

void CMainFrame::InquireCompanyMoney()
{
    m_status.InquireCompanyMoney();
}

void CMainFrame::RefreshSidePanes()
{
    emit RidersPaneRebuildDue();
    emit FareListChanged();
    emit PhoneBookChanged();
}

void CMainFrame::OnOrderChanged(int orderId)
{
    CDriverDoc& doc = theApp.Doc();
    const bool isNew = doc.LoadOrder(orderId);
    // Also when the order has left this desk's orders: the board then drops its row.
    emit OrderChanged(orderId, isNew);
    m_status.UpdateOrderCounts();
}

void CMainFrame::OnCompaniesChanged(int inGroupId)
{
    CDriverDoc& doc = theApp.Doc();
    doc.LoadCompanySettings();
    doc.LoadCompanies();
    doc.LoadOvgCompanyNames();
    if (inGroupId == theApp.m_nInGroupID)
        doc.LoadJoinCompanies();
    theApp.LoadCancelReasons();
    m_poller.SetScope(ChangeLogScope::Current());
    emit CompaniesReloaded();
    m_status.UpdateSmsPane();
    m_status.UpdateMoneyPanes();
}

void CMainFrame::CountWorkingRiders()
{
    const auto riders = LoadWorkingRiders(theApp.m_nGroupID, theApp.m_nInGroupID, theApp.m_nCompanyID);
    if (riders)
        m_paneManager.SetTitle(Pane::Riders, Format("기사정보 - 그룹(%d, %d) 내부(%d) 회사(%d)", riders->groupAtWork,
                                                    riders->groupRiders, riders->inGroupAtWork, riders->companyAtWork));
}

void CMainFrame::PollNotices(int noticeId)
{
    const auto notice = LoadNotice(noticeId);
    if (!notice || !ConcernsThisDesk(*notice))
        return;
    emit NoticeArrived(noticeId);
    Desktop::PlaySound("notify.wav");
    const QString sender = Format("%s_%s", CompanyName(notice->writerCompanyId), notice->userId);
    m_wndNoticePopup.Show(kNoticeTitles[notice->kind], sender, notice->message);
}
