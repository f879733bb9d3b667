#pragma once

#include <QString>

#include <vector>

class QLabel;
class QProgressBar;

/// The words of a bulk sending's boxes: in messages, as the lists of numbers say it, or in coins, as the order and
/// customer screens do.
enum class BulkSmsWording { Messages, Coins };

struct BulkSmsOptions
{
    int companyId = 0; ///< who sends, and whose refusers are left out
    bool removeRefusers = false;
    BulkSmsWording wording = BulkSmsWording::Messages;
    QProgressBar* progress = nullptr; ///< optional, with the status line below
    QLabel* status = nullptr;
};

enum class BulkSmsOutcome { Sent, ShortOfMoney, Cancelled, Failed };

struct BulkSmsResult
{
    BulkSmsOutcome outcome = BulkSmsOutcome::Cancelled;
    int messageId = 0;
    int queued = 0; ///< the numbers queued and paid for
};

/// Has the operator write one text for all of `numbers`, then queues it for each of them, paid from the company's call
/// money at its SMS unit price. It shows its own boxes; the first failing step ends the run.
BulkSmsResult SendBulkSms(const std::vector<QString>& numbers, const BulkSmsOptions& options);

/// A number as it is queued: its digits, at most 39 of them.
QString SmsNumber(const QString& typed);
