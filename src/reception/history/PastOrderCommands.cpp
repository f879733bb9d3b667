/*
 * Builds the menu for a row of the customer's history and carries out the command chosen in it.
 * OpenMenu takes the items that suit the order, the list's mode and the user's rights, drops those
 * the reception does not run, and hands the chosen number to Run. The command numbers here and in
 * PastOrderMenuItems must agree.
 */
#include "reception/history/PastOrderCommands.h"

#include "controls/workspace/Workspace.h"
#include "core/App.h"
#include "orders/DlgCancelState.h"
#include "orders/DlgLogOrder.h"
#include "orders/OrderRowActions.h"
#include "orders/OrderStateCommands.h"
#include "platform/Clock.h"
#include "reception/history/PastOrdersList.h"

bool ReceptionRunsPastOrderCommand(int command)
{
    // Numbers 170 to 178 are the listed cancel reasons and 179 the typed one: 175 passes through
    // the default branch, 180 does not.
    constexpr int kCancelReasons = 170, kTypedReason = 179;
    switch (command) {
    case 162: // 접수 상태
    case 163: // 강제 배차
    case 164: // 진행 상태
    case 184: // 대기 상태
    case kTypedReason:
    case 256:   // 신규 복사
    case 32965: // 콜 복사
    case 32853: // 타사처리
    case 32880: // 오더수정내역
    case 32955: // 고객문자
    case 32956: // 기사문자
        return true;
    default: return command >= kCancelReasons && command < kTypedReason;
    }
}

PastOrderCommands::PastOrderCommands(PastOrdersList& history, OrderStateCommands& states, Sms sms, QWidget& owner)
    : m_history(history), m_states(states), m_sms(std::move(sms)), m_owner(owner)
{
}

void PastOrderCommands::OpenMenu(const CObjOrder& order, const QPoint& screenPoint)
{
    std::vector<PastOrderMenuItem> items =
        PastOrderMenuItems(order, m_history.Mode(),
                           {theApp.CompanyMayTakeOrders(), theApp.CompanyMayForceDispatch(), theApp.MayForceDispatch(),
                            theApp.m_strCancelReason, Clock::Now()});
    std::erase_if(items, [](const PastOrderMenuItem& item) { return !ReceptionRunsPastOrderCommand(item.command); });
    // 0 stands for an empty menu or one closed without a choice, and then nothing runs.
    if (const int command = ChoosePastOrderCommand(items, screenPoint, &m_owner))
        Run(command, order);
}

void PastOrderCommands::Run(int command, const CObjOrder& order)
{
    // Cases that end in break reach the reload at the bottom; those that return leave the list as
    // it is.
    switch (command) {
    case 162: m_states.Receive(order); break;
    case 163: m_states.ForceDispatch(order); break;
    case 164: m_states.Progress(order); break;
    case 184: m_states.Wait(order); break;
    case 179: m_states.Cancel(order, CDlgCancelState::kTypedReason); break;
    case 256: m_states.Copy(order); break;
    case 32965: Workspace::Current().OpenOrderCopy(order.m_nOrderID, order.CustomerId()); return;
    case 32853: m_states.OtherCompanyDone(order); break;
    case 32955: m_sms.toCustomer(); return;
    case 32956:
        // Several selected rows get one SMS to all their riders, as on the board.
        if (const auto selected = m_history.SelectedOrders(); selected.size() > 1)
            OrderRowActions(DeskRowActions()).RiderSms(selected);
        else
            m_sms.toRider(order);
        return;
    case 32880: {
        CDlgLogOrder log(order.m_nOrderID, &m_owner);
        log.Run();
        return;
    }
    default:
        // The offset from 170 is the reason's index, so 172 cancels with reason 2.
        if (command >= 170 && command < 179)
            m_states.Cancel(order, command - 170);
        break;
    }
    m_history.Reload();
}
