#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QProgressBar;

/// The words of a bulk sending's boxes: in messages, as the lists of numbers say it, in coins, as the order and
/// customer screens do, or as the rider screen does: in coins, but its shortage without the balance.
enum class BulkSmsWording { Messages, Coins, Riders };

/// The stages of a sending, as a screen with fixed steps of progress shows them.
enum class BulkSmsStage { Preparing, Copying, RemovingRefusers, Done };

struct BulkSmsOptions
{
    int companyId = 0; ///< who sends, and whose refusers are left out
    /// The receivers that the sending is for, as the compose box shows them, the money check weighs them and the
    /// message records them: the numbers given unless the screen counts otherwise (the order screens count the rows
    /// that the operator selected, also those whose rider has no number to send to).
    std::optional<int> count;
    bool removeRefusers = false;
    /// The customer screen keeps each number that it hands over in the customers' SMS history.
    bool writesCustomerHistory = false;
    BulkSmsWording wording = BulkSmsWording::Messages;
    /// What the compose box shows as the remaining count: the call money unless the screen shows another figure.
    std::optional<qint64> remaining;
    /// Whether the compose box's reservation counts; a screen that always sends at once ignores it.
    bool reservable = true;
    /// One SMS for every number given, a number given twice sent twice, and the cost cut down to the won, as the rider
    /// screen sends; otherwise each number goes once and the cost is rounded up.
    bool eachNumberGiven = false;
    QProgressBar* progress = nullptr; ///< optional, with the status line below
    QLabel* status = nullptr;
    /// Told as each stage begins. At `Preparing`, once the money suffices and before the text is asked for, false
    /// stops the sending as a cancel would.
    std::function<bool(BulkSmsStage)> onStage;
};

enum class BulkSmsOutcome { Sent, ShortOfMoney, Cancelled, Failed };

struct BulkSmsResult
{
    BulkSmsOutcome outcome = BulkSmsOutcome::Cancelled;
    int messageId = 0;
    int copied = 0; ///< the numbers put into the sending's work table, which the completion box reports
    int queued = 0; ///< those queued and paid for: once each, refusers left out
};

/// Has the operator write one text for all of `numbers`, then queues it for each of them, paid from the company's call
/// money at its SMS unit price. It shows its own boxes; the first failing step ends the run. A number without digits
/// is not sent.
BulkSmsResult SendBulkSms(const std::vector<QString>& numbers, const BulkSmsOptions& options);

/// What `count` messages cost at `unitPrice` won each, rounded up to the won, as the queue charges it.
int BulkSmsCost(int count, double unitPrice);

/// A number as it is queued: its digits, at most 39 of them.
QString SmsNumber(const QString& typed);
