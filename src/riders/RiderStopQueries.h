#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

/// A rider that the lookup found.
struct FoundRider
{
    int riderId = 0;
    int number = 0;
    QString companyName;
    QString name;
};

/// A restriction in force, by days or towards a customer.
struct RiderStop
{
    int stopId = 0;
    int registrarId = 0;
    int riderCompanyId = 0;
    QString rider; ///< name with number
    int orderId = 0;
    QString reason;
    QDateTime registeredAt;
    int days = 0;
    QString customerName;
    QString customerPhone;
    int customerKind = 0;
};

/// Which restrictions the bad-rider list shows.
enum class StopOwner { OwnCentre = 0, OtherCentres = 1 };

/// Riders of the signed-in company's call group by number (when `text` reads as one) or by a part of the name.
std::optional<std::vector<FoundRider>> FindRiders(const QString& text);

/// 1 when the rider is restricted already; nothing when the call failed. With a customer he is restricted towards
/// that customer alone, with no day count.
std::optional<int> RegisterRiderStop(int riderId, int orderId, int days, const QString& reason,
                                     std::optional<int> customerId = std::nullopt);

std::optional<std::vector<RiderStop>> LoadRiderStopsByDays(int centreId, StopOwner owner);
std::optional<std::vector<RiderStop>> LoadRiderStopsByCustomer(int centreId, StopOwner owner);
bool ReleaseRiderStop(int stopId);
