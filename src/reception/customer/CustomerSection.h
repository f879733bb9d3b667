#pragma once

#include "core/model/ObjCustomer.h"
#include "kit/forms/Fields.h"
#include "reception/customer/CustomerRules.h"

#include <QListWidget>
#include <QWidget>

#include <memory>

class CAutoCustomer;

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

    /// Looks `phone` up for `companyId` (0: the company follows from the number, else the default one). One hit is
    /// taken, several open the pick list, none starts a new customer.
    void Load(const QString& phone, int companyId);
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
    bool Blinking() const { return m_customer.m_nCash >= kBlinkingBalance; }

    /// The order save stores the customer itself; this takes the id it got back.
    void SetCustomerId(int customerId);

    /// Saves the form's customer ("고객정보저장"). False, with the message shown, when it was not stored.
    bool SaveCustomer();
    /// Registers the caller's number as another of the customer's phones.
    void AddPhone();
    void DeletePhone();
    /// Adjusts the pay balance ("주노페이 사용"); needs the pay right.
    void UsePay();
    void ShowCashHistory();

    // The widgets the owner lays out or moves the focus through.
    TextField& NameEdit() { return m_name; }
    TextField& PhoneEdit() { return m_phone; }
    TextField& CallerEdit() { return m_caller; }
    QListWidget& PhoneList() { return m_phones; }

signals:
    /// A stored customer is on the form now. `usualPlace` goes to `side`; `latitude`/`longitude` are his base point
    /// (0 when unknown).
    void CustomerFound(const CObjCustomer& customer, UsualPlaceSide side);
    /// Nobody matched: the form holds a new customer of `companyId`.
    void NewCustomer(int companyId);
    /// The reception's company changed (by the customer's record or by the company's phone number).
    void CompanyChanged(int companyId);
    /// The pay balance moved across the blinking mark.
    void BlinkChanged(bool blinking);

private:
    void Take(const CObjCustomer& customer);
    void StartNewCustomer(CustomerSearchMode mode, const QString& key);
    void ShowRecord(const CObjCustomer& customer);
    void LoadPhones();
    void OnKindChanged();

    CObjCustomer m_customer; ///< what the last load brought, for the values the form does not show
    TextField m_caller;
    TextField m_name;
    TextField m_phone;
    RadioField m_kind;
    QCheckBox m_smsRefused;
    TextField m_dong;
    TextField m_postCode;
    TextField m_usualPlace;
    QLabel m_usualPlaceLabel;
    TextField m_sketch;
    TextField m_carName;
    TextField m_address;
    MemoField m_memo;
    TextField m_groupName;
    QLabel m_useCount;
    QLabel m_cancelCount;
    QLabel m_cash;
    QListWidget m_phones;
    std::unique_ptr<CAutoCustomer> m_popup;
};
