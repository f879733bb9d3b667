#pragma once

#include "companies/centre/CentreQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// 센터 설정 and 내부 설정: the companies below the signed-in one with the fee of the mode, their settlement company
/// and line key. The fields always show the selected company, and 적용 writes to it; 일괄적용 writes the fee and the
/// settlement company to every selected company and leaves their lines alone.
class CDlgCompanyFee : public Dialog
{
    Q_OBJECT
public:
    CDlgCompanyFee(FeeMode mode, QWidget* parent = nullptr);

    /// Says "수정할 업체가 없습니다." in place of a dialog without companies.
    static void Open(FeeMode mode, QWidget* parent);
    bool HasCompanies() const { return m_list.RowCount() > 0; }
    ReportList& List() { return m_list; }

protected:
    bool OnOK() override;

private:
    void LoadPaymentCompanies();
    void LoadCompanyConfig();
    void OnSelectionChanged();
    void OnApply();
    void OnApplyAll();
    void ReloadKeepingSelection();
    /// Chooses the company's settlement company, keeping one that the list does not know.
    void ShowSettlement(int companyId);

    FeeMode m_mode;
    ReportList m_list;
    TextField m_name{{.readOnly = true}};
    IntField m_fee{0, 0, 99'999'999};
    ChoiceField m_settlement;
    TextField m_line{{.maxLength = 40}};
    QPushButton* m_apply = nullptr;
    Button m_applyAll{"일괄적용"};
};

/// CTI 설정: the companies below the signed-in one with their line keys, given one company at a time.
class CDlgCTI : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgCTI(QWidget* parent = nullptr);

    static void Open(QWidget* parent);
    ReportList& List() { return m_list; }

protected:
    bool OnOK() override;

private:
    void LoadCompanyCTI();

    ReportList m_list;
    TextField m_name{{.readOnly = true}};
    TextField m_line{{.maxLength = 40}};
};

/// 센터 조직도: the members of the signed-in centre with their numbers, read only.
class CDlgOrgCenter : public Dialog
{
    Q_OBJECT
public:
    explicit CDlgOrgCenter(QWidget* parent = nullptr);

    /// Only an administrator of the centre itself sees it; anyone else is told so.
    static void Open(QWidget* parent);
    static bool MayOpen();
    ReportList& List() { return m_list; }

private:
    ReportList m_list;
};
