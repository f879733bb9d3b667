#pragma once

#include "controls/search/SearchGate.h"
#include "controls/workspace/View.h"
#include "kit/commands/Ribbon.h"
#include "kit/lists/ReportList.h"
#include "reports/centre/CentreSettlementQueries.h"

/// 센터정산: the orders of the whole centre, or of one of its companies, over at most 31 business days, with their
/// sums fixed above them. 재접 and 부과 show only while 재접포함 is ticked, which needs no new search.
class CViewReportCenter : public View
{
    Q_OBJECT
public:
    static constexpr int kViewId = 196;
    /// The whole centre in the company chooser.
    static constexpr int kWholeCentre = 0;

    static std::vector<RibbonGroup> RibbonGroups();

    explicit CViewReportCenter(RibbonTab& tab, QWidget* parent = nullptr);

    void OnSearch();
    void OnExcel();

    ReportList& List() { return m_list; }

private:
    void DeclareCommands();
    void FillCompanyChoice();
    void ListOrders(const std::vector<CentreOrder>& orders);
    /// Shows or hides 재접 and 부과, and sums what shows.
    void ApplyReorderFilter();

    RibbonTab& m_tab;
    ReportList m_list;
    SearchGate m_gate{{.maxDays = 31, .rest = std::chrono::seconds(10)}};
    bool m_withReorders = false;
    bool m_listed = false;
};
