#pragma once

#include <QString>

#include <optional>
#include <vector>

/// An order of another company that one of our riders drives, as the list shows it. Times are "YYYY-MM-DD HH:MM".
struct ReceivedOrder
{
    QString number;
    QString stateName;
    QString companyName;
    QString riderName;
    int fare = 0;
    int fee = 0;
    QString start;
    QString destination;
    QString remarks;
    QString receptionist;
    QString orderTime;
    QString receiveTime;
    QString dispatchTime;
    QString progressTime;
    QString endTime;
    QString regionName;
    int state = 0;
    QString riderNumber;
    QString riderPhone;
    QString riderPda;
    int riderId = 0;
};

/// Today's orders that other companies received for the company's riders. Nothing when the call failed.
std::optional<std::vector<ReceivedOrder>> LoadReceivedOrders(int centreId, int companyId);
