#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

/// What the insurance screen's list is narrowed by.
struct InsuranceFilter
{
    enum class State { Working = 0, Restricted = 1, Left = 2, All = 3 };
    enum class Insured { All = 0, No = 1, Yes = 2 };

    int inGroupId = 0; ///< 0 for every in-group
    State state = State::Working;
    int kind = 0; ///< 0 for every kind, else the kind's position + 1
    Insured insured = Insured::All;
    int riderNumber = 0; ///< 0 for every rider
};

/// Which company insured the rider.
enum class InsurerSide { Own = 0, Other = 1 };

/// A line of the insurance screen's list. The resident number is its first six characters.
struct InsuredRider
{
    int riderId = 0;
    QString inGroupName;
    QString companyName;
    QString name;
    int number = 0;
    bool restricted = false;
    QDateTime joinedAt;
    QString residentNumber;
    QString licence;
    qint64 balance = 0;
    bool insured = false;
    int kind = 0;
    QString policy;
    QString memo;
    QString companyMemo;
    QDateTime start;
    QDateTime end;
    int side = 0;
    int premium = 0;
    bool registered = false;
    bool consent = false;
    QString inquiredAt;
};

/// One rider's insurance record, with his whole resident number.
struct InsuranceRecord
{
    QString companyName;
    QString name;
    int number = 0;
    QString terminal;
    QString mobile;
    QString residentNumber;
    QString licence;
    qint64 balance = 0;
    int insured = 0;
    int side = 0;
    int kind = 0;
    QDateTime start;
    QDateTime end;
    QString policy;
    QString memo;
};

/// What a save writes.
struct InsuranceChange
{
    int insured = 0;
    InsurerSide side = InsurerSide::Own;
    int kind = 0;
    QDate start;
    QDate end;
    QString policy;
    QString memo;
};

/// The record's fields that are corrected at once.
enum class RiderCorrection { Name = 1, ResidentNumber = 2, Licence = 3 };

enum class PremiumResult { Paid = 1, Negative = -1, CreditShort = -2, NoRider = -3 };
struct PremiumPayment
{
    PremiumResult result = PremiumResult::NoRider;
    qint64 balance = 0;
};

/// A premium paid, as the deposit list shows it.
struct PremiumDeposit
{
    qint64 ledgerId = 0;
    QString paidAt;
    QString inGroupName;
    QString companyName;
    QString riderName;
    int riderNumber = 0;
    int amount = 0;
    QString memo;
};

/// What the database holds of a rider's insurance at the insurer.
struct InsurerState
{
    bool registered = false;
    bool consent = false;
    QString inquiredAt;
    QString text;
};

/// Which insurance the insurer's results are of.
enum class InsuranceCover { Driver = 1, Delivery = 2 };

/// An answer of the insurer. Underwriting answers have no period.
struct InsurerAnswer
{
    int riderId = 0;
    int riderNumber = 0;
    QString riderName;
    QString terminal;
    QString requestedOn;
    QString reviewedOn;
    QString startsOn;
    QString endsOn;
    QString result;
};

enum class PasswordCheck { Matches = 1, Wrong = 0, LockedOut = -2, TooShort = -3, Unconfirmed = -4 };

// Each gives nothing when the call failed; the failure has been shown.

/// Whether the signed-in call group has an insurance password.
std::optional<bool> HasInsurancePassword();
std::optional<PasswordCheck> CheckInsurancePassword(const QString& password);
/// For the company's administrator alone; the first password of a group needs no old one. The server checks the old
/// one, then the new one's length, then its confirmation, and shuts the gate to every other session on a change.
std::optional<PasswordCheck> ChangeInsurancePassword(const QString& old, const QString& password,
                                                     const QString& confirmation);

std::optional<std::vector<InsuredRider>> LoadInsuredRiders(const InsuranceFilter& filter);
/// An empty vector for a rider that the database does not know.
std::optional<std::vector<InsuranceRecord>> LoadInsuranceRecord(int riderId);
/// True when saved; false for a rider that is gone.
std::optional<bool> SaveInsuranceRecord(int riderId, const InsuranceChange& change);
std::optional<bool> CorrectRider(int riderId, RiderCorrection field, const QString& value);
std::optional<PremiumPayment> PayPremium(int riderId, int amount, const QString& memo);
/// From the first day up to the day after the last.
std::optional<std::vector<PremiumDeposit>> LoadPremiumDeposits(QDate from, QDate to);

std::optional<std::vector<InsurerState>> LoadInsurerState(int riderId);
std::optional<std::vector<InsurerAnswer>> LoadUnderwriting(InsuranceCover cover);
std::optional<std::vector<InsurerAnswer>> LoadRegistrations(InsuranceCover cover);
/// True when the rider was put forward; false when he is insured or waits for the insurer already.
std::optional<bool> RequestInsurance(int riderId);
