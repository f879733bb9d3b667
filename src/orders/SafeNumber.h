#pragma once

#include "platform/Profile.h"
#include "platform/Secret.h"

#include <QString>

/// The service that lends a customer a safe number for his rider to call.
inline const Setting<QString> kSafeNumberHost{"SafeNumber", "Host", ""};
inline const Setting<int> kSafeNumberPort{"SafeNumber", "Port", 5050};
/// 32 lower-case hexadecimal characters.
inline const Secret kSafeNumberKey{"SAFE_NUMBER_KEY"};

/// The release request; every value is percent-encoded, so none can add a parameter of its own.
QString SafeNumberReleaseAddress(const QString& host, int port, const QString& customerPhone, const QString& safeNumber,
                                 const QString& key);
/// Whether the service's reply says "0000" between "ResultCode…>" and "</ResultCode>".
bool IsSafeNumberReleased(const QByteArray& reply);

/// Gives the order's safe number back. False when the service is not set up, cannot be reached or refuses.
bool ReleaseSafeNumber(const QString& customerPhone, const QString& safeNumber);
