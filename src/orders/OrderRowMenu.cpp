#include "orders/OrderRowMenu.h"

#include "controls/workspace/Telephone.h"
#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "messaging/DlgSms.h"
#include "orders/DlgLogOrder.h"
#include "platform/Format.h"

namespace {

using namespace OrderMenu;

Menu MainMenu()
{
    std::vector<MenuItem> items = OrderStateMenuItems(DialCustomer, DialRider);
    items.emplace_back(EditInfo, "정보수정");
    return Menu(std::move(items));
}

Menu RiderMenu()
{
    return Menu{{Dial, "전화걸기"},
                {SendSms, "문자 메시지 보내기..."},
                {VoiceMessage, "음성 메시지 보내기"},
                {RiderSms, "기사문자"},
                MenuItem::Separator(),
                {RiderStopDay, "업무중지"},
                {RiderStopCustomer, "고객별기사사용제한"},
                MenuItem::Separator(),
                {RiderDispatch, "기사배차"}};
}

Menu ContactMenu()
{
    return Menu{{Dial, "전화걸기"},
                {SendSms, "문자 메시지 보내기..."},
                {VoiceMessage, "음성 메시지 보내기"},
                {CustomerSms, "고객문자"},
                {RiderSms, "기사문자"}};
}

bool IsUnderWay(const CObjOrder& order)
{
    return order.m_nState == OrderState::Driving || order.m_nState == OrderState::Finished;
}

} // namespace

std::vector<MenuItem> OrderStateMenuItems(CommandId dialCustomer, CommandId dialRider)
{
    return {{Wait, "대기 상태...(Q)"},
            {Reserve, "예약 상태...(W)"},
            {Receive, "접수 상태...(E)"},
            {ForceDispatch, "강제 배차...(R)"},
            {Progress, "진행 상태...(T)"},
            {Finish, "종료 상태...(Y)"},
            {kCancelSubmenu, CancelMenuItems()},
            {Inquiry, "문의 상태...(I)"},
            {ReReceive, "신규 접수...(O)"},
            {Copy, "신규 복사...(P)"},
            {CopyWithFine, "신규복사+벌금...(A)"},
            {History, "오더수정내역...(S)"},
            {RiderCharge, "기사충전...(D)"},
            {dialCustomer, "고객전화 걸기..."},
            {CustomerSms, "고객문자...(F)"},
            {dialRider, "기사전화 걸기..."},
            {RiderSms, "기사문자...(G)"},
            {CallCopy, "콜 복사...(H)"},
            {Share, "공유하기"},
            {RiderStopDay, "기사사용제한"},
            {RiderStopCustomer, "고객별기사사용제한"}};
}

std::vector<MenuItem> CancelMenuItems()
{
    std::vector<MenuItem> items;
    for (int index = 0; index < 9; ++index)
        items.emplace_back(CancelReason + index, QString("사유 %1").arg(index + 1));
    items.emplace_back(CancelTyped, "기타사유");
    items.emplace_back(MoveToOtherCompany, "타사 이동");
    items.emplace_back(OtherCompanyDone, "타사처리(적립)");
    return items;
}

void TrimStateCommands(Menu& menu, const CObjOrder& order, const QDateTime& now, const char* lockedLabel)
{
    if (const auto minutes = LockedMinutes(order, theApp.m_nGroupID, now)) {
        menu.Remove({Reserve, Receive, ForceDispatch, Progress, Finish, Inquiry, ReReceive})
            .RemoveSubmenu(kCancelSubmenu)
            .Relabel(Wait, Format(lockedLabel, *minutes));
    } else if (theApp.HidesCancelMenu()) {
        menu.RemoveSubmenu(kCancelSubmenu);
    } else {
        for (int index = 0; index < static_cast<int>(theApp.m_strCancelReason.size()); ++index) {
            const QString& reason = theApp.m_strCancelReason[index];
            if (reason.isEmpty())
                menu.Remove({CancelReason + index});
            else
                menu.Relabel(CancelReason + index, reason);
        }
    }
}

Menu OrderRowMenuFor(const CObjOrder& order, OrderMenuColumn column, const QDateTime& now)
{
    Menu menu = column == OrderMenuColumn::Rider     ? RiderMenu()
                : column == OrderMenuColumn::Contact ? ContactMenu()
                : column == OrderMenuColumn::Share   ? Menu{{Share, "공유하기"}}
                                                     : MainMenu();
    if (column == OrderMenuColumn::Other) {
        TrimStateCommands(menu, order, now, "%d 분 경과 수정불가능");
        if (!IsCommandEnabled(OrderCommand::RiderCharge, order, DeskRights::OfDesk()))
            menu.Remove({RiderCharge});
    }
    if (!IsUnderWay(order))
        menu.Remove({RiderSms});
    if (!theApp.MayForceDispatch())
        menu.Remove({ForceDispatch});
    return menu;
}

