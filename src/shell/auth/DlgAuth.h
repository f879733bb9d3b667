#pragma once

#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

struct AuthEntry;

/// One entry of the list, with what its buttons need.
class CRecordReportSelectAuth : public ReportRecord
{
public:
    explicit CRecordReportSelectAuth(const AuthEntry& entry);

    qint64 Key() const override { return m_nEntry; }
    bool IsAuthorised() const { return m_strState == kAuthorisedText; }
    void SetAuthorised(bool authorised);
    void SetMemo(const QString& memo);

    static constexpr char kAuthorisedText[] = "인증";

    int m_nEntry = 0;
    QString m_strMemo;
    QString m_strState;
};

/// Which PCs the in-group's users may sign in on: the administrator grants and withdraws them, keeps a memo on each,
/// and sets the mobile number that requests are sent to.
class CDlgAuth : public Dialog
{
    Q_OBJECT
public:
    /// `masterPhone`: the in-group's administrator mobile number as stored.
    explicit CDlgAuth(const QString& masterPhone, QWidget* parent = nullptr);

    /// Clears and refills the list for the chosen view; no row is current afterwards.
    void LoadAuthList();

    void OnViewChanged();
    void OnRowClick(const ReportHit& hit);
    void OnAuthorise();
    void OnRevoke();
    void OnChangeMemo();
    void OnChangeMasterPhone();

private:
    void MakeCurrent(std::shared_ptr<CRecordReportSelectAuth> row);
    void ChangeState(bool authorised);
    void EnableRowButtons();

    RadioField m_view{{"전체보기", "인증", "미 인증"}};
    TextField m_masterPhone{{.maxLength = 20, .latin = true}};
    TextField m_memo{{.maxLength = 24}};
    Button m_changeMasterPhone{"관리자 휴대폰 번호 변경(&H)"};
    Button m_changeMemo{"메모 변경(&M)"};
    Button m_authorise{"인증"};
    Button m_revoke{"인증해제"};
    ReportList m_list;

    QString m_strMasterPhone; ///< as stored
    std::shared_ptr<CRecordReportSelectAuth> m_current;
};
