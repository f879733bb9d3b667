#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

/// One order of a centre settlement, as the server gives it: the customer's phone, name and the remarks are empty
/// for an order of a company outside the caller's reach.
struct CentreOrder
{
    int orderId = 0;
    int state = 0;
    QString stateText;
    QString placeText; ///< where the customer called from: 출발, 도착 or nothing
    int chargeKind = 0;
    int riderId = 0; ///< 0 without a rider
    QString riderCompany;
    QString riderName;
    int riderNumber = 0;
    QString riderPhone;
    int companyId = 0;
    int customerKind = 0;
    QString company; ///< the receiving company
    qint64 fare = 0;
    qint64 deposit = 0; ///< the commission, as the board shows it under 입금
    qint64 useCount = 0;
    QString phone;
    QString customerName;
    QString start;
    QString destination;
    QString remarks;
    QString receptionist;
    int cancelled = 0;
    QString callKind;   ///< 개인, 업소 or 법인
    QString receivedAt; ///< yyyy-MM-dd HH:mm:ss
    QString reservedClock, receivedClock, dispatchedClock, drivingClock, finishedClock;
};

/// The orders of every company within the centre's reach, and those that their riders drove, of the business days
/// from `first` to `last`; nothing when the call failed.
std::optional<std::vector<CentreOrder>> LoadCentreOrders(int centreId, QDate first, QDate last);
/// The same for one company.
std::optional<std::vector<CentreOrder>> LoadCompanyOrders(int companyId, QDate first, QDate last);
