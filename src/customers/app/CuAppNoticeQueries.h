#pragma once

#include <QString>

#include <optional>

/// Records a push notice before it goes out: its id, 0 for no such company; nothing when the call failed.
std::optional<int> RecordCuAppNotice(int companyId, const QString& topicKey, const QString& title, const QString& body,
                                     int userNo);
/// How the notice's request ended: the service's status, or 0 with the network's error.
void RecordCuAppNoticeOutcome(int noticeId, int status, const QString& error);
