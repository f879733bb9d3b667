#pragma once

#include "controls/workspace/Workspace.h"
#include "kit/forms/Dialog.h"
#include "orders/OrderStateCommands.h"
#include "reception/customer/CustomerSection.h"
#include "reception/history/PastOrderCommands.h"
#include "reception/history/PastOrdersList.h"
#include "reception/order/CardSection.h"
#include "reception/order/CompanyStrip.h"
#include "reception/order/ContactButtons.h"
#include "reception/order/MapSection.h"
#include "reception/order/OrderFields.h"
#include "reception/order/OrderSave.h"
#include "reception/order/PaymentSection.h"
#include "reception/order/ReceptionKeys.h"
#include "reception/order/ReceptionOrder.h"
#include "reception/order/SideWindows.h"
#include "reception/places/PlacesSection.h"

class ReceptionWindows;

/// The order reception window: a caller becomes an order, or a stored order is edited or copied.
///
/// The order is on the left, the customer on the right and his history below. The frame keeps ten of these, one per
/// slot (`ReceptionSlots`), and reuses them: OK and Cancel reset the form and hide it. A whole call can be taken from
/// the keyboard (`ReceptionKeys`): Enter moves on, F5 saves, Alt+R saves as 대기, Esc leaves.
///
/// The window opens, resets and closes the form and coordinates its sections: the company strip, the customer, the
/// places, the order's fields, the payment and the card buttons, the maps, the history with its side windows, and the
/// save (`OrderSave`).
class CDlgOrder : public Dialog
{
    Q_OBJECT
public:
    CDlgOrder(ReceptionWindows& windows, int slot, QWidget* owner = nullptr);
    ~CDlgOrder() override;

    /// A caller's reception: the company follows from the line, else from the call.
    void OpenFor(const IncomingCall& call);
    /// Opens a stored order for editing.
    void OpenEdit(int orderId, int customerId, int companyId);
    /// Fills a window opened for a new order from a stored one, without its rider and its payment.
    void LoadOrder(int customerId, int orderId);

    int Slot() const { return m_nSlot; }
    int OrderId() const { return m_order.orderId; }
    int CompanyId() const { return m_order.companyId; }
    /// The customer of the order: the one the call named or the search by the caller's number took; 0 for none.
    int CustomerId() const { return m_order.customerId; }
    bool Copied() const { return m_order.copied; }
    /// Whether anything was typed or picked since the window opened that no save has stored.
    bool HoldsUnsavedTyping() const;

    using CardPaymentDialog = CardSection::CardPaymentDialog;
    static void SetCardPaymentDialog(CardPaymentDialog dialog) { CardSection::SetCardPaymentDialog(std::move(dialog)); }

    /// The company and caller strip blinks while the customer's pay balance is worth pointing out.
    void SetBlinking(bool on) { m_strip.SetBlinking(on); }
    bool BlinkLit() const { return m_strip.BlinkLit(); }

signals:
    /// The window was closed with OK or Cancel and may take the next call.
    void SlotFreed(int slot);

protected:
    bool OnOK() override;
    bool OnCancel() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Opening and closing
    void OpenReception();
    /// Shown for a call or an order: the keyboard road begins, and what the fields hold now is no typing.
    void BeginTaking();
    void ResetForm();
    void ApplyCompany(int companyId, bool withDefaults);
    void ApplyCompanyDefaults();
    void OnCompanyAccepted(int companyId);
    bool SetCompanyFromLine(const QString& lineKey);
    void ShowEditLook(bool editing);

    // Saving
    bool OnBnClickedOk();
    void OnWait();
    void OnInquiry();
    void OnCopy();
    void OnReReceive();
    /// What the card payment stores first: the order as F5 stores it, which later saves then update.
    bool SaveBeforeCardPayment();
    /// Stores a new caller before his first order; a known customer is left as he is. False when that failed.
    bool SaveNewCustomer();
    /// Stores the customer on the form as the order's save does, filling his usual place and directions from the
    /// order where they are empty.
    bool SaveCustomer();

    // Loading
    void LoadOrderInfo(int orderId, bool asCopy);

    // The customer and his history
    void LoadHistory();
    void OnPastOrderPicked(const CObjOrder& order, PastOrderPick what);
    void OnCustomerFound(const CObjCustomer& customer, UsualPlaceSide side, bool fromLookup);
    void OnNewCustomer(int companyId);
    void PasteUsualPlace();
    void OnRiderPicked(int riderId, const QString& riderText);

    ReceptionWindows& m_slots;
    int m_nSlot = 0;
    ReceptionOrder m_order;
    /// The fields as the window opened, before the operator's first key.
    QStringList m_openedWith;

    CustomerSection m_customer;
    CompanyStrip m_strip{m_customer.CallerEdit()};
    PlacesSection m_places;
    OrderFields m_fields{*this, m_places, m_order};
    ReceptionKeys m_keys{{m_places.StartDetailEdit(), m_places.DestinationEdit(), m_fields.NoteEdit()}};
    MapSection m_maps{*this, m_places, m_fields, m_order, m_keys};
    CardSection m_card;
    PaymentSection m_payment;
    OrderSave m_save{*this, m_order, m_customer, m_places, m_fields, m_payment};

    QPushButton* m_ok = nullptr;
    Button m_wait{"대기(&R)"};
    Button m_reReceive{"재접수"};
    Button m_inquiry{"문 의"};
    Button m_copy{"콜 복사"};
    Button m_close{"닫기(&C)"};
    ContactButtons m_contacts{*this, m_customer, m_order};
    PastOrdersList m_history;
    SideWindows m_side;
    OrderStateCommands m_stateCommands;
    PastOrderCommands m_pastOrderCommands{m_history,
                                          m_stateCommands,
                                          {.toCustomer = [this] { m_contacts.SmsToCustomer(); },
                                           .toRider = [this](const CObjOrder& order) { m_contacts.SmsToRider(order); }},
                                          *this};
};
