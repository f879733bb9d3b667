#pragma once

#include "companies/money/StatementQueries.h"
#include "controls/search/SearchGate.h"
#include "controls/workspace/View.h"
#include "kit/commands/Ribbon.h"
#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"
#include "reports/company/CompanySettlementQueries.h"
#include "reports/company/SettlementOrderCommands.h"

#include <set>

/// 회사정산: a company's settlement over a period, in the mode chosen on the form. Only the modes that this view
/// builds are offered, each only to a user whose report-tab right holds it.
class CViewReportReport : public View
{
    Q_OBJECT
public:
    static constexpr int kViewId = 219;

    /// A mode that a report-tab right names has that right's bit for its number.
    enum class Mode { Orders = 0, Deposits = 3, DailyCallMoney = 100, RiderCounts = 101 };
    static constexpr Mode kModes[]{Mode::Orders, Mode::Deposits, Mode::DailyCallMoney, Mode::RiderCounts};

    static std::vector<RibbonGroup> RibbonGroups();

    explicit CViewReportReport(RibbonTab& tab, QWidget* parent = nullptr);

    void OnSearch();
    void OnExcel();

    ChoiceField& ModeChoice() { return m_mode; }
    /// Chooses the mode on the form, as the operator does; false when it is not offered.
    bool ChooseMode(Mode mode);
    /// The list of the chosen mode.
    ReportList& List();
    SettlementOrderCommands& OrderCommands() { return m_orderCommands; }
    /// Shows these orders, with their total, as a search of that company's does.
    void ListOrders(std::vector<SettlementOrder> orders, int companyId);
    /// Shows these days, each company's under its first, with their total, as a search of 일자별 콜비 내역 does.
    void ListCallMoneyDays(const std::vector<CompanyCallMoneyDay>& days);

private:
    void DeclareCommands();
    void FillCompanyChoice();
    ReportList& ListOf(Mode mode);
    /// Puts the columns of that mode's list as they first come.
    void SetColumnsOf(Mode mode);
    /// Where that mode's list keeps its layout.
    static QString LayoutSection(Mode mode);
    Mode ChosenMode() const { return static_cast<Mode>(m_mode.Value()); }
    /// Empties the lists and shows the one of that mode.
    void ShowMode(Mode mode);
    void ListDeposits(const std::vector<CallMoneyMove>& moves);
    void ListRiderCounts(const std::vector<RiderCallCount>& riders);
    CallMoneyFilter TickedKinds() const;
    SettlementOrderFilter OrderFilter(int companyId, QDate from, QDate to) const;

    RibbonTab& m_tab;
    ChoiceField m_mode;
    ReportList m_orders;
    ReportList m_list;
    ReportList m_days{ReportList::Shape::Tree};
    ReportList m_riders;
    SettlementOrderCommands m_orderCommands{m_orders};
    SearchGate m_gate{{.maxDays = SearchGate::kYearOfDays}};
    std::set<CommandId> m_ticked;
    CommandId m_shown;            ///< 모든내역보기, 입금내역보기 or 출금내역보기
    std::optional<Mode> m_listed; ///< the mode whose rows the list holds
};
