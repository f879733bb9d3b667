#pragma once

#include "controls/search/SearchGate.h"
#include "controls/workspace/View.h"
#include "kit/commands/Ribbon.h"
#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"
#include "reports/shared/SharedSettlementQueries.h"

#include <set>

/// 공유 정산: the signed-in company's shared settlement over a period, in the report chosen on the form. Each report
/// keeps its own list; the totals stand fixed above the data.
class CViewReportCompany : public View
{
    Q_OBJECT
public:
    static constexpr int kViewId = 203;

    enum class Mode { Companies = 0, Ingroup = 1, Receptionists = 2, DailySales = 3 };

    static std::vector<RibbonGroup> RibbonGroups();

    explicit CViewReportCompany(RibbonTab& tab, QWidget* parent = nullptr);

    void OnSearch();
    void OnExcel();

    ChoiceField& ModeChoice() { return m_mode; }
    void ChooseMode(Mode mode);
    /// The list of the chosen mode.
    ReportList& List();

private:
    void DeclareCommands();
    void ShowMode(Mode mode);
    void ListCompanies(const std::vector<SharedCompanyRow>& rows);
    void ListIngroupDays(const std::vector<IngroupDay>& days);
    void ListReceptionists(const std::vector<ReceptionistRow>& rows);
    void ListSalesDays(const std::vector<CompanySalesDay>& days);
    Mode ChosenMode() const { return static_cast<Mode>(m_mode.Value()); }

    RibbonTab& m_tab;
    ChoiceField m_mode;
    ReportList m_companies;
    ReportList m_ingroup;
    ReportList m_receptionists;
    ReportList m_sales{ReportList::Shape::Tree};
    SearchGate m_gate{{.maxDays = SearchGate::kYearOfDays}};
    std::set<Mode> m_listed; ///< the modes whose lists hold the rows of a search
};