void AddOrderCommands(CommandTarget& target, std::function<OrderPtr()> current, OrderStateCommands& commands,
                      OrderRowActions& actions, std::function<MessageTarget()> messageTarget)
{
    const auto on = [&](CommandId id, std::optional<OrderCommand> rule, std::function<void(const CObjOrder&)> run) {
        target
            .On(id,
                [current, run] {
                    if (const OrderPtr order = current())
                        run(*order);
                })
            .EnabledWhen([current, rule] {
                const OrderPtr order = current();
                return order && (!rule || IsCommandEnabled(*rule, *order, DeskRights::OfDesk()));
            });
    };
    OrderStateCommands* state = &commands;
    on(Wait, OrderCommand::Wait, [state](const CObjOrder& o) { state->Wait(o); });
    on(Reserve, OrderCommand::Reserve, [state](const CObjOrder& o) { state->Reserve(o); });
    on(Receive, OrderCommand::Receive, [state](const CObjOrder& o) { state->Receive(o); });
    on(ForceDispatch, OrderCommand::ForceDispatch, [state](const CObjOrder& o) { state->ForceDispatch(o); });
    on(Progress, OrderCommand::Progress, [state](const CObjOrder& o) { state->Progress(o); });
    on(Finish, OrderCommand::Finish, [state](const CObjOrder& o) { state->Finish(o); });
    for (int index = 0; index <= 9; ++index)
        on(CancelReason + index, std::nullopt, [state, index](const CObjOrder& o) { state->Cancel(o, index); });
    on(OtherCompanyDone, std::nullopt, [state](const CObjOrder& o) { state->OtherCompanyDone(o); });
    on(Inquiry, OrderCommand::Inquiry, [state](const CObjOrder& o) { state->Inquiry(o); });
    on(ReReceive, OrderCommand::ReReceive, [state](const CObjOrder& o) { state->ReReceive(o); });
    on(Copy, std::nullopt, [state](const CObjOrder& o) { state->Copy(o); });
    on(CopyWithFine, OrderCommand::CopyWithFine, [state](const CObjOrder& o) { state->CopyWithFine(o); });
    on(Share, OrderCommand::Share, [state](const CObjOrder& o) { state->Share(o); });
    on(RiderDispatch, std::nullopt, [state](const CObjOrder& o) { state->DispatchToRider(o); });
    on(History, std::nullopt, [](const CObjOrder& o) { CDlgLogOrder(o.m_nOrderID).Run(); });
    on(CallCopy, std::nullopt,
       [](const CObjOrder& o) { Workspace::Current().OpenOrderCopy(o.m_nOrderID, o.CustomerId()); });

    OrderRowActions* row = &actions;
    const auto dial = [&](CommandId id, std::function<MessageTarget()> whom) {
        target
            .On(id,
                [current, row, whom] {
                    if (const OrderPtr order = current())
                        row->Dial(*order, whom());
                })
            .EnabledWhen([] {
                const Telephone& phone = Workspace::Current().Phone();
                return phone.HasSerialPort() || phone.UsesCtiServer();
            });
    };
    dial(Dial, messageTarget);
    dial(DialCustomer, [] { return MessageTarget::Customer; });
    dial(DialRider, [] { return MessageTarget::Rider; });
    // The plain SMS window, answered at the desk's number; it opens even for an order that has left the desk.
    const auto sms = [&](CommandId id, std::function<MessageTarget()> whom) {
        target.On(id, [current, whom] {
            const OrderPtr order = current();
            QString receiver;
            if (order)
                receiver = whom() == MessageTarget::Customer ? order->m_strPhone : order->m_strRiderPhone;
            OpenSms(receiver, theApp.m_strCompanyTel, &Workspace::Current().Window());
        });
    };
    sms(SendSms, messageTarget);
    sms(VoiceMessage, [] { return MessageTarget::Rider; });
    if (actions.CanRestrict()) {
        target
            .On(RiderStopDay,
                [current, row] {
                    if (const OrderPtr order = current())
                        row->RestrictRider(*order, false);
                })
            .EnabledWhen([current] {
                const OrderPtr order = current();
                return order && order->m_nRiderID > 0;
            });
        target.On(RiderStopCustomer, [current, row] {
            if (const OrderPtr order = current())
                row->RestrictRider(*order, true);
        });
    }
    // 타사 이동 never works.
    target.Rules(MoveToOtherCompany).EnabledWhen([] { return false; });
}
