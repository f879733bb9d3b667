#pragma once

#include "companies/money/StatementQueries.h"
#include "controls/search/SearchGate.h"
#include "controls/workspace/View.h"
#include "kit/commands/Ribbon.h"
#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"
#include "reports/company/CompanySettlementQueries.h"

#include <set>

/// 회사정산: a company's settlement over a period, in the mode chosen on the form. Only the modes that this view
/// builds are offered, each only to a user whose report-tab right holds it.
class CViewReportReport : public View
{
    Q_OBJECT
public:
    static constexpr int kViewId = 219;

    /// A mode that a report-tab right names has that right's bit for its number.
    enum class Mode { Deposits = 3, DailyCallMoney = 100 };

    static std::vector<RibbonGroup> RibbonGroups();

    explicit CViewReportReport(RibbonTab& tab, QWidget* parent = nullptr);

    void OnSearch();
    void OnExcel();

    ChoiceField& ModeChoice() { return m_mode; }
    /// The list of the chosen mode.
    ReportList& List() { return m_mode.Value() == static_cast<int>(Mode::DailyCallMoney) ? m_days : m_list; }

private:
    void DeclareCommands();
    void FillCompanyChoice();
    /// Empties the lists and shows the one of that mode.
    void ShowMode(Mode mode);
    void ListDeposits(const std::vector<CallMoneyMove>& moves);
    void ListCallMoneyDays(const std::vector<CompanyCallMoneyDay>& days);
    CallMoneyFilter TickedKinds() const;

    RibbonTab& m_tab;
    ChoiceField m_mode;
    ReportList m_list;
    ReportList m_days{ReportList::Shape::Tree};
    SearchGate m_gate{{}};
    std::set<CommandId> m_ticked;
    CommandId m_shown;            ///< 모든내역보기, 입금내역보기 or 출금내역보기
    std::optional<Mode> m_listed; ///< the mode whose rows the list holds
};
