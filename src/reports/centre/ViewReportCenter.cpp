/*
 * Shows a settlement report in one list, with the period, company and commands taken from a ribbon
 * tab and a row of sums fixed above the orders. A search passes the gate, empties the list, loads
 * either the whole centre or one company, fills the rows and then filters and sums them. Two flags
 * tie the steps together: m_listed says that the list holds an answer, on which the sums and the
 * export depend, and m_withReorders decides which rows show. Ticking the reorder box runs only the
 * last step again, on the rows already loaded.
 */
#include "reports/centre/ViewReportCenter.h"

#include "controls/lists/ReportItems.h"
#include "controls/search/ReportPeriod.h"
#include "controls/workspace/CommonCommands.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "kit/forms/Layout.h"
#include "platform/Clock.h"
#include "reports/ReportRibbon.h"
#include "reports/ReportSearch.h"
#include "reports/centre/CentreSettlementTab.h"
#include "reports/centre/RecordInsertOrderItem.h"

namespace {

using Control = RibbonControl;
namespace Tab = CentreSettlementTab;

/// The sums of the orders on display, fixed above them.
class CentreOrderTotal : public ReportRecord
{
public:
    // The count goes in as text with its unit, so 12 orders read "12건"; columns without a sum get
    // no cell.
    CentreOrderTotal(int orders, qint64 fare, qint64 deposit, qint64 calls)
    {
        SetCell(CentreColumn::Number, "합계");
        SetCell(CentreColumn::State, QString::number(orders) + "건");
        SetCell(CentreColumn::Fare, CMessageRecordItemCNumber(fare));
        SetCell(CentreColumn::Deposit, CMessageRecordItemCNumber(deposit));
        SetCell(CentreColumn::CallCount, CMessageRecordItemCNumber(calls));
    }
    void GetItemMetrics(const DrawnCell& drawn, ItemMetrics& metrics) const override
    {
        // The standard metrics come first, so that the colour and the bold type set after them
        // stand.
        RowMetricsStandard(drawn, metrics);
        metrics.text = Bgr(0x0000FF);
        metrics.bold = true;
    }
};

} // namespace

std::vector<RibbonGroup> CViewReportCenter::RibbonGroups()
{
    RibbonGroup query{Tab::QueryGroup, "조회", {}, true, true};
    AddReportPeriod(query.controls, Tab::Start, Tab::End);
    query.controls.push_back(Control::Check(Tab::WithReorders, "재접포함"));
    query.controls.push_back(Control::Small(Tab::Period, "기간", "view-calendar"));
    query.controls.push_back(ReportSearchButton(Tab::Query, 10));
    return {{Tab::CompanyGroup, "회사선택", {Control::Combo(Tab::Company, "회사", 120).Separated()}, false, true},
            query,
            {348, "기타", {ReportExcelButton()}}};
}

CViewReportCenter::CViewReportCenter(RibbonTab& tab, QWidget* parent) : m_tab(tab)
{
    setParent(parent);
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    Tight(Column{m_list}).FillToEdges(*this);
    // The headings carry no index, so their order has to agree with CentreColumn, by which the
    // total row and the export name their cells.
    m_list.SetColumns({{"번호", 70, Qt::AlignRight},
                       {"상태", 60},
                       {"전화", 40},
                       {"접수회사", 90},
                       {"기사", 50},
                       {"소속", 90},
                       {"금액", 70, Qt::AlignRight},
                       {"입금", 70, Qt::AlignRight},
                       {"콜수", 50, Qt::AlignRight},
                       {"연락처", 100},
                       {"고객명", 70},
                       {"출발정보", 150},
                       {"도착정보", 150},
                       {"적요", 150},
                       {"접수자", 70},
                       {"콜구분", 50},
                       {"날짜", 130},
                       {"예약", 45},
                       {"접수", 45},
                       {"배차", 45},
                       {"진행", 45},
                       {"종료", 45}});
    ShowRunningBusinessDay(m_tab.Date(Tab::Start), m_tab.Date(Tab::End));
    FillCompanyChoice();
    DeclareCommands();
    SearchOnEnter(m_tab, Tab::Start, Tab::End, Tab::Query);
}

