#pragma once

#include "kit/forms/Dialog.h"
#include "riders/AutoRider.h"

/// What the operator chose: the caller registers it.
struct RiderStopChoice
{
    int riderId = 0;
    int days = 0; ///< 0 towards a customer
    QString reason;
    bool towardsCustomer = false;
};

/// The rider and the reason of a restriction, shared by the two restriction dialogs. It runs no restriction itself.
class RiderStopDialog : public Dialog
{
    Q_OBJECT
public:
    /// Presets the rider of an order, shown as "number-name".
    void SetRider(int riderId, const QString& text);
    int RiderId() const { return m_riderId; }
    QString Reason() const { return m_reason.Value(); }

protected:
    explicit RiderStopDialog(const QString& title, QWidget* parent);
    /// The search line, the rider and the reason, in that order.
    LayoutItem RiderFields();
    bool OnOK() override;

    TextField m_search;
    TextField m_rider{{.readOnly = true}};
    MemoField m_reason{4, 1000};

private:
    void Search();
    void TakePick(int index, int riderId);

    CAutoRider m_lookup{*this};
    int m_riderId = 0;
};

/// A restriction for some days.
class CDlgRiderStop : public RiderStopDialog
{
    Q_OBJECT
public:
    explicit CDlgRiderStop(QWidget* parent = nullptr);

    int Days() const { return m_days.Value(); }
    /// Runs it; nothing when it was cancelled.
    std::optional<RiderStopChoice> Ask();

private:
    IntField m_days{1, 1, 3650};
};

/// A restriction towards one customer, until it is released.
class CDlgRiderStopCU : public RiderStopDialog
{
    Q_OBJECT
public:
    explicit CDlgRiderStopCU(QWidget* parent = nullptr);

    void SetCustomer(int customerId, const QString& name, const QString& phone);
    int CustomerId() const { return m_customerId; }
    std::optional<RiderStopChoice> Ask();

private:
    TextField m_customerName{{.readOnly = true}};
    TextField m_customerPhone{{.readOnly = true}};
    int m_customerId = 0;
};

/// What the caller knows of the rider and the customer when it asks for a restriction.
struct RiderStopPreset
{
    int riderId = 0;   ///< 0 when no rider is chosen yet
    QString riderText; ///< "number-name"
    bool forCustomer = false;
    int customerId = 0;
    QString customerName;
    QString customerPhone;
};

/// Opens the dialog of the preset's kind over the active window; nothing when it was cancelled.
std::optional<RiderStopChoice> AskRiderStop(const RiderStopPreset& preset);

/// Registers what the dialog returned, and says how it went: "이미 사용제한된 기사입니다." or "등록되었습니다.".
/// True when it was registered. A choice towards a customer is never registered as one by days, not even when the
/// customer is unknown: the database refuses it then.
bool RegisterRestriction(const RiderStopChoice& choice, int orderId, int customerId = 0);
