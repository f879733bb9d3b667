#pragma once

#include "customers/bulk/CustomerBulkQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

#include <QLabel>
#include <QProgressBar>

/// Messages customers picked by conditions: one group of one of the desk's companies, narrowed by period, use count,
/// pay, days since their last message and name. It lists them, lets the operator tick, untick and hide them, and sends
/// one text to those ticked. It stays open after a sending.
class CDlgCustomerDm : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCustomerDm(QWidget* parent = nullptr);

    void OnSearch();
    void OnSend();

    int CurrentCompanyId() const { return m_nCompanyID; }
    ChoiceField& Companies() { return m_companies; }
    ChoiceField& Groups() { return m_groups; }
    ChoiceField& LastSmsKind() { return m_lastSmsKind; }
    IntField& Days() { return m_days; }
    TextField& Name() { return m_name; }
    CheckField& CheckAll() { return m_checkAll; }
    ReportList& List() { return m_list; }
    QLabel& Status() { return m_status; }

private:
    void FillCompanies();
    void FillGroups();
    /// What may be typed follows each choice, however it was made.
    void OnSelchangeCompany();
    void OnSelchangeDateKind();
    void OnSelchangeUseCount();
    void OnSelchangePoints();
    void OnSelchangeLastSms();
    /// Keeps the order the operator chose, for the next search.
    void OnHeaderClick();
    void OnListRClick(const ReportHit& hit);
    /// "전체선택" ticks or unticks every row on display.
    void OnCheckAll();
    void OnCheckSelected();
    void OnUncheckSelected();
    void OnHideSelected();
    DmConditions Conditions() const;
    /// Finds the customers that the conditions pick, keeps them for `FillList` and answers how many there are.
    int CountCustomers(const DmConditions& conditions);
    void FillList(int count);

    int m_nCompanyID = 0;
    std::vector<DmCustomer> m_found;
    std::vector<QString> m_groupNames; ///< of the group items after "전체 그룹"
    ChoiceField m_companies;
    ChoiceField m_groups;
    TextField m_name{{.maxLength = 40}};
    ChoiceField m_dateKind{{"전체 고객", "고객 등록일", "마지막 사용일", "조건 기간내 이용"}};
    DateField m_from, m_to;
    ChoiceField m_countKind{{"전체 고객", "조건 건수 이상", "조건 건수 이하", "조건 범위 내"}};
    IntField m_countLow{0}, m_countHigh{0};
    ChoiceField m_payKind{{"전체 고객", "조건 건수 이상", "조건 건수 이하", "조건 범위 내"}};
    IntField m_payLow{0}, m_payHigh{0};
    ChoiceField m_lastSmsKind{{"전체 고객", "최근 발송일이"}};
    IntField m_days{7, 0, 36500};
    CheckField m_checkAll{"전체선택"};
    ReportList m_list;
    QProgressBar m_progress;
    QLabel m_status;
};
