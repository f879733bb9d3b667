#pragma once

#include "core/model/ObjOrder.h"

#include <QPoint>

#include <functional>

class OrderStateCommands;
class PastOrdersList;
class QWidget;

/// Whether the reception carries out a command of its history rows' menu; the others are left out of the menu.
bool ReceptionRunsPastOrderCommand(int command);

/// The reception's menu on its customer's past orders, and its commands on the order of the row: its states, its
/// copies, its log and the two SMS, which are the reception's own and handed in.
class PastOrderCommands
{
public:
    struct Sms
    {
        std::function<void()> toCustomer;
        std::function<void(const CObjOrder&)> toRider;
    };

    PastOrderCommands(PastOrdersList& history, OrderStateCommands& states, Sms sms, QWidget& owner);

    void OpenMenu(const CObjOrder& order, const QPoint& screenPoint);
    /// The history is read again after a state command, whose answer may have changed its rows.
    void Run(int command, const CObjOrder& order);

private:
    PastOrdersList& m_history;
    OrderStateCommands& m_states;
    Sms m_sms;
    QWidget& m_owner;
};
