/*
 * Counts the orders per staff user for the picked dates and shows their sum as a totals row. The
 * constructor runs the first search itself, and the button repeats it with the dates then in the
 * fields.
 */
#include "shell/reports/DlgUserCnt.h"

#include "controls/lists/ReportItems.h"
#include "controls/search/ReportPeriod.h"
#include "kit/Theme.h"
#include "shell/reports/UserReportQueries.h"

namespace {

struct CRecordReportUserCnt : ReportRecord
{
    // Takes loose values so that the totals row can share the layout of the user rows.
    CRecordReportUserCnt(const QString& user, qint64 count) : ReportRecord{user, CMessageRecordItemCNumber(count)} {}
    explicit CRecordReportUserCnt(const UserOrderCount& count) : CRecordReportUserCnt(count.userId, count.count) {}
};

} // namespace

CDlgUserCnt::CDlgUserCnt(bool wholeCentre, QWidget* parent)
    : Dialog("접수자별 접수건수", parent), m_bCenter(wholeCentre)
{
    SetBackground(Theme::kDialogBackground);
    // Sets the dates that the search at the end of the constructor reads.
    ShowRunningBusinessDay(m_from, m_to);
    m_list.SetColumns({{"접 수 자", 150}, {"건수", 100, Qt::AlignRight}});
    m_list.SetFitToWidth(true);
    SetBody(Column{Row{"기간", m_from, "~", m_to, &m_search, Stretch}, m_list, Row{Stretch, RejectButton("닫기")}});
    resize(360, 440);
    m_search.OnClick([this] { OnSearch(); });
    OnSearch();
}

void CDlgUserCnt::OnSearch()
{
    // Cleared before the query, so a failure leaves an empty list and not the previous period's
    // figures.
    m_list.Clear();
    const auto counts = LoadUserOrderCounts(m_bCenter, m_from.Value(), m_to.Value());
    if (!counts)
        return;
    m_list.Fill<CRecordReportUserCnt>(*counts);
    if (counts->empty())
        return;
    // Counts of 12 and 30 give 42; the 64-bit sum has room for many int counts.
    qint64 total = 0;
    for (const UserOrderCount& count : *counts)
        total += count.count;
    m_list.SetTotals({std::make_shared<CRecordReportUserCnt>("[합   계]", total)});
}
