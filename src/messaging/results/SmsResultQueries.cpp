/*
 * Calls the stored procedures behind the SMS result screens and turns their rows into structs. The
 * list loaders return nothing when the call failed and an empty vector when it found no rows, so a
 * caller can tell the two apart. The two functions that change data pass on the procedure's return
 * value.
 */
#include "messaging/results/SmsResultQueries.h"

#include "core/App.h"

std::optional<std::vector<SmsBatch>> LoadSmsBatches(int companyId, int linkedId, QDate first, QDate last, int minimum)
{
    odbc::Result result = theApp.Query("{ call br_ReportSMS(?, ?, ?, ?, ?) }", companyId, linkedId,
                                       first.toString("yyyyMMdd"), last.toString("yyyyMMdd"), minimum);
    // Columns are bound by position, so this order must follow the procedure's result set. It
    // differs from the one in LoadCompanySmsBatches, which has no company column.
    std::vector<SmsBatch> batches = result.Rows(
        &SmsBatch::id, &SmsBatch::companyId, &SmsBatch::kind, &SmsBatch::sent, &SmsBatch::total, &SmsBatch::delivered,
        &SmsBatch::cost, &SmsBatch::reply, &SmsBatch::text, &SmsBatch::voiceText, &SmsBatch::sender, &SmsBatch::failed);
    return result ? std::optional(std::move(batches)) : std::nullopt;
}

std::optional<std::vector<SmsBatch>> LoadCompanySmsBatches(int companyId, const QDateTime& from, const QDateTime& to)
{
    // For 0 the company parameter is left out of the call altogether, not sent as 0.
    odbc::Result result = companyId == 0 ? theApp.Query("{ call bp_SmsBatches(?, ?) }", from, to)
                                         : theApp.Query("{ call bp_SmsBatches(?, ?, ?) }", companyId, from, to);
    std::vector<SmsBatch> batches = result.Rows(
        &SmsBatch::id, &SmsBatch::kind, &SmsBatch::sent, &SmsBatch::total, &SmsBatch::delivered, &SmsBatch::cost,
        &SmsBatch::reply, &SmsBatch::text, &SmsBatch::voiceText, &SmsBatch::sender, &SmsBatch::failed);
    // The rows carry no company, so it is filled in here, with the signed-in company's id standing
    // for 0.
    for (SmsBatch& batch : batches)
        batch.companyId = companyId == 0 ? theApp.m_nCompanyID : companyId;
    return result ? std::optional(std::move(batches)) : std::nullopt;
}

std::optional<std::vector<SmsResult>> LoadSmsResults(int messageId, const QString& month)
{
    odbc::Result result = theApp.Query("{ call bp_SmsResultDate (?, ?)}", messageId, month);
    std::vector<SmsResult> results =
        result.Rows(&SmsResult::text, &SmsResult::phone, &SmsResult::time, &SmsResult::result);
    return result ? std::optional(std::move(results)) : std::nullopt;
}

std::optional<int> MoveDeadNumbers(int messageId)
{
    return theApp.ExecReturn("{? = call bp_SMS_MoveCompanyGroup6(?)}", messageId);
}

std::optional<int> CancelReservedSms(int messageId, const QString& operatorText)
{
    return theApp.ExecReturn("{? = call bp_SMS_RemoveReserved(?,?)}", messageId, operatorText);
}

QString LoadDepositAccount(int companyId)
{
    // Ends as an empty string when the query yields no value, so a caller cannot tell a failure
    // from a missing account.
    return theApp.Query("{ call bp_GetAccount(?) }", companyId).Value<QString>().value_or(QString());
}
