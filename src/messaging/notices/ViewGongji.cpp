#include "messaging/notices/ViewGongji.h"

#include "core/App.h"
#include "kit/forms/Layout.h"
#include "messaging/notices/NoticeTab.h"
#include "platform/Clock.h"

std::vector<RibbonGroup> CViewGongji::RibbonGroups()
{
    using namespace NoticeTab;
    using Control = RibbonControl;
    Control validOnes = Control::Large(ValidMessages, "유효메세지 조회", "mail-mark-important").Separated();
    validOnes.width = 55;
    return {{QueryGroup,
             "발송기록조회",
             {Control::Text("시작일").Separated(), Control::Date(NoticeTab::PeriodStart, "시작일"), Control::Text(),
              Control::Text("종료일").Separated(), Control::Date(NoticeTab::PeriodEnd, "종료일"), Control::Text(),
              Control::Large(QueryPeriod, "기간 조회", "view-calendar-list").Separated(), validOnes},
             true,
             true}};
}

CViewGongji::CViewGongji(RibbonTab& tab, QWidget* parent) : m_tab(tab)
{
    setParent(parent);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    const QDate businessDay = BusinessDayOf(Clock::Now());
    m_tab.Date(NoticeTab::PeriodStart).SetValue(businessDay);
    m_tab.Date(NoticeTab::PeriodEnd).SetValue(businessDay);
    // The period's fields stay enabled while this screen is on display.
    m_commands.On(NoticeTab::PeriodStart, [] {});
    m_commands.On(NoticeTab::PeriodEnd, [] {});
    m_commands.On(NoticeTab::QueryPeriod, [this] { SearchPeriod(); });
    m_commands.On(NoticeTab::ValidMessages, [this] { LoadStillValid(); });

    SetUp({.noticeColumns = {{"번호", 70, Qt::AlignCenter},
                             {"구분", 80, Qt::AlignCenter},
                             {"중요도", 70, Qt::AlignCenter},
                             {"건수", 70, Qt::AlignCenter},
                             {"발송일시", 130, Qt::AlignCenter},
                             {"만료일시", 130, Qt::AlignCenter},
                             {"발송자", 100},
                             {"제목", 250},
                             {"내용", 800}},
           .receiptColumns = {{"기사명", 150}, {"수신확인", 80}, {"수신시간", 130}},
           .noticeListHeight = 215,
           .hangulForTexts = true},
          LayoutItem());
}

QDate CViewGongji::FirstDay() const
{
    return m_tab.Date(NoticeTab::PeriodStart).Value();
}

QDate CViewGongji::LastDay() const
{
    return m_tab.Date(NoticeTab::PeriodEnd).Value();
}
