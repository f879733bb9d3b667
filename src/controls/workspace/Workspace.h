#pragma once

#include <QString>

class CommandRouter;
class CPanePropertyGrid;
class DockingPanes;
class QWidget;
class Telephone;

/// The docking panes' numbers.
namespace Pane {

inline constexpr int CallList = 61448;
inline constexpr int Details = 61449;
inline constexpr int Riders = 61450;
inline constexpr int Fares = 61451;
inline constexpr int PhoneBook = 61452;
inline constexpr int Notices = 61453;
inline constexpr int Organisation = 61454;
inline constexpr int AllCalls = 681;

} // namespace Pane

/// The status panes that screens write to.
enum class StatusPane { Company = 0, RowCount = 6 };

/// A caller, and how the call reached this desk.
struct IncomingCall
{
    static constexpr int kNoLine = -1;
    static constexpr int kOwnCompany = -1;

    /// A number, perhaps followed by "#" and a customer id; empty for a reception without a caller.
    QString caller;
    int line = kNoLine;
    /// Counts only without a line, since a line names its own company.
    int companyId = kOwnCompany;
    /// A rider's number then opens a reception like any other.
    bool noRiderCheck = false;
    int callListId = 0;

    bool operator==(const IncomingCall&) const = default;
};

/// The main window as screens see it. There is one at a time.
class Workspace
{
public:
    static Workspace& Current();

    Workspace();
    virtual ~Workspace();
    Q_DISABLE_COPY_MOVE(Workspace)

    // Nothing opens while all ten windows of the kind are in use.

    virtual void OnIncomingCall(const IncomingCall& call) = 0;
    virtual void OpenOrderForPhone(const QString& caller, int companyId) = 0;
    virtual void OpenOrderForCustomer(const IncomingCall& call, int customerId) = 0;
    virtual void OpenOrderEdit(int orderId, int customerId, int companyId) = 0;
    /// A reception for a new order, filled from that one.
    virtual void OpenOrderCopy(int orderId, int customerId) = 0;
    virtual void OpenRiderOrders(int riderId, const IncomingCall& call) = 0;
    /// A reception saved for a call of the call list: the list shows whom it was for.
    virtual void OnCallNamed(int callId, const QString& name) = 0;
    /// A postal code picked for the record in the property grid: the frame writes it, and its address, into the
    /// record's address lines.
    virtual void OnAutoPost(const QString& postCode, const QString& address) = 0;

    virtual QWidget& Window() = 0;
    virtual Telephone& Phone() = 0;
    /// Leads to the active view, then the frame, then the application.
    virtual CommandRouter& Router() = 0;
    virtual DockingPanes& Panes() = 0;
    virtual CPanePropertyGrid& PropertyGridPane() = 0;

    virtual void SetStatusText(StatusPane pane, const QString& text) = 0;
    /// "총건수: %d"
    void ShowRowCount(int rows);

    virtual void RefreshCompanyMoney() = 0;
    /// The same at the operator's asking: the money panes light up, whether their figures changed or not.
    virtual void InquireCompanyMoney() = 0;
    /// Reloads the document's orders and keeps the change-log position. The caller rebuilds its rows.
    virtual void ReloadOrders() = 0;
    /// Refills the riders pane, the fare list and the phone book.
    virtual void RefreshSidePanes() = 0;
};
