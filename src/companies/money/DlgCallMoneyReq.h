#pragma once

#include "companies/money/MoneyQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"
#include "platform/Profile.h"

#include <optional>

/// The address of the bank's depositor inquiry, ".../dozn/inquire_depositor.php".
inline const Setting<QString> kDepositorInquiryUrl{"Bank", "DepositorInquiry", {}};

/// Pays a company's call money or a rider's balance out to the account registered for it, once the bank has confirmed
/// that account's holder; lists the earlier requests.
class CDlgCallMoneyReq : public Dialog
{
    Q_OBJECT
public:
    CDlgCallMoneyReq(WithdrawalOwner mode, int ownerId, QWidget* parent = nullptr);

    /// The opener's own figure for the balance, shown until the bank info replaces it.
    void SetBalanceText(const QString& text) { m_balance.SetValue(text); }
    void SetMemo(const QString& memo) { m_memo.SetValue(memo); }

    void Refresh();
    void OnVerifyAccount();
    void OnRequest();

private:
    void LoadBankInfo();
    void LoadRequestList();
    void FailCheck(const QString& text, const QString& title);

    WithdrawalOwner m_mode;
    int m_ownerId;
    BankInfo m_info;
    /// The account as it passed the depositor check; a request may go only to that one.
    std::optional<BankInfo> m_verified;
    /// The request under way, which a retry after a lost link sends again under the same id.
    PendingRequest m_pending;

    TextField m_bankName{{.readOnly = true}};
    TextField m_account{{.readOnly = true}};
    TextField m_holder{{.readOnly = true}};
    TextField m_sender{{.maxLength = 80}};
    TextField m_balance{{.readOnly = true}};
    TextField m_withdrawable{{.readOnly = true}};
    IntField m_amount{0};
    TextField m_memo{{.maxLength = 1000}};
    Label m_status;
    Button m_verify{"계좌검증"};
    Button m_request{"출금요청(&O)"};
    Button m_refresh{"갱신"};
    ReportList m_list;
};
