/*
 * Shows order totals per receptionist for the picked days and exports them to a spreadsheet. The
 * dates are filled in at the start, but the list stays empty until the search button is clicked.
 * An export takes the rows of the last search, even if the dates were changed since.
 */
#include "shell/reports/DlgUserReport.h"

#include "controls/excel/ExportGate.h"
#include "controls/search/ReportPeriod.h"
#include "core/App.h"
#include "kit/Theme.h"
#include "shell/reports/UserReportQueries.h"

namespace {

struct CReportReportUserCnt : ReportRecord
{
    // The name comes first to match the columns, although the query reads it last.
    explicit CReportReportUserCnt(const ReceptionistCounts& counts)
        : ReportRecord{counts.name, counts.total, counts.finished, counts.cancelled}
    {
    }
};

} // namespace

CDlgUserReport::CDlgUserReport(QWidget* parent) : Dialog("접수자별 통계", parent)
{
    SetBackground(Theme::kDialogBackground);
    ShowRunningBusinessDay(m_from, m_to);
    m_list.SetColumns(
        {{"접수자명", 120}, {"전체", 80, Qt::AlignRight}, {"완료", 80, Qt::AlignRight}, {"취소", 80, Qt::AlignRight}});
    m_list.SetFitToWidth(true);
    SetBody(Column{Row{"기간", m_from, "~", m_to, &m_search, Stretch, &m_export}, m_list,
                   Row{Stretch, RejectButton("닫기")}});
    resize(520, 440);
    m_search.OnClick([this] { OnSearch(); });
    m_export.OnClick([this] { OnExport(); });
}

// The query stops before its end date, so picking 31 January as the last day passes 1 February.
void CDlgUserReport::OnSearch()
{
    // Up to and including the last day picked.
    m_list.Fill<CReportReportUserCnt>(
        LoadReceptionistCounts(theApp.m_nCompanyID, m_from.Value(), m_to.Value().addDays(1)));
}

void CDlgUserReport::OnExport()
{
    // The row count is tested first, so an empty list never reaches the gate.
    if (m_list.RowCount() > 0 && PassExportGate(m_list.RowCount(), "접수자별 통계"))
        ExportReportToExcel(m_list, {0});
}
