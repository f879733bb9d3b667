#pragma once

#include "core/database/Requests.h"

#include <QString>

#include <optional>
#include <vector>

struct SmsPhrase
{
    int id = 0;
    QString text;
};

std::vector<SmsPhrase> LoadSmsPhrases(int companyId);
/// The new phrase's id; nothing when the call failed.
std::optional<int> AddSmsPhrase(int companyId, const QString& text);
/// 1 when it was deleted.
std::optional<int> DeleteSmsPhrase(int phraseId);
/// Queues one SMS on the company's SMS credit: 0 when it has none left. `request` names the operator's sending across
/// its tries.
std::optional<int> QueueSingleSms(const QString& message, const QString& receiver, const QString& reply, int companyId,
                                  PendingRequest& request);

/// What a bulk sending records before its numbers are queued.
struct BulkSmsMessage
{
    int count = 0;
    QString text;
    QString reply;
    QString userId;
    bool reserved = false;
    QString sendTime; ///< "yyyy-MM-dd HH:mm"
    int companyId = 0;
    /// One SMS for every number given, a number given twice sent twice, and the cost cut down to the won; else each
    /// number once and the cost rounded up.
    bool eachNumberGiven = false;
    /// Names the sending in both of its calls, so that a retry after a lost link records and charges it once.
    QString request = NewRequestId();
};

/// The sending's id.
std::optional<int> CreateBulkSmsMessage(const BulkSmsMessage& message);
/// The work table of one sending, which exists only while its numbers are being queued.
QString SmsTempTable(int companyId, int messageId);
bool CreateSmsTempTable(const QString& table);
/// `numbers` hold digits only. A failure shows nothing: the sending tells the operator how far it came.
bool AddSmsTempNumbers(const QString& table, const std::vector<QString>& numbers);
/// One customer SMS history row for each number of the table, at its sending's send time; a failure shows its boxes.
bool WriteCustomerSmsHistory(const QString& table);
/// Takes out the numbers of the company's customers who refuse SMS.
bool RemoveSmsRefusers(const QString& table, int companyId);
/// The numbers queued, and paid for from the company's call money; or nothing, with `shortOfMoney` when the call money
/// no longer covers them (which shows nothing: the sending says so in its own words), else after showing why.
struct QueuedBulkSms
{
    std::optional<int> queued;
    bool shortOfMoney = false;
};
QueuedBulkSms QueueBulkSms(const QString& table, int messageId, const BulkSmsMessage& message);
bool DropSmsTempTable(const QString& table);
