#pragma once

#include "kit/frame/StatusBar.h"

#include <array>

/// The main window's status bar: the company and the user, the company's call money, member companies and SMS, then
/// the orders in each state and their total. Screens write to it by pane (`StatusPane`).
class CMainStatusBar : public StatusBar
{
    Q_OBJECT
public:
    enum Pane {
        Company,
        User,
        CallMoney,
        Members,
        Sms,
        Gap,
        Received,
        Driving,
        Waiting,
        Finished,
        Cancelled,
        Reserved,
        Dispatched,
        Inquiries,
        Total
    };

    CMainStatusBar(const QString& companyName, const QString& userId);

    /// One count per order state, 예약 to 문의. The total counts every order.
    void ShowOrderCounts(const std::array<int, 10>& counts);
    void ShowCompanyMoney(int callMoney, int memberCount);
    void ShowSmsCount(int count);
};
