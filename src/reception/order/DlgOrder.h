#pragma once

#include "controls/edits/ACEdit.h"
#include "controls/edits/CEdit.h"
#include "controls/workspace/Workspace.h"
#include "customers/complaints/DlgCuComplants.h"
#include "kit/forms/Dialog.h"
#include "orders/OrderStateCommands.h"
#include "reception/customer/CustomerSection.h"
#include "reception/history/PastOrderCommands.h"
#include "reception/history/PastOrdersList.h"
#include "reception/maps/BasePointMap.h"
#include "reception/maps/DlgFindAddress.h"
#include "reception/order/OrderQueries.h"
#include "reception/order/PaymentSection.h"
#include "reception/places/PlacesSection.h"
#include "riders/DlgRiderComplaints.h"
#include "riders/DlgRiderInfo2.h"

#include <QListWidget>
#include <QTimer>

#include <functional>

class ReceptionWindows;

/// The order reception window: a caller becomes an order, or a stored order is edited or copied.
///
/// The order is on the left, the customer on the right and his history below. The frame keeps ten of these, one per
/// slot (`ReceptionSlots`), and reuses them: OK and Cancel reset the form and hide it. A whole call can be taken from
/// the keyboard: Enter moves on, F5 saves, Alt+R saves as 대기, Esc leaves.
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
    int OrderId() const { return m_nOrderID; }
    int CompanyId() const { return m_nCompanyID; }
    /// The customer of the order: the one the call named or the search by the caller's number took; 0 for none.
    int CustomerId() const { return m_nCustomerID; }
    bool Copied() const { return m_bCopied; }
    /// Whether anything was typed or picked since the window opened that no save has stored.
    bool HoldsUnsavedTyping() const;

    /// Opens the card payment dialog for an order and amount; true when the payment was approved and recorded.
    /// The money screens provide it; without it the card button only cancels a paid order.
    using CardPaymentDialog = std::function<bool(int companyId, int customerId, int orderId, int amount)>;
    static void SetCardPaymentDialog(CardPaymentDialog dialog);

    /// The company and caller strip blinks while the customer's pay balance is worth pointing out.
    void SetBlinking(bool on);
    bool BlinkLit() const { return m_bBlinkLit; }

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
    void ResetForm();
    void ApplyCompany(int companyId, bool withDefaults);
    void ApplyCompanyDefaults();
    void FillCompanyList();
    void OnCompanyAccepted(int companyId);
    bool SetCompanyFromLine(const QString& lineKey);
    void ShowEditLook(bool editing);

    // Saving
    bool OnBnClickedOk();
    void OnWait();
    void OnInquiry();
    void OnCopy();
    void OnReReceive();
    bool CheckBeforeSave();
    /// Stores a new caller before his first order; a known customer is left as he is. False when that failed.
    bool SaveNewCustomer();
    /// Stores the customer on the form as the order's save does, filling his usual place and directions from the
    /// order where they are empty.
    bool SaveCustomer();
    /// Tells the order's rider by SMS, where the company sends them; nothing that happens here stops the save.
    void SendOrderSms();
    /// The order's id when it was stored; 0 after a refusal or a failure, which leaves the form as it was.
    int SaveOrder(std::optional<OrderState> state = std::nullopt);
    OrderToSave OrderFromForm() const;
    QDateTime ReservationToSend() const;

    // Loading
    void LoadOrderInfo(int orderId, bool asCopy);

    // The customer's history
    void LoadHistory();
    void OnPastOrderPicked(const CObjOrder& order, PastOrderPick what);

    // The customer
    void OnCustomerFound(const CObjCustomer& customer, UsualPlaceSide side, bool fromLookup);
    void OnNewCustomer(int companyId);
    void SetRegion(int code);
    int RegionToSend() const;
    void PasteUsualPlace();

    // Places and the map
    void ShowStartOnMap();
    void OnAddressSearch(int target, const QString& text);
    void OnAddressChosen(int target);
    /// The route's length between a stored order's start and destination, when both have a position.
    void ShowRouteDistance();
    void OnRiderPicked(int riderId, const QString& riderText);
    OrderState StateForDispatch() const;

    // The caller's number and the riders
    void OnDial();
    void OnCallRefusal();
    void OnCustomerSms();
    void OnRiderSms();
    void SmsToCustomer();
    void SmsToRider(const CObjOrder& order);
    void OpenSms(const QString& receiver);
    void OnRegisterBasePoint();
    void ToggleSideWindow(QPushButton& button, Dialog& window, bool show, const std::function<void()>& load);
    void UpdateSideWindows();

    // Money
    void OnFareEdited();
    void OnFeePresets();
    void OnFeePresetPick();
    void OnCover();
    void OnConsign();
    void OnStateChanged();
    void OnCardPay();
    void OnPaymentRenew();
    void CancelCardPayment();
    void ShowCardCaption();
    void ShowBlinkPhase();

    ReceptionWindows& m_slots;
    int m_nSlot = 0;
    int m_nOrderID = 0;
    /// The save under way, which a retry after a lost link sends again under the same id.
    PendingRequest m_saveRequest;
    int m_nCustomerID = 0;
    int m_nCompanyID = 0;
    int m_nRiderID = 0;
    int m_nSourceOrderID = 0;
    int m_nCallListID = 0;
    int m_nUseCount = 0;
    int m_nCancelCount = 0;
    int m_nRegionCode = 0;
    int m_nShownRegion = 0; ///< the region the places' box showed when the window set it
    int m_nShare = 0;
    int m_nCoverFee = 0, m_nCoverRegion = 0; ///< what 카바 put aside
    int m_nPointsPerUse = 0;
    bool m_bCtiCall = false;
    bool m_bCopied = false;
    bool m_bBlinkLit = false;
    /// The rider was dispatched from the map: his id is the one saved, whatever number the rider edit shows.
    bool m_bRiderPicked = false;
    QTimer m_blinkTimer;
    QString m_strLineKey;
    QString m_strCardTID;
    QString m_strCardResult;
    /// What an edited order was loaded with, so that a save sends it back unless the operator changed it.
    std::optional<OrderToEdit> m_loaded;
    /// The fields as the window opened, before the operator's first key.
    QStringList m_openedWith;

    CACEdit m_company;
    TextField m_introduction{{.readOnly = true}};
    TextField m_companyPhone{{.readOnly = true}};

    PlacesSection m_places;
    TextField m_distance{{.readOnly = true}};
    BasePointMap m_map{*this, [this] { return static_cast<int>(StateForDispatch()); }};
    CDlgFindAddress m_findAddress{this};

    CCMemo m_note{3, 1000};
    IntField m_fare;
    IntField m_fee;
    Button m_presetsButton{"▼"};
    QListWidget m_presets;
    QWidget m_cardButtons;
    Button m_cardPay{"카드결제"};
    Button m_paymentRenew{"결제갱신"};
    PaymentSection m_payment;
    ChoiceField m_callOption{{"안함", "먼저전화", "근처에서"}};
    ChoiceField m_gender{{"전체", "남성", "여성"}};
    ChoiceField m_count{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}};
    ChoiceField m_state{{"예약", "접수", "배차", "대기"}};
    TimeField m_reserve;
    TextField m_rider;
    CheckField m_cover{"카바"};
    CheckField m_stick{"스틱차량"};
    CheckField m_consign{"탁송"};

    QPushButton* m_ok = nullptr;
    Button m_wait{"대기(&R)"};
    Button m_reReceive{"재접수"};
    Button m_inquiry{"문 의"};
    Button m_copy{"콜 복사"};
    Button m_close{"닫기(&C)"};
    Button m_dial{"☎"};
    Button m_refuse{"거부"};
    Button m_customerSms{"고객문자"};
    Button m_riderSms{"기사문자"};
    Button m_registerBasePoint{"거점등록"};
    CustomerSection m_customer;
    PastOrdersList m_history;
    OrderStateCommands m_stateCommands;
    PastOrderCommands m_pastOrderCommands{
        m_history,
        m_stateCommands,
        {.toCustomer = [this] { SmsToCustomer(); }, .toRider = [this](const CObjOrder& order) { SmsToRider(order); }},
        *this};
    CDlgRiderInfo2 m_card{this};
    CDlgCuComplants m_cuComplaints{this};
    CDlgRiderComplaints m_riderComplaints{this};
};
