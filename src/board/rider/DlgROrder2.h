#pragma once

#include "board/rider/RiderOrdersQueries.h"
#include "controls/workspace/Workspace.h"
#include "core/model/ObjOrder.h"
#include "kit/commands/Commands.h"
#include "kit/forms/Dialog.h"
#include "kit/forms/Popup.h"
#include "kit/lists/ReportList.h"
#include "orders/OrderStateCommands.h"

#include <functional>
#include <optional>

/// What the opener of a rider's window gives it.
struct RiderWindowOpening
{
    /// Of the frame's ten.
    int slot = 0;
    int riderId = 0;
    /// The number that called, for a reception opened from the window.
    QString phone;
    /// 0 from the board, -1 from the riders pane, else the incoming call's line.
    int callRef = 0;
    /// Negative for the signed-in company.
    int companyId = -1;
    int callId = 0;
};

/// What a rider's window asks of the one that opened it; each is required.
struct RiderWindowCalls
{
    /// 접수 in a window opened from the board or the riders pane: a reception for the number.
    std::function<void(const QString& phone, int companyId)> openOrderForPhone;
    /// 접수 in a window that a call opened: the call again, as a reception.
    std::function<void(const IncomingCall& call)> onIncomingCall;
    /// A double-clicked order, for editing.
    std::function<void(int orderId, int customerId, int companyId)> openOrderEdit;
    /// After a charge: the side panes show the rider's new balance.
    std::function<void()> refreshSidePanes;
};

/// A charge that the operator entered for the rider.
struct RiderDeposit
{
    DepositKind kind = DepositKind::Cash;
    int amount = 0;
    QString memo;
};

/// "기사 접수 내역": one rider's header, his orders, the orders of one customer and his cash statement. It loads when
/// it opens and after every action taken in it, never from the change log; its orders are its own copies.
class CDlgROrder2 : public Dialog
{
    Q_OBJECT
public:
    CDlgROrder2(const RiderWindowOpening& opening, RiderWindowCalls calls, QWidget* parent = nullptr);
    ~CDlgROrder2() override;

    /// Shows the window at its slot's place and loads the rider.
    void Open();
    int Slot() const { return m_nSlot; }
    int RiderId() const { return m_nRiderId; }
    /// The rider's name as the header shows it, once loaded.
    QString RiderName() const { return m_name.Value(); }

    void LoadRiderSummary();
    /// The rider's orders, then his cash statement.
    void LoadRiderOrders();
    void LoadRiderCallList(int customerId);
    void LoadCashStatement();
    /// List 2 for the customer of the newest order, as the frame does after a rider's call.
    void LoadCallListOfFirstOrder();

    /// Asks for the amount of a charge; the deposit pop-up unless a test puts another in its place.
    void SetDepositInput(std::function<std::optional<RiderDeposit>(int riderId)> ask);
    /// Books a charge that the operator entered and shows the new balance.
    bool ChargeRider(const RiderDeposit& deposit);

protected:
    bool OnCancel() override;

private:
    void OnSearchRider();
    void OnAutoRider(int riderId);
    void OnOtherGroup();
    void OnNewOrder();
    void OnChargeRider();
    void OnOrderClick(const ReportHit& hit);
    void OpenOrder(const ReportHit& hit);
    void OnRightClick(const ReportHit& hit, bool customerList);
    void SendSms(const CObjOrder& order, const QString& receiver);
    void ReloadAfterAction();
    void ShowSummary(const RiderSummary& summary);
    void ClearRider();
    int ReceptionCompanyId() const;

    int m_nSlot;
    int m_nRiderId;
    int m_nCallRef;
    int m_nCompanyId;
    int m_nCallId;
    QString m_strCallPhone;
    RiderWindowCalls m_calls;

    IntField m_riderNo;
    TextField m_company{{.readOnly = true}};
    TextField m_name{{.readOnly = true}};
    TextField m_phone{{.readOnly = true}};
    TextField m_pda{{.readOnly = true}};
    TextField m_balance{{.readOnly = true}};
    CheckField m_otherGroup{"타그룹"};
    QPushButton* m_chargeButton = nullptr;
    ReportList m_lstOrders;
    ReportList m_lstCallList;
    ReportList m_lstCash;

    Popup m_popRider{this};
    ReportList m_lstRiders;

    OrderPtr m_menuOrder;
    CommandTarget m_commands;
    CommandRouter m_router{{&m_commands}};
    OrderStateCommands m_stateCommands;
    std::function<std::optional<RiderDeposit>(int)> m_askDeposit;
};
