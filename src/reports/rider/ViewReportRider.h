#pragma once

#include "controls/search/SearchGate.h"
#include "controls/workspace/View.h"
#include "core/model/Kinds.h"
#include "kit/commands/Ribbon.h"
#include "kit/lists/ReportList.h"
#include "orders/OrderRowActions.h"

#include <QTabWidget>

#include <array>
#include <set>

/// 기사정산: a rider finder beside the reports of a period, one tab each: the chosen rider's orders, sales, ledger,
/// daily balances and months, and the riders and ledger of the chosen company.
class CViewReportRider : public View
{
    Q_OBJECT
public:
    static constexpr int kViewId = 206;

    enum class Report { Orders, Sales, Ledger, Balances, Counts, Details, Months };
    static constexpr int kReportCount = 7;

    /// The finder's row menu.
    enum FinderMenu : CommandId { CashDeposit = 205, RemittanceDeposit = 207, SendSms = 167 };

    static std::vector<RibbonGroup> RibbonGroups();

    explicit CViewReportRider(RibbonTab& tab, QWidget* parent = nullptr);

    /// The finder again, from the ribbon's company, state and text.
    void LoadRiderList();
    /// The report of the tab on display, for the period and, where it is one rider's, the rider chosen.
    void OnSearch();

    void OnShowView() override;

    ReportList& Finder() { return m_finder; }
    ReportList& List(Report report) { return m_lists[static_cast<size_t>(report)]; }
    QTabWidget& Tabs() { return m_tabs; }
    void ShowReport(Report report) { m_tabs.setCurrentIndex(static_cast<int>(report)); }
    CommandRouter& FinderRouter() { return m_finderRouter; }
    /// The rider whose row the finder's menu was opened on.
    int MenuRider() const { return m_menuRider; }
    /// The order list's row menu: the rider SMS and the rider restriction, on the order it was opened on.
    CommandRouter& OrderRouter() { return m_orderRouter; }
    OrderPtr MenuOrder() const { return m_menuOrder; }

private:
    void DeclareCommands();
    void FillCompanyChoice();
    void FindRiders(int companyId, int state, const QString& text);
    Report Shown() const { return static_cast<Report>(m_tabs.currentIndex()); }
    int ChosenRider() const;
    /// One bit for each of `count` checks from `first` that is ticked.
    int TickedBits(int first, int count) const;
    bool Ticked(int check) const;
    bool Search(Report report, QDate from, QDate to);
    void OnExcel();
    void OnRiderExcel();
    void OnFinderRightClick(const ReportHit& hit);
    void OnOrderRightClick(const ReportHit& hit);
    void Deposit(DepositKind kind);
    void SendText();

    RibbonTab& m_tab;
    ReportList m_finder;
    QTabWidget m_tabs;
    std::array<ReportList, kReportCount> m_lists;
    std::array<bool, kReportCount> m_listed{};
    SearchGate m_gate{{.maxDays = SearchGate::kYearOfDays}};
    std::set<CommandId> m_ticked;
    /// What the finder last searched, which 갱신 and a deposit search again.
    struct FinderSearch
    {
        int companyId = 0;
        int state = 0;
        QString text;
    };
    std::optional<FinderSearch> m_lastFind;
    int m_menuRider = 0;
    CommandTarget m_finderCommands;
    CommandRouter m_finderRouter{{&m_finderCommands}};
    /// The order as its row showed it when the menu opened.
    OrderPtr m_menuOrder;
    OrderRowActions m_orderActions{DeskRowActions()};
    CommandTarget m_orderCommands;
    CommandRouter m_orderRouter{{&m_orderCommands}};
};
