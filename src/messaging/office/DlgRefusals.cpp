#include "messaging/office/DlgRefusals.h"

#include "controls/excel/ExportGate.h"
#include "controls/workspace/Telephone.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "kit/Theme.h"
#include "messaging/office/OfficeQueries.h"
#include "platform/Clock.h"
#include "platform/Format.h"

#include <QRegularExpression>

namespace {

// Whole days between the two controls, times of day included; 91 are refused, though the box names 92.
constexpr int kMostDays = 90;

struct CReportSpamLog : ReportRecord
{
    explicit CReportSpamLog(const SpamLogEntry& entry)
        : ReportRecord{entry.time, FormatPhone(entry.phone), entry.memo, entry.recorder}
    {
    }
};

class CRecordReportSelectUnsubscribe : public RecordOf<Refusal>
{
public:
    explicit CRecordReportSelectUnsubscribe(const Refusal& refusal)
        : RecordOf(refusal, {QString::number(refusal.id), refusal.at.toString("yyyy-MM-dd HH:mm"), refusal.name,
                             FormatPhone(refusal.phone), refusal.company, refusal.memo})
    {
    }
    qint64 Key() const override { return Value().id; }
};

} // namespace

CDlgSpamLogList::CDlgSpamLogList(QWidget* parent) : Dialog("수신 거부 목록", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_list.SetColumns({{"일시", 140}, {"전화번호", 100}, {"메모", 260}, {"접수자", 100}});
    m_list.SetFitToWidth(true);
    m_start.SetValue(Clock::Today());
    m_end.SetValue(Clock::Today());
    SetBody(Column{Row{"조회기간:", m_start, "~", m_end, new Button("검색(&S)", [this] { Search(); }),
                       new Button("오늘(&T)", [this] { OnToday(); }), new Button("1주일(&W)", [this] { OnWeek(); }),
                       new Button("한달(&M)", [this] { OnMonth(); }), Stretch},
                   Row{m_result, Stretch}, Grow(m_list),
                   Row{new Button("엑셀출력(&E)", [this] { OnExcel(); }), Stretch, AcceptButton("닫기(&C)")}});
    resize(680, 460);
    Search();
}

bool CDlgSpamLogList::CheckPeriod(const QDateTime& start, const QDateTime& end)
{
    if (start.secsTo(end) / 86'400 > kMostDays) {
        Inform("조회기간은 최대 3달(92일)을 넘을 수 없습니다.", "알림");
        return false;
    }
    return true;
}

void CDlgSpamLogList::SetPeriod(int days)
{
    const QDate businessDay = Clock::Now().addSecs(-7 * 3600).date();
    m_start.SetValue(businessDay.addDays(-days));
    m_end.SetValue(businessDay);
    Search();
}

void CDlgSpamLogList::OnToday()
{
    SetPeriod(0);
}

void CDlgSpamLogList::OnWeek()
{
    SetPeriod(7);
}

void CDlgSpamLogList::OnMonth()
{
    SetPeriod(30);
}

void CDlgSpamLogList::Search()
{
    m_list.Clear();
    m_result.setText("검색 결과가 없습니다.");
    if (!CheckPeriod(m_start.Value().startOfDay(), m_end.Value().startOfDay()))
        return;
    WaitCursor busy;
    const auto entries = LoadSpamLog(theApp.m_nCompanyID, m_start.Value(), m_end.Value());
    if (!entries)
        return;
    m_list.Fill<CReportSpamLog>(*entries);
    m_result.setText(Format("총 %d 건이 조회되었습니다.", int(entries->size())));
}

void CDlgSpamLogList::OnExcel()
{
    WaitCursor busy;
    // The log counts what is exported: the whole list.
    if (PassExportGate(m_list.RowCount(), "수신거부목록"))
        ExportReportToExcel(m_list, {0, 1, 2, 3});
}

CDlgUnsubscribeDel::CDlgUnsubscribeDel(Telephone& phone, QWidget* parent)
    : Dialog("수신거부 삭제", parent), m_phone(phone)
{
    SetBackground(Theme::kDialogBackground);
    m_list.SetColumns(
        {{"등록번호", 70}, {"등록일시", 120}, {"이름", 80}, {"전화번호", 120}, {"거부회사", 100}, {"메모", 300}});
    SetBody(Column{Grow(m_list), Row{new Button("삭제", [this] { OnDelete(); }), Stretch, RejectButton("닫기")}});
    resize(820, 420);
    LoadList();
}

void CDlgUnsubscribeDel::LoadList()
{
    m_list.Clear();
    if (const auto refusals = LoadRefusals(theApp.m_nCompanyID))
        m_list.Fill<CRecordReportSelectUnsubscribe>(*refusals);
}

void CDlgUnsubscribeDel::OnDelete()
{
    const auto row = m_list.Selected<CRecordReportSelectUnsubscribe>();
    if (!row) {
        Inform("먼저 삭제할 항목을 선택하십시오.", "알림");
        return;
    }
    if (LiftRefusal(row->Value().id).value_or(0) > 0) {
        Say("삭제 되었습니다.", "수신거부 삭제");
        // The CTI server knows refused numbers as the reception sends them: digits only.
        const QString digits = QString(row->Value().phone).remove(QRegularExpression("\\D"));
        if (!m_phone.SetRefused(digits, false) && m_phone.UsesCtiServer())
            Warn("CTI 서버에 연결되어 있지 않아 수신거부 해제를 전하지 못했습니다. 연결 후 다시 확인하십시오.",
                 "수신거부 삭제");
    }
    LoadList();
}
