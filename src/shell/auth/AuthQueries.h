#pragma once

#include <QString>

#include <optional>
#include <vector>

/// An entry that ties a user to a PC.
struct AuthEntry
{
    int id = 0;
    int companyId = 0;
    QString userId;
    bool isAdmin = false;
    QString pcName;
    QString pcSerial;
    int state = 0; ///< `kAuthorised`, or anything else for not authorised
    QString requestedAt;
    QString memo;

    static constexpr int kAuthorised = 1;
    bool IsAuthorised() const { return state == kAuthorised; }
};

enum class AuthView { All, Authorised, Unauthorised };

/// Those that the signed-in administrator manages, as the database orders them. Empty after a failure.
std::vector<AuthEntry> LoadAuthEntries(int companyId, int centreId, AuthView view);
/// True when the entry changed.
bool SetAuthorised(int entryId, bool authorised);
bool SaveAuthMemo(int entryId, const QString& memo);
bool SaveInGroupMasterPhone(int inGroupId, const QString& phone);

/// What the two requests of this PC's authorisation answer.
enum class AuthAnswer {
    Done = 0,
    Duplicate = 1,
    NoRequest = 2,
    UnknownUser = 3,
    WrongNumber = 4,
    CannotNotify = 5,
    Locked = 6, ///< after too many wrong passwords
};

/// Asks for a number for this PC, to be sent to the administrator. Nothing when the call failed.
std::optional<int> RequestAuthNumber(const QString& userId, const QString& password, const QString& phone);
/// Authorises this PC with the number the administrator passed on. Nothing when the call failed.
std::optional<int> ConfirmAuthNumber(const QString& userId, const QString& password, const QString& number);
