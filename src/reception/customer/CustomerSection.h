#pragma once

#include "controls/edits/CEdit.h"
#include "core/model/ObjCustomer.h"
#include "kit/forms/Fields.h"
#include "reception/customer/CustomerRules.h"

#include <QListWidget>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CAutoCustomer;
class CAutoPost;

/// The customer side of a reception: who is calling, his record, his registered numbers and his pay balance.
///
/// The owner tells it the company and the caller's number; it looks the customer up, shows him and says so with
/// `CustomerFound` or `NewCustomer`. Where his usual place goes (start or destination) is the owner's business: the
/// signal carries the side. Everything typed on it stays until `Reset`.
class CustomerSection : public QWidget
{
    Q_OBJECT
public:
    explicit CustomerSection(QWidget* parent = nullptr);
    ~CustomerSection() override;

    /// Looks `phone` up for `companyId`. One hit is taken, several open the pick list, none starts a new customer.
    /// Without a company, or for a call without a line (`lineCall` false), a number that is a company's main number
    /// makes that company the reception's; failing that the company is the default one.
    void Load(const QString& phone, int companyId, bool lineCall = false);
    /// Looks the number up with the registered-number search, which also finds a customer by his other phones.
    void LoadByCaller(const QString& phone, int companyId);
    /// Loads the stored record; the company follows the customer.
    void LoadById(int customerId);
    /// Searches by what is typed in the phone edit (mode by its length) or, for `NamePrefix`, the name edit.
    void Search(CustomerSearchMode mode);

    /// Empties every field, the list of numbers and the pick list, and stops the blink.
    void Reset();

    /// The form's values; `m_nCustomerID` is 0 for a customer not stored yet. Includes a syllable still being
    /// composed.
    CObjCustomer Customer() const;
    int CustomerId() const { return m_customer.m_nCustomerID; }
    int CompanyId() const { return m_customer.m_nCompanyID; }
    /// The caller's number as the top edit shows it.
    QString CallerPhone() const;
    void SetCallerPhone(const QString& phone);
    /// Where the usual place goes for the kind chosen now.
    UsualPlaceSide PlaceSide() const;
    /// What F8 pastes into a place of the order: the district followed by the usual place.
    QString DistrictAndUsualPlace() const { return m_dong.Value() + m_usualPlace.Value(); }
    bool Blinking() const { return m_customer.m_nCash >= kBlinkingBalance; }

    /// The company the reception takes the order for, as its company box or line gives it; lookups search its
    /// customers.
    void SetCompanyId(int companyId) { m_customer.m_nCompanyID = companyId; }
    /// The order save stores the customer itself; this takes the id it got back.
    void SetCustomerId(int customerId);

    /// What the order side knows of the customer: the region code, the call option and the start position, which the
    /// button "고객정보저장" saves with him. Without it the stored values stay.
    void SetSaveContext(std::function<void(CObjCustomer&)> complete) { m_completeForSave = std::move(complete); }
    /// Saves the form's customer ("고객정보저장"). False, with the message shown, when it was not stored.
    bool SaveCustomer();
    /// Saves him as an order's save does: an empty usual place and empty directions are first filled from the
    /// order, on the form too.
    bool SaveForOrder(const QString& start, const QString& destination, const QString& remarks);
    /// Searches by the number typed in the phone edit, as Enter there does.
    void SearchTypedPhone();
    /// While a stored order is edited, Enter in the caller's number or the phone looks nobody up.
    void SetEditingOrder(bool editing) { m_bEditingOrder = editing; }
    /// Registers the caller's number as another of the customer's phones.
    void AddPhone();
    void DeletePhone();
    /// Adjusts the pay balance ("주노페이 사용"); needs the pay right.
    void UsePay();
    /// The customer's pay movements ("고객 입출금 내역").
    void ShowCashHistory();

    // The widgets the owner lays out or moves the focus through.
    TextField& NameEdit() { return m_name; }
    TextField& DongEdit() { return m_dong; }
    TextField& AddressEdit() { return m_address; }
    TextField& PhoneEdit() { return m_phone; }
    TextField& CallerEdit() { return m_caller; }
    QListWidget& PhoneList() { return m_phones; }

signals:
    /// A stored customer is on the form now, by a lookup (`fromLookup`) or by his record. His usual place
    /// (`m_strAddrDetail`) goes to `side`: a lookup puts a business's into the start, with his region code and base
    /// point, and anyone else's into the destination, emptying the destination detail; the record load changes
    /// neither place. His company is `m_nCompanyID` (see also `CompanyChanged`).
    void CustomerFound(const CObjCustomer& customer, UsualPlaceSide side, bool fromLookup);
    /// Nobody matched: the form holds a new customer of `companyId`; the owner applies the company's defaults and
    /// empties the destination and its detail.
    void NewCustomer(int companyId);
    /// The reception's company changed (by the customer's record or by the company's phone number).
    void CompanyChanged(int companyId);
    /// The pay balance moved across the blinking mark.
    void BlinkChanged(bool blinking);
    /// The operator began another lookup from the caller's number: no customer is on the form until it ends.
    void CustomerCleared();

private:
    void Take(const CObjCustomer& customer);
    void StartNewCustomer(CustomerSearchMode mode, const QString& key, bool lineCall);
    void ShowOnForm(const CObjCustomer& customer);
    void SetCompany(int companyId);
    void ShowCounts();
    void LoadPhones();
    void OnKindChanged();
    void ShowPostCodes();
    void UpdateButtons();
    bool OfferPicks(int rows, QWidget& under);

    bool Save(std::optional<int> (*store)(const CObjCustomer&));
    void OnCallerEnter();
    void OnPhoneEnter();
    /// Forgets the customer before a lookup from the caller's number: his record's texts and counts go.
    void ForgetCustomer();

    CObjCustomer m_customer;      ///< what the last load brought, for the values the form does not show
    bool m_bPhoneChanged = false; ///< the operator edited the phone since it was last searched
    bool m_bEditingOrder = false;
    TextField m_caller{{.maxLength = 40}};
    TextField m_name{{.maxLength = 40}};
    CCEdit m_phone{true, {.maxLength = 40, .latin = true}};
    RadioField m_kind;
    QCheckBox m_smsRefused;
    TextField m_dong{{.maxLength = 80}};
    TextField m_usualPlace{{.maxLength = 150}};
    Label m_usualPlaceLabel;
    TextField m_sketch{{.maxLength = 1000}};
    TextField m_address{{.maxLength = 150}};
    MemoField m_memo;
    TextField m_groupName{{.maxLength = 80}};
    QLabel m_useCount;
    QLabel m_cancelCount;
    Label m_cash;
    QListWidget m_phones;
    QPushButton m_save{"고객정보저장"};
    QPushButton m_addPhone{"등록"};
    QPushButton m_deletePhone{"삭제"};
    QPushButton m_usePay{"주노페이 사용"};
    QPushButton m_cashHistory{"고객 입출금 내역"};
    std::unique_ptr<CAutoCustomer> m_popup;
    std::unique_ptr<CAutoPost> m_postPopup;
    std::function<void(CObjCustomer&)> m_completeForSave;
};
