#pragma once

#include "companies/company/CompanyQueries.h"
#include "kit/forms/Dialog.h"

/// One company's record: the signed-in company's own, one of its subtree, or a new one registered below it. OK means
/// that the record was stored; a refused or failed save leaves the dialog open with everything typed.
class CDlgCompany : public Dialog
{
    Q_OBJECT
public:
    enum class Mode { Existing, Register };

    /// `companyId` is ignored when registering.
    CDlgCompany(int companyId, Mode mode, QWidget* parent = nullptr);

    const CompanyRecord& Record() const { return m_record; }

protected:
    bool OnOK() override;

private:
    void FillLists();
    void FillKindList();
    void LoadDividendList();
    void LoadCompany();
    void ShowRecord();
    /// The record's bank, remittance, dividend and kind chosen in their lists; one that a list lacks is added.
    void FindBankIndex();
    void FindRemittanceIndex();
    void SelectDividend();
    void SelectKind();
    void ReloadParentList();
    void OnKindChange();
    void OnParentChange();
    void OnHappyCallSetting();
    void OnCheckCode();
    void OnChangePassword();
    void OnIssueVirtualAccount();
    void OnWithdrawalRequest();
    /// Whether the record may be written, and the record as the fields hold it.
    bool Complaint();
    void ReadFields();
    void SetCodeChecked(bool checked);

    int m_nCoID;
    const bool m_bNewCompany;
    /// The signed-in company's own kind.
    const int m_nOwnKind;
    int m_nOrgKind;
    int m_nParentCoID = 0;
    bool m_bCodeChecked = false;
    /// What was read, with the values that no control shows, which go back as they came.
    CompanyRecord m_record;

    ChoiceField m_kind;
    ChoiceField m_parent;
    IntField m_code{0, 0, 32767};
    Button m_checkCode{"중복"};
    TextField m_group{{.readOnly = true}};
    TextField m_name{{.maxLength = 80}};
    TextField m_representative{{.maxLength = 80}};
    Label m_adminLabel{"관리자 ID"};
    TextField m_adminId{{.maxLength = 20, .latin = true}};
    TextField m_password{{.maxLength = 80, .password = true}};
    Button m_changePassword{"변경"};
    TextField m_mainNumber{{.maxLength = 40}};
    TextField m_phone{{.maxLength = 40}};
    TextField m_fax{{.maxLength = 40}};
    TextField m_mobile{{.maxLength = 40}};
    TextField m_cancelPhone{{.maxLength = 40}};
    ChoiceField m_bank;
    TextField m_account{{.maxLength = 80}};
    TextField m_holder{{.maxLength = 80}};
    TextField m_virtualAccount{{.readOnly = true}};
    Button m_issueAccount{"가상계좌 발급"};
    CheckField m_riderSms{"기사문자"};
    CheckField m_customerSms{"고객문자"};
    ChoiceField m_dividend;
    IntField m_defaultFare{0};
    IntField m_defaultFee{0};
    TextField m_startPrefix{{.maxLength = 80}};
    TextField m_cti{{.maxLength = 40}};
    TextField m_dialPrefix{{.maxLength = 80}};
    ChoiceField m_remittance;
    TextField m_pay{{.readOnly = true}};
    TextField m_limit{{.readOnly = true}};
    Button m_withdraw{"출금요청"};
    MemoField m_introduction{4, 1000};
    TextField m_businessNumber{{.maxLength = 80}};
    TextField m_businessName{{.maxLength = 80}};
    TextField m_businessOwner{{.maxLength = 80}};
    TextField m_residentNo{{.maxLength = 80}};
    TextField m_businessType{{.maxLength = 80}};
    TextField m_businessItem{{.maxLength = 80}};
    TextField m_businessAddress{{.maxLength = 150}};
    TextField m_businessPhone{{.maxLength = 40}};
    TextField m_businessEmail{{.maxLength = 80}};
    /// The company's automatic texts, which its administrator alone changes.
    Button m_happyCall{"해피콜 설정"};
};
