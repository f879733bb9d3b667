#pragma once

#include "platform/Profile.h"
#include "platform/Secret.h"
#include "platform/net/Http.h"

#include <QString>

/// The push service's send address, ending in "/fcm/send"; without it no notice is sent.
inline const Setting<QString> kPushSendAddress{"Push", "SendAddress", ""};
/// The push service's server key.
inline const Secret kPushServerKey{"PUSH_SERVER_KEY"};

/// The message to the topic of a company's app customers, as the service reads it: the three texts written as
/// JSON strings into the service's template.
QByteArray PushNoticeBody(const QString& topicKey, const QString& title, const QString& body);
/// The whole request, to `address` with `serverKey`.
HttpRequest PushNoticeRequest(const QString& address, const QString& serverKey, const QString& topicKey,
                              const QString& title, const QString& body);
