#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

/// One rider as the rider management list shows him, and what its commands need of him. Of the resident number the
/// server gives the first six characters only.
struct RiderListRow
{
    int riderId = 0;
    QString name;
    int number = 0;
    QString terminal;
    QString mobile;
    QString telephone; ///< kept, not shown
    bool serverOpen = false;
    bool dailyFeePaid = false;
    bool restricted = false;
    QString dong;
    QString licenceKind;
    QString address;
    QString location;
    QString birthDate;
    QDateTime joinedAt;
    QDateTime leftAt;
    QString licenceNumber;
    QString policyNumber;
    QString memo;
    bool resigned = false;
    bool cashScheme = false;
    bool smsDispatch = false;
    QString virtualAccount;
    bool insured = false;
    int insuranceKind = 0;
    QString insuranceMemo;
    QDateTime insuranceStart;
    QDateTime insuranceEnd;
    int companyId = 0;
    qint64 balance = 0;
    int premium = 0;
    int cover = 0; ///< an index of `g_strYesNo`
    int attackLevel = 0;
    int defenceLevel = 0;
    int payScheme = 0;
    int gender = 1;
    int programFee = 0;
    int callRider = 0;
    int managementFee = 0;
    QString car;
    int safetyInsurance = 0;
    int other1 = 0, other2 = 0, other3 = 0;
    int ownCallsOnly = 0;
    bool insurerRegistered = false;
    bool dataConsent = false;
    QString insuranceInquiry;
    double coin = 0;
    double donations = 0;
    QString recommenderCode;
    int approval = 0;
    QString dailyPolicy;
    QString dailyStart;
    QString dailyMemo;
    QString recommender;
    int bankCode = 0;
    QString account;
    QString accountHolder;
    bool drivingCover = false;
    bool consignCover = false;
};

enum class RiderListState { Working = 0, Locked = 1, Resigned = 2, All = 3 };
enum class RiderSearchField { Number = 0, Name = 1, Mobile = 2 };

struct RiderSearch
{
    /// 0 for every company whose riders the signed-in company manages.
    int companyId = 0;
    RiderListState state = RiderListState::Working;
    RiderSearchField field = RiderSearchField::Number;
    /// As typed; empty lists every rider of the state.
    QString text;
    /// The list's column that the ids come sorted by (`RiderColumn`), -1 for the listing's own order.
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
};

/// Nothing when the call failed (its diagnostics shown).
std::optional<std::vector<RiderListRow>> SearchRiderList(const RiderSearch& search);
/// The ids of the riders that `SearchRiderList` would list, without their rows, in its order or by the sort column.
/// Nothing when the call failed (its diagnostics shown).
std::optional<std::vector<int>> SearchRiderIds(const RiderSearch& search);
/// The rows of these riders, in no order; a rider whom the list may no longer show is left out. Nothing when the call
/// failed: the list asks for rows as it paints, so its diagnostics are shown once the event loop runs again.
std::optional<std::vector<RiderListRow>> LoadRiderListRows(const std::vector<int>& riderIds);
/// The rider's row afresh; nothing when the call failed or the list may not show him.
std::optional<RiderListRow> LoadRiderListRow(int riderId);

/// The registration form's values, as `bp_Rider` takes them.
struct RiderRegistration
{
    int companyId = 0;
    QString name;
    int number = 0;
    QString terminal, mobile, telephone, dong, licenceKind, address, location, identityNumber;
    QDate joinedOn, leftOn;
    QString licenceNumber, insuranceNumber, memo;
    bool resigned = false, cashScheme = false, restricted = false, callDelay = false;
    int premium = 0;
    bool cover = false;
    int grade = -1; ///< -1 without the grade line
    int payScheme = 0;
    int gender = 1;
    int insuranceKind = 0;
    QString companyText;
    int score = 0;
    bool programFee = true, callRider = false, managementFee = false;
    QString car;
};

/// What the registration answered: -1 registered, 0 a duplicate number, -2 a restriction runs, -3 a leaving runs, and
/// any amount above 0 is what the known person owes.
enum class RegistrationAnswer { Registered = -1, Duplicate = 0, RestrictionRuns = -2, LeavingRuns = -3 };

/// Nothing when the call failed (its diagnostics shown).
std::optional<int> RegisterRider(const RiderRegistration& rider);
/// Nothing when the call failed (its diagnostics shown).
std::optional<bool> IsBlackRider(const QString& identityNumber, const QString& terminal);

/// The rider's deposit account: issued from the bank's pool, or given back. Nothing when the call failed.
std::optional<QString> IssueRiderAccount(int companyId, int riderId);
bool WithdrawRiderAccount(int companyId, int riderId);
