#pragma once

#include "kit/frame/StatusBar.h"

/// The main window's status bar: the company and the user, the company's call money, member companies and SMS, then
/// the orders in each state and their total. The main window writes the texts by pane (`StatusPane`).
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
};
