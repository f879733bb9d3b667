#pragma once

#include "controls/workspace/View.h"
#include "kit/commands/Menu.h"
#include "kit/forms/Fields.h"
#include "kit/lists/ReportList.h"

#include <QTabBar>

#include <map>

/// A company's riders: what each owes, with a deposit from his row, and what their ledger booked in a period.
class CFormCoin : public View
{
    Q_OBJECT
public:
    /// The commands of a balance row's menu, apart from the frame's of the same numbers.
    enum RowCommand : CommandId {
        CashDeposit = 205,
        RemitDeposit = 207,
        SendSms = 167,
    };

    CFormCoin();

    void OnSearch();
    void LoadBalances();
    void LoadDeposits();
    void OnExcel();
    /// The menu of a balance row; nothing for a row without a rider, or on the ledger tab.
    std::optional<Menu> OnListRClick(const ReportHit& hit);
    CommandRouter& RowRouter() { return m_rowRouter; }

private:
    bool OnBalanceTab() const { return m_tabs.currentIndex() == 0; }
    void SetupColumns();
    void FillCompanies();
    void OnCashDeposit() { Deposit(0); }
    void OnRemitDeposit() { Deposit(1); }
    void Deposit(int kind);
    void SendRiderSms();
    void RefreshRiderBalance();
    int SelectedCompany() const { return m_company.Value(); }

    QTabBar m_tabs;
    ChoiceField m_company;
    Label m_periodLabel{"기간"};
    DateField m_start;
    Label m_tilde{"~"};
    DateField m_end;
    ReportList m_list;
    std::map<int, QString> m_typeLabels;
    /// The rider of the row last clicked with the right button.
    int m_selectedRider = 0;
    CommandTarget m_rowCommands;
    CommandRouter m_rowRouter{{&m_rowCommands}};
};
