/*
 * Fills a list with one rider's change history as the dialog is built, so what it shows is fixed
 * from then on.
 */
#include "riders/logs/DlgRiderLog.h"

#include "riders/logs/RiderLogQueries.h"

namespace {

struct CReportRecordRiderLog : ReportRecord
{
    // The values follow the order of the columns set in the dialog's constructor.
    explicit CReportRecordRiderLog(const RiderChange& change)
        : ReportRecord{change.time, change.content, change.remark, change.userId}
    {
    }
};

} // namespace

CDlgRiderLog::CDlgRiderLog(int riderId, QWidget* parent) : Dialog("수정내역", parent), m_nRiderID(riderId)
{
    m_list.SetColumns(
        {ReportColumn{"일시", 120}.Fits("0000-00-00 00:00:00"), {"내용", 200}, {"비고", 300}, {"작업자", 80}});
    m_list.SetFitToWidth(true);
    SetBody(Column{m_list, Row{Stretch, AcceptButton("닫기")}});
    LoadHistory();
}

void CDlgRiderLog::LoadHistory()
{
    // A failed load leaves the list empty, just like a rider without changes.
    m_list.Fill<CReportRecordRiderLog>(LoadRiderChanges(m_nRiderID).value_or(std::vector<RiderChange>{}));
}

void ShowRiderChanges(int riderId, QWidget* parent)
{
    if (riderId == 0)
        return;
    CDlgRiderLog dialog(riderId, parent);
    dialog.Run();
}
