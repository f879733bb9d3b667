/*
 * Lists the premium deposits between two chosen days, with a line that counts and adds them up.
 * The constructor searches once, and the search button runs the same path: clear, query, fill,
 * total. The export works from the rows and totals already in the list, so it writes the last
 * search and not a period chosen since.
 */
#include "riders/insurance/DlgBohumMoney.h"

#include "controls/excel/ExportGate.h"
#include "core/Formatters.h"
#include "kit/Theme.h"
#include "riders/insurance/InsuranceQueries.h"

namespace {

class CRecordBohumMoney : public RecordOf<PremiumDeposit>
{
public:
    explicit CRecordBohumMoney(const PremiumDeposit& deposit)
        : RecordOf(deposit, {deposit.paidAt, deposit.inGroupName, deposit.companyName, deposit.riderName,
                             ReportCell(FormatMoney(deposit.riderNumber), deposit.riderNumber),
                             ReportCell(FormatMoney(deposit.amount), deposit.amount), deposit.memo})
    {
    }
    qint64 Key() const override { return Value().ledgerId; }
};

} // namespace

CDlgBohumMoney::CDlgBohumMoney(QWidget* parent) : Dialog("보험료 입금내역", parent)
{
    SetBackground(Theme::kDialogBackground);
    m_list.SetColumns({{"일자", 110},
                       {"그룹", 90},
                       {"회사", 90},
                       {"이름", 60},
                       {"사번", 60, Qt::AlignRight},
                       {"금액", 70, Qt::AlignRight},
                       {"메모", 178}});
    // The total line stays on top, so the list is not sorted.
    m_list.SetSortable(false);
    SetBody(Column{Row{"기간", m_from, "~", m_to, new Button("검색", [this] { OnSearch(); }), Stretch,
                       new Button("엑셀출력", [this] { OnExportExcel(); })},
                   m_list});
    OnSearch();
}

void CDlgBohumMoney::OnSearch()
{
    m_list.Clear();
    // The upper bound passed on is the day after the chosen one: with 3 May to 5 May on screen,
    // the query gets 3 May and 6 May.
    const auto deposits = LoadPremiumDeposits(m_from.Value(), m_to.Value().addDays(1));
    if (!deposits)
        return;
    m_list.Fill<CRecordBohumMoney>(*deposits);
    qint64 total = 0;
    for (const PremiumDeposit& deposit : *deposits)
        total += deposit.amount;
    const auto count = static_cast<qint64>(deposits->size());
    // The line has a cell for each of the seven columns: the count lands under 사번 and the sum
    // under 금액.
    m_list.SetTotals({std::make_shared<ReportRecord>(std::initializer_list<ReportCell>{
        "[합   계]", {}, {}, {}, ReportCell(FormatMoney(count), count), ReportCell(FormatMoney(total), total), {}})});
}

void CDlgBohumMoney::OnExportExcel()
{
    const WaitCursor busy;
    // The total line counts towards the gate too: 20 deposits make 21 lines.
    const int lines = m_list.RowCount() + static_cast<int>(m_list.Totals().size());
    if (PassExportGate(lines, "보험료 입금 내역"))
        ExportListToExcel(m_list, {0, 1, 2, 3, 6});
}
