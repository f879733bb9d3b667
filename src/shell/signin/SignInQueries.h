#pragma once

#include <QString>

#include <optional>

/// What the database answers to an identifier and a password typed at this PC.
enum class SignInAnswer { SignedIn, UnknownUser, UnauthorisedPc, Unexpected };

/// Above 0 is the user's number; 0 and -1 are the two refusals.
SignInAnswer AnswerOf(int returnValue);

/// The return value; nothing, after the boxes, when the call failed.
std::optional<int> CheckSignIn(const QString& userId, const QString& password);

/// A sign-in record's kind.
enum class SignInKind { Administrator = 1, Staff = 2 };

/// The number of the new sign-in record; 0, after the boxes, when none was written.
unsigned RecordLogin(const QString& userId, int companyId, SignInKind kind, const QString& diskSerial,
                     const QString& pcName);

/// Closes the record. False, after the boxes, when the call failed.
bool CloseSignInRecord(unsigned sessionNo);
