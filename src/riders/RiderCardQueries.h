#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

/// What the reception's rider card reads of a rider's profile, and writes back.
struct RiderCard
{
    int riderId = 0;
    QString name;
    int number = 0;
    QString terminal;
    QString mobile;
    bool callDelay = false;
    bool restricted = false;
    QString keptA;
    QString address;
    QString keptB;
    QString identityShown;     ///< the resident number's first six characters, all that reaches the desk
    QString newIdentityNumber; ///< 13 digits to store in place of the stored one; empty leaves it
    QDateTime joinedAt;
    QDateTime leftAt;
    QString licenceNumber;
    QString insuranceNumber;
    QString memo;
    bool resigned = false;
    bool cashScheme = false;
    int insuranceKind = 0;
    int companyId = 0;
    qint64 balance = 0;
    int premium = 0;
    int pickupRider = 0;
    int paymentScheme = 0;
    int gender = 1;
    QString extraText; ///< kept text C of the profile
    int programmeFee = 1;
    int callRider = 0;
    int managementFee = 0;
    QString car;
    std::array<int, 3> others{};
    int ownCompanyCalls = 0;
    int grade = 0;
};

/// Nothing when the call failed or found no rider.
std::optional<RiderCard> LoadRiderCard(int riderId);
/// The rider's id; 0 when another rider of the company has the number; nothing when the call failed or refused
/// otherwise.
std::optional<int> SaveRiderCard(const RiderCard& card);
