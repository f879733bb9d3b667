/*
 * Wraps the stored procedures behind saved phrases, single SMS and bulk sendings. For a bulk
 * sending, the id from CreateBulkSmsMessage goes into the name of a work table, which is created,
 * filled with numbers, worked on by the history and refuser calls, handed to QueueBulkSms and
 * dropped. The functions keep no state of their own; the table name and the request id tie the
 * calls together.
 */
#include "messaging/SmsQueries.h"

#include "core/App.h"
#include "platform/Format.h"

#include <QStringList>

std::vector<SmsPhrase> LoadSmsPhrases(int companyId)
{
    // Columns are bound by position: the first one fills the id, the second the text.
    return theApp.Query("{ call bp_SmsMessageList(?,?) }", companyId, 0).Rows(&SmsPhrase::id, &SmsPhrase::text);
}

std::optional<int> AddSmsPhrase(int companyId, const QString& text)
{
    return theApp.ExecReturn("{? = call bp_SmsAddMessage(?,?)}", companyId, text);
}

std::optional<int> DeleteSmsPhrase(int phraseId)
{
    return theApp.ExecReturn("{? = Call bp_SmsDeleteMessage(?) }", phraseId);
}

std::optional<int> QueueSingleSms(const QString& message, const QString& receiver, const QString& reply, int companyId,
                                  PendingRequest& request)
{
    const odbc::Result result =
        theApp.RunSave("{? = call bp_sms_single2(?,?,?,?,?)}", message, receiver, reply, companyId, request.Id());
    // Settled before the failure test, so the pending request learns of a failed call too; below
    // the early return it would hear of successes alone.
    request.Settle(result);
    if (!result) {
        ShowErrorDiagnostics(result);
        return std::nullopt;
    }
    return result.ReturnValue();
}

std::optional<int> CreateBulkSmsMessage(const BulkSmsMessage& message)
{
    // The reserved flag is coded differently in the two bulk calls: "2" or "1" here, 1 or 0 in
    // QueueBulkSms.
    return theApp.SaveReturn("{? = call bp_SmsMsgNew (?,?,?,?,?,?,?,?,?,?)}", "1", message.count, message.text, "",
                             message.reply, message.userId, message.reserved ? "2" : "1", message.sendTime,
                             message.companyId, message.request);
}

QString SmsTempTable(int companyId, int messageId)
{
    // Company 12 with message 345 gives "senddata.smstemp_12_345", so two sendings with different
    // ids never share a table.
    return Format("senddata.smstemp_%d_%d", companyId, messageId);
}

bool CreateSmsTempTable(const QString& table)
{
    return static_cast<bool>(theApp.Query("{ call bp_SmsWorkTableCreate(?) }", table));
}

// One call carries many numbers, which hold only digits, so a comma can part them.
bool AddSmsTempNumbers(const QString& table, const std::vector<QString>& numbers)
{
    const QStringList list(numbers.begin(), numbers.end());
    return static_cast<bool>(theApp.Connection().Run("{ call bp_SmsWorkTableAdd(?,?) }", table, list.join(',')));
}

bool WriteCustomerSmsHistory(const QString& table)
{
    return static_cast<bool>(theApp.Query("{ call bp_SmsWorkTableHistory(?) }", table));
}

bool RemoveSmsRefusers(const QString& table, int companyId)
{
    return static_cast<bool>(theApp.Query("{ call bp_SmsWorkTableRemoveRefusers(?,?) }", table, companyId));
}

// Pass the same message object, or a copy, that went to CreateBulkSmsMessage. A freshly built
// BulkSmsMessage draws a new request id, and the two calls would no longer belong together.
QueuedBulkSms QueueBulkSms(const QString& table, int messageId, const BulkSmsMessage& message)
{
    odbc::Result result = theApp.RunSave("{ call bp_SendSmsExec(?,?,?,?,?,?,?,?) }", table, message.reserved ? 1 : 0,
                                         QString::number(messageId), message.sendTime, message.reply, message.text,
                                         message.eachNumberGiven, message.request);
    if (!result) {
        // front() needs a diagnostic to exist, hence the empty test. State KV402 is caught before
        // ShowDiagnostics, so a shortage returns without a box.
        if (!result.Diagnostics().empty() && result.Diagnostics().front().state == "KV402")
            return {.shortOfMoney = true};
        ShowDiagnostics(result);
        return {};
    }
    return {.queued = result.Value<int>()};
}

bool DropSmsTempTable(const QString& table)
{
    return static_cast<bool>(theApp.Query("{ call bp_SmsWorkTableDrop(?) }", table));
}
