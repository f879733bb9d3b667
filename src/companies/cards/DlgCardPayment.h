#pragma once

#include "companies/cards/CardQueries.h"
#include "kit/forms/Dialog.h"
#include "kit/lists/ReportList.h"

/// Charges an order to one of the customer's registered cards, and keeps those cards: registers, deletes, and changes
/// the phone and e-mail stored with one. Ends with OK only when the charge was approved and recorded.
class CDlgCardPayment : public Dialog
{
    Q_OBJECT
public:
    CDlgCardPayment(int companyId, int customerId, int orderId, int amount, QWidget* parent = nullptr);

    void OnPay();
    void RegisterCard();
    void DeleteSelectedCard();
    void ChangeTel();
    void ChangeEmail();

private:
    /// The company's merchant id and key at the gateway, and the e-mail to use when the buyer gives none.
    void LoadMerchantInfo();
    void LoadCardList();
    void SelectCard(const RegisteredCard& card);
    void ShowCard();
    bool HasCard() const { return m_card.cardId != 0; }
    /// Stores `field`'s value with the picked card through `change`, once the operator agrees to `question`.
    void ChangeCard(const QString& question, bool (*change)(int, const QString&), TextField& field,
                    const QString& done);

    int m_companyId;
    int m_customerId;
    int m_orderId;
    int m_amount;
    MerchantAccount m_merchant;
    RegisteredCard m_card;

    ReportList m_list;
    TextField m_cardNumber{{.readOnly = true}};
    ChoiceField m_instalments;
    TextField m_amountField{{.readOnly = true}};
    TextField m_name{{.readOnly = true}};
    TextField m_tel{{.maxLength = 80, .latin = true}};
    TextField m_email{{.maxLength = 80}};
    Button m_changeTel{"수정"};
    Button m_changeEmail{"수정"};
    Button m_pay{"결제승인"};
    Button m_register{"카드등록"};
    Button m_delete{"카드삭제"};
};
