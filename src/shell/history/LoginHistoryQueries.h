#pragma once

#include <QString>

#include <optional>
#include <vector>

/// One sign-in. One that is still open has its sign-in time as its sign-out time.
struct LoginRecord
{
    int loginNo = 0;
    QString userId;
    int adminFlag = 0; ///< 1 for an administrator
    QString pcName;
    QString loginTime;
    QString logoutTime;
    QString usageTime; ///< empty where the query gives none
    QString note;

    bool IsOpen() const { return logoutTime == loginTime; }
};

/// The user's sign-ins of the company that are still open. Nothing when the call failed.
std::optional<std::vector<LoginRecord>> LoadOpenSignIns(int companyId, const QString& userId);
/// The company's sign-ins, with how long each lasted: of one user, or of all for an empty `userId`. Empty after a
/// failure.
std::vector<LoginRecord> LoadSignInHistory(int companyId, const QString& userId);