void CViewReportCenter::DeclareCommands()
{
    m_commands.On(Tab::Query, [this] { OnSearch(); }).EnabledWhen([this] { return !m_gate.IsResting(); });
    // The flag holds the state, not the control: the handler flips it and CheckedWhen reads it
    // back, so the tick and the filter follow one value.
    m_commands
        .On(Tab::WithReorders,
            [this] {
                m_withReorders = !m_withReorders;
                ApplyReorderFilter();
            })
        .CheckedWhen([this] { return m_withReorders; });
    m_commands.On(Tab::Period, [this] { ShowRunningBusinessDay(m_tab.Date(Tab::Start), m_tab.Date(Tab::End)); });
    m_commands.On(ViewCommand::ExportExcel, [this] { OnExcel(); }).EnabledWhen([this] { return m_listed; });
}

void CViewReportCenter::FillCompanyChoice()
{
    ChoiceField& choice = m_tab.Combo(Tab::Company);
    choice.clear();
    // Added first, so index 0 below selects it. Its value shares the number range of the company
    // ids, so OnSearch reads 0 as the whole centre and never as a company.
    choice.Add("전체", kWholeCentre);
    for (const CompanyInfo& company : theApp.Doc().OwnCompanies())
        choice.Add(company.m_strName, company.m_nCompanyID);
    choice.setCurrentIndex(0);
}

void CViewReportCenter::OnSearch()
{
    const auto search = PassSearch(m_gate, m_tab.Date(Tab::Start), m_tab.Date(Tab::End), "센터정산");
    if (!search)
        return;
    // The old rows go before the load and m_listed drops with them, so a failed load leaves an
    // empty list that can't be exported, not the orders of the previous search.
    m_list.Clear();
    m_listed = false;
    const int company = m_tab.Combo(Tab::Company).Value();
    const auto orders = company == kWholeCentre ? LoadCentreOrders(theApp.m_nCompanyID, search->from, search->to)
                                                : LoadCompanyOrders(company, search->from, search->to);
    // An answer without orders is still an answer: it counts as listed and gets a total of "0건".
    // Only a failed load stops here.
    if (orders)
        ListOrders(*orders);
}

void CViewReportCenter::ListOrders(const std::vector<CentreOrder>& orders)
{
    m_list.Fill<CRecordInsertOrderItem>(orders, Clock::Now());
    // Has to be set before ApplyReorderFilter, which returns without summing while it is false.
    m_listed = true;
    ApplyReorderFilter();
}

void CViewReportCenter::ApplyReorderFilter()
{
    if (m_withReorders)
        m_list.SetFilter({});
    else
        m_list.SetFilter([](const ReportRecord& row) {
            // A record of another type casts to null and is left out along with the reorders.
            const auto* order = dynamic_cast<const CRecordInsertOrderItem*>(&row);
            return order && !order->IsReorder();
        });
    if (!m_listed)
        return;
    int count = 0;
    // 64-bit sums, since 100,000 orders at 30,000 each make 3,000,000,000, more than an int holds.
    qint64 fare = 0, deposit = 0, calls = 0;
    for (const auto& row : m_list.Records<CRecordInsertOrderItem>()) {
        ++count;
        fare += row->Value().fare;
        deposit += row->Value().deposit;
        calls += row->Value().useCount;
    }
    m_list.SetTotals({std::make_shared<CentreOrderTotal>(count, fare, deposit, calls)});
}

void CViewReportCenter::OnExcel()
{
    // Tested here as well as in EnabledWhen, because this method is public and can be called
    // without the command.
    if (m_listed)
        ExportReport(m_list, "센터정산",
                     TextColumns::AllBut(
                         {CentreColumn::Number, CentreColumn::Fare, CentreColumn::Deposit, CentreColumn::CallCount}));
}
