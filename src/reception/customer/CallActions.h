#pragma once

#include "core/model/ObjOrder.h"

#include <QString>

#include <optional>

// The reception's dial, refusal and SMS buttons: the records they send to the CTI server and the checks of their
// numbers. The CTI link and the SMS windows are the telephony and messaging screens'.

/// "#DIAL|extension|prefixnumber$", the number without dashes. Nothing for a number that could end the record or
/// open another: one holding "|" or "$".
std::optional<QString> DialRecord(const QString& extension, const QString& dialPrefix, const QString& number);
/// "#EJECTINS|number$"; nothing for such a number.
std::optional<QString> RefusalRecord(const QString& number);

/// A number for a single SMS: it begins with "01" and has at least 10 characters.
bool IsSmsNumber(const QString& number);
/// A bulk message goes also only to numbers of at most 13 characters.
bool IsBulkSmsNumber(const QString& number);
/// The rider's number to write to about an order: his phone, else his terminal's.
QString RiderSmsNumber(const CObjOrder& order);
/// Whether the coins pay for that many messages.
bool CoinsCover(int messages, double pricePerMessage, qint64 balance);

enum class RefusalOutcome { Registered, AlreadyRegistered, Failed };
/// Refuses the number's calls for the company, recording who, for whom and why.
RefusalOutcome RefuseCalls(int companyId, const QString& number, const QString& userId, const QString& customerName,
                           int customerId, const QString& memo);
/// What the operator is told.
QString RefusalMessage(RefusalOutcome outcome);
