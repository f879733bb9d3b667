#pragma once

#include "core/model/Kinds.h"

#include <QDateTime>
#include <QString>

#include <memory>

/// One order. Only queries name the numbered members; screens call the accessors.
struct CObjOrder
{
    int m_nOrderID = 0;
    OrderState m_nState = OrderState::Reserved;
    ShareScope m_nShare = ShareScope::None;
    int m_nPlaceKind = 0; ///< the call option, labelled by `g_strPlaceKind`
    int m_nCompanyID = 0;
    PayKind m_nPayKind = PayKind::Cash;
    int m_nDistance = 0; ///< metres from the rider to the start
    bool m_nPickup = false;
    bool m_nConsign = false;
    QString m_strPhone; ///< without the local area code
    QString m_strSafeNumber;
    QString m_strCardResult;

    int m_nRiderID = 0; ///< 0 for none, and then the rider's other values are empty
    int m_nRiderNumber = 0;
    int m_nRiderCompanyID = 0;
    int m_nRiderDress = 0;
    QString m_strRiderName;
    QString m_strRiderPhone;
    QString m_strRiderPda;

    QDateTime m_dtOrder;
    QDateTime m_dtReserve; ///< the time the customer asked for
    QDateTime m_dtReceive;
    QDateTime m_dtDispatch;
    QDateTime m_dtProgress;
    QDateTime m_dtFinish;

    int m_nColumn5 = 0, m_nColumn8 = 0, m_nColumn9 = 0, m_nColumn10 = 0, m_nColumn17 = 0, m_nColumn18 = 0;
    int m_nColumn20 = 0, m_nColumn32 = 0, m_nColumn33 = 0, m_nColumn39 = 0, m_nColumn40 = 0, m_nColumn41 = 0;
    int m_nColumn45 = 0;
    QString m_strColumn12, m_strColumn13, m_strColumn14, m_strColumn15, m_strColumn16, m_strColumn19, m_strColumn21;
    QString m_strColumn42, m_strColumn43;

    bool operator==(const CObjOrder&) const = default;

    int CallOption() const { return m_nPlaceKind; }
    int CustomerId() const { return m_nColumn5; }
    int Fare() const { return m_nColumn8; }
    int Fee() const { return m_nColumn9; }
    int CustomerCallCount() const { return m_nColumn10; }
    const QString& CustomerName() const { return m_strColumn12; }
    const QString& Start() const { return m_strColumn13; }
    const QString& Destination() const { return m_strColumn14; }
    const QString& Remarks() const { return m_strColumn15; }
    const QString& Receptionist() const { return m_strColumn16; }
    int InGroupId() const { return m_nColumn17; }
    ::CustomerKind CustomerKind() const { return static_cast<::CustomerKind>(m_nColumn18); }
    const QString& CarName() const { return m_strColumn19; }
    int ChargeKind() const { return m_nColumn20; }
    const QString& CancelReason() const { return m_strColumn21; }
    int RegionCode() const { return m_nColumn32; }
    int CallBranchId() const { return m_nColumn33; }
    int StartLatitude() const { return m_nColumn39; }
    int StartLongitude() const { return m_nColumn40; }
    bool RiderPaidWeekly() const { return m_nColumn41 != 0; }
    const QString& DestinationDetail() const { return m_strColumn42; }
    const QString& CardTransactionId() const { return m_strColumn43; }
    int TakenByCompanyId() const { return m_nColumn45; }

    /// Turns a fetched row into the order that operators see: drops the local area code from the phone, and adds the
    /// reservation lead, which the database's time lacks.
    void AdaptToDesk(const QString& localAreaCode, int reservationLeadMinutes);
};

/// A cached order never changes; a reload replaces it. So whoever holds one holds a whole order, if perhaps an old one.
using OrderPtr = std::shared_ptr<const CObjOrder>;
