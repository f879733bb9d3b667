/*
 * Sets up the form variant of the notice screen: a period preset to the current business day, two
 * search buttons, and the column layouts that it hands to the shared SetUp.
 */
#include "messaging/notices/FormGongji.h"

#include "core/App.h"
#include "kit/forms/Layout.h"
#include "platform/Clock.h"

CFormGongji::CFormGongji(QWidget* parent)
{
    setParent(parent);
    const QDate businessDay = BusinessDayOf(Clock::Now());
    m_from.SetValue(businessDay);
    m_to.SetValue(businessDay);
    m_queryPeriod.OnClick([this] { SearchPeriod(); });
    m_queryValid.OnClick([this] { LoadStillValid(); });

    // Columns must stay in the cell order of CRecordPdaMsgStill and CRecordPdaResult, since cells
    // carry no column name. SetUp comes last because it also runs the first load.
    SetUp({.noticeColumns = {{"번호", 50, Qt::AlignCenter},
                             {"구분", 60, Qt::AlignCenter},
                             {"중요도", 60, Qt::AlignCenter},
                             {"건수", 60, Qt::AlignCenter},
                             {"발송일시", 100, Qt::AlignCenter},
                             {"만료일시", 100, Qt::AlignCenter},
                             {"발송자", 70},
                             {"제목", 200},
                             {"내용", 400}},
           .receiptColumns = {{"기사명", 80}, {"수신확인", 80}, {"수신시간", 100}},
           .noticeListHeight = 180,
           .hangulForTexts = false},
          Row{"시작일", m_from, "종료일", m_to, m_queryPeriod, m_queryValid, Stretch});
}
