/*
 * Lists the day's spreadsheet exports of the signed-in company and centre, loaded once while the
 * dialog is built.
 */
#include "shell/logs/DlgLogExcell.h"

#include "controls/lists/ReportItems.h"
#include "core/App.h"
#include "platform/Clock.h"
#include "shell/logs/LogExcellQueries.h"

namespace {

struct CRecordSelectLogExcell : ReportRecord
{
    // The cells must keep the order of the columns set below. The company's number is shown as its
    // name, and the PC's serial only as this PC or another.
    explicit CRecordSelectLogExcell(const ExcelExport& entry)
        : ReportRecord{entry.time,
                       entry.title,
                       CMessageRecordItemCNumber(entry.rowCount),
                       CompanyName(entry.companyId),
                       entry.userId,
                       entry.pcName,
                       theApp.IsThisPc(entry.pcSerial) ? "현재 PC" : "다른 PC"}
    {
    }
};

} // namespace

CDlgLogExcell::CDlgLogExcell(QWidget* parent) : Dialog("엑셀 출력 작업 내역", parent)
{
    m_list.SetColumns({{"일 시", 135},
                       {"작업내용", 170},
                       {"건수", 55, Qt::AlignRight},
                       {"회사", 80},
                       {"작업자", 70},
                       {"작업PC", 90},
                       {"PC구분", 60}});
    SetBody(Column{m_list, Row{Stretch, AcceptButton("닫기")}});
    LoadLog();
}

void CDlgLogExcell::LoadLog()
{
    // The day is read from the clock at this moment, so a window left open past midnight keeps the
    // earlier day's rows.
    m_list.Fill<CRecordSelectLogExcell>(LoadExcelExports(theApp.m_nCompanyID, theApp.m_nCenterID, Clock::Today()));
}
