#pragma once

#include <QString>

#include <optional>

/// Five wrong passwords within ten minutes lock a login for ten minutes.
inline const QString kLockedText =
    "비밀번호를 5회 잘못 입력하여 10분 동안 로그인할 수 없습니다. 잠시 후 다시 시도하십시오.";

/// What the database answers to an identifier and a password typed at this PC.
enum class SignInAnswer { SignedIn, UnknownUser, UnauthorisedPc, Locked, Unexpected };

/// Above 0 is the user's number; 0, -1 and -2 are the refusals.
SignInAnswer AnswerOf(int returnValue);

struct SignInResult
{
    int answer = 0;       ///< see `AnswerOf`
    QString sessionToken; ///< binds the desk's connections; empty unless signed in
};

/// The answer; nothing, after the boxes, when the call failed.
std::optional<SignInResult> CheckSignIn(const QString& userId, const QString& password);

/// Binds every connection of the desk, those open and those to come, to the signed-in session. False, after a box,
/// when it could not.
bool BindDesk(const QString& sessionToken);

/// A sign-in record's kind.
enum class SignInKind { Administrator = 1, Staff = 2 };

/// The number of the new sign-in record; 0, after the boxes, when none was written.
unsigned RecordLogin(const QString& userId, int companyId, SignInKind kind, const QString& diskSerial,
                     const QString& pcName);

/// Closes the record. False, after the boxes, when the call failed.
bool CloseSignInRecord(unsigned sessionNo);
