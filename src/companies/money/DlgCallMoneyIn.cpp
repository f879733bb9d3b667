/*
 * Shows the signed-in company's call money in two windows, one row per movement or one row per
 * day. Both set up their columns, search once on opening, and search again on the button. Each
 * search turns the query's result into report records, and each export first passes the gate with
 * the row count and a title, then writes the list as it stands.
 */
#include "companies/money/DlgCallMoneyIn.h"

#include "companies/money/StatementQueries.h"
#include "controls/excel/ExportGate.h"
#include "controls/lists/ReportItems.h"
#include "core/App.h"
#include "core/Formatters.h"
#include "core/document/DriverDoc.h"

namespace {

const QColor kBackground = QColor(0xD0, 0xD4, 0xDD);

struct CReportGetCallMoneyList : ReportRecord
{
    explicit CReportGetCallMoneyList(const CallMoneyMove& move)
        : ReportRecord{move.movedAt.toString("yyyy-MM-dd HH:mm"), CompanyName(move.companyId),
                       CMessageRecordItemCNumber(move.amount), CMessageRecordItemCNumber(move.balance), move.memo}
    {
    }
    // A company that the document doesn't know gives an empty cell, and the row still shows.
    static QString CompanyName(int companyId)
    {
        const auto company = theApp.Doc().FindCompany(companyId);
        return company ? company->m_strName : QString();
    }
};

// Builds the row for one day: the date, the amounts in their stored order, then the total. Cells()
// is static because it runs before the base class is constructed.
struct CReportCallMoneyDailyReport : ReportRecord
{
    explicit CReportCallMoneyDailyReport(const CallMoneyDay& day) : ReportRecord(Cells(day)) {}
    static std::vector<ReportCell> Cells(const CallMoneyDay& day)
    {
        // The day is a single number whose digits run year, month, day; it is cut into four, two
        // and two digits and joined with dashes.
        const QString digits = QString::number(day.day);
        std::vector<ReportCell> cells{QString("%1-%2-%3").arg(digits.left(4), digits.mid(4, 2), digits.mid(6, 2))};
        // The cells have no names, only positions. The order of the amounts must therefore match
        // the columns that CDlgCallmoneyState sets up between 날짜 and 합계.
        for (const qint64 amount : day.amounts)
            cells.push_back(FormatMoney(amount));
        cells.push_back(FormatMoney(day.Total()));
        return cells;
    }
};

} // namespace

CDlgCallMoneyIn::CDlgCallMoneyIn(QWidget* parent) : Dialog("콜비 입금내역", parent)
{
    SetBackground(kBackground);
    m_list.SetColumns({{"일 시", 120},
                       {"회 사", 120},
                       {"입금액", 80, Qt::AlignRight},
                       {"잔 액", 80, Qt::AlignRight},
                       {"메 모", 300}});
    auto* search = new Button("검색(&S)", [this] { OnSearch(); });
    // As the default button, it lets Enter in the dialog start the search.
    search->setDefault(true);
    SetBody(Column{Row{"기간", m_start, "~", m_end, m_centreReorder, m_reorder, m_callFee, m_centreFee, m_virtual,
                       m_other, Stretch, search, new Button("엑셀출력(&E)", [this] { OnExcel(); })},
                   m_list});
    // Comes last, because the search reads the fields and fills the list set up above. The window
    // thus opens with the rows for the fields' starting values.
    OnSearch();
}

void CDlgCallMoneyIn::OnSearch()
{
    // A period that runs backwards is asked as it stands, and lists nothing.
    m_list.Clear();
    // Each box is passed on as its own flag, and the query decides what they select; the rows
    // aren't filtered here afterwards.
    const CallMoneyFilter filter{.centreReorder = m_centreReorder.Value(),
                                 .reorder = m_reorder.Value(),
                                 .callFee = m_callFee.Value(),
                                 .centreFee = m_centreFee.Value(),
                                 .virtualAccount = m_virtual.Value(),
                                 .other = m_other.Value()};
    // A failed load gives nothing, and the list stays empty from the Clear() above, so old rows
    // never stand beside a new period.
    if (const auto moves = LoadCallMoneyMoves(theApp.m_nCompanyID, m_start.Value(), m_end.Value(), filter))
        m_list.Fill<CReportGetCallMoneyList>(*moves);
}

void CDlgCallMoneyIn::OnExcel()
{
    // Lives to the end of the method, so the wait cursor covers both the gate and the export.
    const WaitCursor wait;
    // The gate comes first and can stop the export; nothing is written unless it passes.
    if (PassExportGate(m_list.RowCount(), "콜비 입금내역"))
        ExportReportToExcel(m_list, {0, 3, 4});
}

CDlgCallmoneyState::CDlgCallmoneyState(QWidget* parent) : Dialog("일자별 콜비 내역", parent)
{
    SetBackground(kBackground);
    std::vector<ReportColumn> columns{{"날짜", 90}};
    // Every column after the date holds money and is aligned right, so the captions and widths are
    // listed here and the alignment is added in the loop. A new kind of amount needs its column at
    // the same position as in the day's amounts.
    for (const auto& [caption, width] : std::initializer_list<std::pair<const char*, int>>{{"전일잔액", 75},
                                                                                           {"프로그램료", 80},
                                                                                           {"센터비", 65},
                                                                                           {"카바비", 65},
                                                                                           {"접수 수익", 75},
                                                                                           {"기사 수행", 75},
                                                                                           {"기사 재접수", 80},
                                                                                           {"재접수 수익", 80},
                                                                                           {"가상입금", 80},
                                                                                           {"보험료", 70},
                                                                                           {"일정산", 70},
                                                                                           {"기타", 70},
                                                                                           {"합계", 80}})
        columns.push_back({caption, width, Qt::AlignRight});
    m_list.SetColumns(columns);
    auto* search = new Button("검색", [this] { OnSearch(); });
    search->setDefault(true);
    SetBody(Column{Row{"기간", m_start, "~", m_end, Stretch, search, new Button("엑셀 저장(&E)", [this] { OnExcel(); }),
                       AcceptButton("닫기(&C)")},
                   m_list});
    OnSearch();
}

void CDlgCallmoneyState::OnSearch()
{
    // Unlike the movement list, a backward period is refused here, and before the list is cleared,
    // so the earlier rows stay. The same day at both ends is a valid period of one day.
    if (m_start.Value() > m_end.Value()) {
        Inform("조회 기간을 바르게 입력해 주십시오.", "알림");
        return;
    }
    // From here on the old rows are gone, even if the load then fails.
    m_list.Clear();
    if (const auto days = LoadCallMoneyDays(theApp.m_nCompanyID, m_start.Value(), m_end.Value()))
        m_list.Fill<CReportCallMoneyDailyReport>(*days);
}

void CDlgCallmoneyState::OnExcel()
{
    const WaitCursor wait;
    // Uses the rows now in the list; dates changed since the last search don't count until 검색 is
    // pressed.
    if (PassExportGate(m_list.RowCount(), "당일콜비내역"))
        ExportReportToExcel(m_list, {0, 1});
}
