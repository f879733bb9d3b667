/*
 * Shows the current business day's log of changes to riders in a read-only list with a close
 * button. The constructor sets up the columns and then loads once; each entry becomes a record
 * whose values fill the columns from left to right, with the numeric work type turned into a
 * label.
 */
#include "riders/logs/DlgLogRider.h"

#include "core/App.h"
#include "kit/Theme.h"
#include "platform/Clock.h"
#include "riders/logs/RiderLogQueries.h"

namespace {

// The nine values match the columns set in the constructor by place, so a column added or moved
// there needs the same change here.
struct CRecordSelectLogRider : ReportRecord
{
    explicit CRecordSelectLogRider(const RiderWorkEntry& entry)
        : ReportRecord{entry.time,
                       CompanyName(entry.companyId),
                       entry.riderNumber,
                       entry.riderName,
                       RiderWorkLabel(entry.workType),
                       entry.memo,
                       entry.userId,
                       entry.pcName,
                       theApp.IsThisPc(entry.pcSerial) ? "현재 PC" : "다른 PC"}
    {
    }
};

} // namespace

QString RiderWorkLabel(int workType)
{
    switch (RiderWork(workType)) {
    case RiderWork::Joined: return "기사입사";
    case RiderWork::Left: return "기사퇴사";
    case RiderWork::Rejoined: return "재입사";
    case RiderWork::Restricted: return "사용제한";
    case RiderWork::Released: return "제한해제";
    }
    // The switch has no default, so a type without a case of its own ends up here.
    return "정보수정";
}

CDlgLogRider::CDlgLogRider(QWidget* parent) : Dialog("기사정보 수정 내역", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_list.SetColumns({ReportColumn{"일 시", 115}.Fits("0000-00-00 00:00:00"),
                       {"소속사", 80},
                       {"기사No", 55, Qt::AlignRight},
                       {"기사명", 60},
                       {"작업구분", 70},
                       {"메  모", 140},
                       {"작업자", 60},
                       {"작업PC", 90},
                       {"PC구분", 60}});
    m_list.SetFitToWidth(true);
    SetBody(Column{m_list, Row{Stretch, AcceptButton("닫기")}});
    LoadLog();
}

void CDlgLogRider::LoadLog()
{
    // The day comes from BusinessDayOf and not from the calendar date, so the log follows the
    // business day's own boundary.
    const auto entries = LoadRiderWorkLog(theApp.m_nCompanyID, theApp.m_nCenterID, BusinessDayOf(Clock::Now()));
    // A failed load fills the list with nothing, so it looks the same as a day without entries.
    m_list.Fill<CRecordSelectLogRider>(entries.value_or(std::vector<RiderWorkEntry>{}));
}
