/*
 * Shows one day's reorder log and narrows it by rider number. `LoadDay` reads the day into
 * `m_entries`, and `FillList` builds the rows and the status text from those entries, so it has to
 * follow each load. Typing a rider number runs `FillList` alone and sends no query. Each load also
 * rests the search button for a second.
 */
#include "companies/money/DlgReportReorderMoney.h"

#include "controls/excel/ExportGate.h"
#include "core/Formatters.h"
#include "platform/Clock.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);
const QString kTimeFormat = "yyyy-MM-dd HH:mm:ss";

// The cells follow the column order set in the constructor. A settled entry shows a word in the
// last cell instead of a time.
struct CReportReorderHistory : ReportRecord
{
    explicit CReportReorderHistory(const ReorderEntry& entry)
        : ReportRecord{FormatInt(entry.orderId),
                       entry.kind == 1 ? "일반" : "상세",
                       FormatMoney(entry.amount),
                       entry.riderCompany,
                       FormatInt(entry.riderNumber),
                       entry.riderName,
                       entry.takerCompany,
                       FormatInt(entry.takerNumber),
                       entry.takerName,
                       entry.reorderedAt.toString(kTimeFormat),
                       entry.settled ? QString("정산") : entry.takenAt.toString(kTimeFormat)}
    {
    }
};

} // namespace

CDlgReportReorderMoney::CDlgReportReorderMoney(QWidget* parent) : Dialog("재접비 로그", parent)
{
    SetBackground(kBackground);
    m_list.SetColumns({{"접수번호", 90},
                       {"구분", 60},
                       {"금액", 60},
                       {"재접기사소속", 90},
                       {"재접기사번호", 90},
                       {"재접기사명", 90},
                       {"받은기사소속", 90},
                       {"받은기사번호", 90},
                       {"받은기사명", 90},
                       {"재접시각", 120},
                       {"받은시각", 120}});
    m_list.SetFitToWidth(true);
    // Before 07:00 the business day is still yesterday's.
    m_day.SetValue(Clock::Now().addSecs(-7 * 3600).date());
    m_searchRest.setSingleShot(true);
    m_searchRest.setInterval(1000);
    // This timeout is what enables the search button again after `LoadDay` has disabled it.
    connect(&m_searchRest, &QTimer::timeout, &m_search, [this] { m_search.setEnabled(true); });
    m_search.OnClick([this] {
        const WaitCursor wait;
        LoadDay();
        FillList();
        m_list.setFocus();
    });
    // Registered after the first day is set, so setting that value does not run this handler.
    m_day.OnChange([this] {
        LoadDay();
        FillList();
    });
    m_riderNumber.OnChange([this] { FillList(); });
    auto* all = new Button("전체(&A)", [this] {
        m_riderNumber.SetValue({});
        m_list.setFocus();
        FillList();
    });
    SetBody(Column{Row{m_day, &m_search, new Button("엑셀(&E)", [this] { OnExcel(); }), "기사번호:", m_riderNumber, all,
                       Stretch, RejectButton("닫기(&C)")},
                   m_list, m_status});
}

void CDlgReportReorderMoney::LoadDay()
{
    // Starting a running timer begins its second anew: with loads at 0, 400 and 800 ms the button
    // comes back at about 1800 ms.
    m_search.setEnabled(false);
    m_searchRest.start();
    // A failed query leaves an empty list, so the previous day's entries never stand under the new
    // day.
    m_entries = LoadReorderLog(m_day.Value()).value_or(std::vector<ReorderEntry>{});
}

void CDlgReportReorderMoney::FillList()
{
    // Empty text converts to 0, and the test below lets every entry through for 0.
    const int rider = m_riderNumber.Value().toInt();
    std::vector<RecordPtr> rows;
    for (const ReorderEntry& entry : m_entries)
        if (rider <= 0 || entry.riderNumber == rider)
            rows.push_back(std::make_shared<CReportReorderHistory>(entry));
    // The count is taken here because `rows` is moved into the list right after.
    m_status.setText(rows.empty() ? QString("자료가 없습니다.")
                                  : QString("총 %1 건.").arg(FormatMoney(qint64(rows.size()))));
    m_list.SetRecords(std::move(rows));
}

void CDlgReportReorderMoney::OnExcel()
{
    const WaitCursor wait;
    // The log counts the rows that go to the workbook.
    if (PassExportGate(m_list.RowCount(), "재접비 로그 조회"))
        ExportReportToExcel(m_list, {0, 1, 3, 5, 6, 8, 9, 10});
}
