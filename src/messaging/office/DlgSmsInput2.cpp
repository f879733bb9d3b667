#include "messaging/office/DlgSmsInput2.h"

#include "controls/excel/ExportGate.h"
#include "controls/lists/ReportItems.h"
#include "kit/Theme.h"
#include "messaging/office/OfficeQueries.h"
#include "platform/Clock.h"

namespace {

struct CRecordSmsInput : ReportRecord
{
    explicit CRecordSmsInput(const SmsCoinEntry& entry)
        : ReportRecord{entry.at.toString("yyyy-MM-dd HH:mm"), CMessageRecordItemCNumber(entry.coin),
                       CMessageRecordItemCNumber(entry.balance), entry.memo}
    {
    }
};

/// The business day of a date runs from its 07:00 to the next day's.
QDateTime BusinessDayStart(QDate day)
{
    return QDateTime(day, QTime(7, 0));
}

} // namespace

CDlgSmsInput2::CDlgSmsInput2(QWidget* parent) : Dialog("SMS 입금/반환 내역 조회", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_list.SetColumns({{"일시", 120}, {"입금액", 80, Qt::AlignRight}, {"잔액", 100, Qt::AlignRight}, {"메모", 300}});
    m_start.SetValue(Clock::Today().addDays(-30));
    m_end.SetValue(Clock::Today());
    SetBody(Column{Row{"기간", m_start, "~", m_end, new Button("조회(&S)", [this] { Search(); }),
                       new Button("엑셀 출력(&E)", [this] { OnExcel(); }), Stretch},
                   Grow(m_list), Row{Stretch, RejectButton("닫기")}});
    resize(640, 480);
    Search();
}

void CDlgSmsInput2::Search()
{
    WaitCursor busy;
    m_list.Clear();
    if (const auto entries =
            LoadSmsCoinEntries(BusinessDayStart(m_start.Value()), BusinessDayStart(m_end.Value().addDays(1))))
        m_list.Fill<CRecordSmsInput>(*entries);
}

void CDlgSmsInput2::OnExcel()
{
    WaitCursor busy;
    if (PassExportGate(m_list.RowCount(), windowTitle()))
        ExportReportToExcel(m_list, {0, 3});
}
