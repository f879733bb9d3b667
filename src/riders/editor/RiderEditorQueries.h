#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

/// Who recommended a rider: a rider or a company, whose ids overlap, so the kind goes with the id.
enum class RecommenderKind { Centre, HeadOffice, District, Branch, Rider };

/// A rider's profile as the editor shows and saves it. Of the resident number the desk holds only what it shows.
struct RiderProfile
{
    int riderId = 0;
    int companyId = 0;
    QString name;
    int number = 0;
    QString terminal;
    QString mobile;
    QString homePhone; ///< kept as loaded
    QString licenceKind;
    QString address;
    QString dong;          ///< kept as loaded
    QString identityShown; ///< the first 6 characters
    bool hasIdentity = false;
    QDateTime joinedAt;
    QDateTime leftAt;
    QString licenceNumber;
    QString insuranceNumber;
    QString memo;
    int resigned = 0;
    int cashScheme = 0;
    int restricted = 0;
    int callDelay = 0;
    int premium = 0;
    int pickupRider = 0;
    int paymentScheme = 0;
    int gender = 1;
    int insuranceKind = 0;
    QString companyText; ///< kept as loaded
    int programmeFee = 1;
    int callRider = 0;
    int managementFee = 0;
    QString car;
    std::array<int, 3> others{};
    int ownCompanyCalls = 0;
    int attackLevel = 0;
    int attackExperience = 0;
    int defenceLevel = 0;
    int defenceExperience = 0;
    QString licencePhoto;
    QString insurancePhoto;
    QString carPhoto;
    QString registrationPhoto;
    QString ownPhoto;
    int recommenderId = 0;
    RecommenderKind recommenderKind = RecommenderKind::Rider;
    QString recommenderCode;
    QString recommenderName;
    int approval = 0;
    QString rejectedDocuments;
    int insuranceType = 0;
    QDateTime insuranceStart;
    QDateTime insuranceExpiry;
    QString dailyInsurance;
    QString dailyInsuranceMemo;
    QString dailyInsuranceStart; ///< "yyyy-MM-dd" or empty
    int bankCode = 0;
    QString account;
    QString accountHolder;
    int consignmentRider = 0;
    int noStickShift = 0;
    int consignmentType = 0;
    QString consignmentInsurance;
    QString consignmentStart;  ///< "MMdd" or empty
    QString consignmentExpiry; ///< "MMdd" or empty
};

struct InventoryItem
{
    QString name;
    int purpose = 0; ///< 0 attack, else defence
    int level = 0;
    QString expiresOn;
    int worn = 0;
};

struct ProfileLoad
{
    bool failed = false;
    std::optional<RiderProfile> profile; ///< nothing when no such rider
};
ProfileLoad LoadRiderProfile(int riderId);
/// Nothing when the call failed.
std::optional<std::vector<InventoryItem>> LoadRiderInventory(int riderId);

enum RiderSaveAnswer { kDuplicateRider = 0, kRiderGone = -1, kDroveToday = -2 };
/// The rider's id, or one of the answers above; nothing when the call failed. An empty `identityNumber` leaves the
/// stored one as it is.
std::optional<int> SaveRiderProfile(const RiderProfile& profile, const QString& identityNumber);

struct Recommender
{
    int id = 0;
    int companyId = 0;
    QString name;
    QString phone;
    int kind = 0;
};
enum class RecommenderTarget { Riders, Companies };
enum class RecommenderSearch { ByName, ByPhone };
std::optional<std::vector<Recommender>> FindRecommenders(RecommenderTarget target, RecommenderSearch by,
                                                         const QString& text);
