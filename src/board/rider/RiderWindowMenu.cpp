/*
 * Supplies the right-click menu of the rider window's order lists, the handlers behind its items,
 * and the window's place on the screen. RiderWindowMenuFor decides which items an order gets;
 * AddRiderWindowCommands decides what they do and when they are enabled. The handlers ask for the
 * current order each time, so they are bound once and serve whichever order the menu is open for.
 */
#include "board/rider/RiderWindowMenu.h"

#include "controls/workspace/Telephone.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "core/document/DriverDoc.h"
#include "messaging/DlgSms.h"
#include "orders/OrderRowActions.h"
#include "orders/OrderRowMenu.h"

namespace {

using namespace OrderMenu;

const QString kChanged = "상태가 이미 변경 되었습니다.\n 확인하고 다시 시도해 주세요";

Menu WindowMenu()
{
    // Each dial item names whom it dials, as on the board's main menu.
    return Menu(OrderStateMenuItems(DialCustomer, DialRider));
}

bool IsIn(OrderState state, std::initializer_list<OrderState> states)
{
    return std::find(states.begin(), states.end(), state) != states.end();
}

} // namespace

std::optional<Menu> RiderWindowMenuFor(const CObjOrder& order, const QDateTime& now)
{
    // Such an order gets no menu at all, which the caller must tell apart from a menu with items
    // removed.
    if (theApp.Doc().IsUnknownTelGroup(order.m_nCompanyID) || order.m_nState > OrderState::Waiting)
        return std::nullopt;
    Menu menu = WindowMenu();
    TrimStateCommands(menu, order, now, "%d분 경과 수정불가능");
    if (!theApp.MayForceDispatch())
        menu.Remove({ForceDispatch});
    // Finish goes for every order; AddRiderWindowCommands binds no handler for it either.
    menu.Remove({Finish});
    return menu;
}

void AddRiderWindowCommands(CommandTarget& target, std::function<OrderPtr()> current, OrderStateCommands& commands,
                            std::function<void()> done)
{
    using Answer = OrderStateCommands::Answer;
    // Binds one command that acts on an order. The inner lambdas copy their functions because they
    // outlive this call. Without a current order the item is disabled and does nothing; an empty
    // rule enables it for any state. done runs only when the action gives an answer, so a nullopt
    // causes no reload.
    const auto on = [&](CommandId id, std::function<bool(OrderState)> rule,
                        std::function<Answer(const CObjOrder&)> run) {
        target
            .On(id,
                [current, run, done] {
                    if (const OrderPtr order = current(); order && run(*order))
                        done();
                })
            .EnabledWhen([current, rule] {
                const OrderPtr order = current();
                return order && (!rule || rule(order->m_nState));
            });
    };
    using S = OrderState;
    // The handlers keep this pointer, so commands must live as long as target can still run them.
    OrderStateCommands* state = &commands;
    // The state is checked on running, not by an enabling rule: the item stays enabled, and any
    // state but Received brings the warning and no reload.
    on(Wait, {}, [state](const CObjOrder& o) -> Answer {
        // Here only a waiting order goes back to 대기; a started one is never asked about.
        if (o.m_nState != S::Received) {
            Warn(kChanged);
            return std::nullopt;
        }
        return state->Wait(o);
    });
    on(
        Reserve,
        [](S s) {
            return IsIn(s, {S::Received, S::Waiting});
        },
        [state](const CObjOrder& o) { return state->Reserve(o); });
    // Depends on the user as well as the order: an organisation level of 2 or more keeps it
    // disabled even for a waiting order.
    on(
        Receive, [](S s) { return s == S::Waiting && static_cast<int>(theApp.m_nOrgLevel) < 2; },
        [state](const CObjOrder& o) { return state->Receive(o); });
    on(
        ForceDispatch, [](S s) { return s != S::Dispatched; },
        [state](const CObjOrder& o) { return state->ForceDispatch(o); });
    on(
        Progress,
        [](S s) {
            return IsIn(s, {S::Dispatched, S::Cancelled});
        },
        [state](const CObjOrder& o) { return state->Progress(o); });
    // The ten reasons take consecutive command ids from CancelReason, so CancelReason + 3 cancels
    // with reason 3. No other command may use an id in that range.
    for (int index = 0; index <= 9; ++index)
        on(CancelReason + index, {}, [state, index](const CObjOrder& o) { return state->Cancel(o, index); });
    on(OtherCompanyDone, {}, [state](const CObjOrder& o) { return state->OtherCompanyDone(o); });
    on(Copy, {}, [state](const CObjOrder& o) -> Answer {
        if (!state->Copy(o))
            return std::nullopt;
        // The 1 only marks success, so that done runs and the copy can appear in the lists.
        return 1;
    });
    on(
        CopyWithFine,
        [](S s) {
            return IsIn(s, {S::Dispatched, S::Driving, S::Finished});
        },
        [state](const CObjOrder& o) { return state->CopyWithFine(o); });
    // Sending a message skips done, as it leads to no reload, and has no rule by state.
    const auto sms = [&](CommandId id, std::function<void(const CObjOrder&)> send) {
        target.On(id, [current, send] {
            if (const OrderPtr order = current())
                send(*order);
        });
    };
    sms(CustomerSms, SendCustomerSms);
    sms(RiderSms, [](const CObjOrder& o) {
        const auto company = theApp.Doc().FindCompany(o.m_nCompanyID);
        // The sender's number is that of the order's company, or the application's own company
        // number when that company isn't found.
        OpenSms(o.m_strRiderPhone, company ? company->Phone() : theApp.m_strCompanyTel, &Workspace::Current().Window());
    });
    const auto dial = [&](CommandId id, MessageTarget whom) {
        target
            .On(id,
                [current, whom] {
                    if (const OrderPtr order = current())
                        OrderRowActions().Dial(*order, whom);
                })
            .EnabledWhen([] {
                // Asked anew at each check, so dialling follows the telephone connection of the
                // moment; either kind of connection is enough.
                const Telephone& phone = Workspace::Current().Phone();
                return phone.HasSerialPort() || phone.UsesCtiServer();
            });
    };
    dial(DialCustomer, MessageTarget::Customer);
    dial(DialRider, MessageTarget::Rider);
    // The rider's window never moves an order to another company.
    target.Rules(MoveToOtherCompany).EnabledWhen([] { return false; });
}

QPoint RiderWindowPosition(int slot, QSize screen, int windowWidth)
{
    // Cascades the windows: each slot moves 20 to the right, while the height starts again every
    // fourth slot. On a 1920 by 1080 screen with a width of 800, slot 0 lands at (540, 250), slot
    // 4 at (620, 250) and slot 5 at (640, 280).
    return {screen.width() / 2 + 20 * slot - windowWidth / 2 - 20, screen.height() / 4 + 30 * (slot % 4) - 20};
}
