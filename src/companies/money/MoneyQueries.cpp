/*
 * Wraps the stored procedures for rider deposits, withdrawals and customer pay. Reads go through
 * `Query` or `ExecProc`, and the two calls that change money go through `RunSave` with a request
 * id. Result columns are bound to struct fields by pointers to members, so the order of those
 * pointers has to match the order of the procedure's columns.
 */
#include "companies/money/MoneyQueries.h"

#include "core/App.h"

std::optional<RiderDepositHeader> LoadRiderDepositHeader(int riderId)
{
    return theApp.Query("{ call bp_GetRiderDepositHeader(?) }", riderId)
        .Row(&RiderDepositHeader::companyName, &RiderDepositHeader::riderName, &RiderDepositHeader::riderNumber,
             &RiderDepositHeader::balance);
}

std::optional<BankInfo> LoadBankInfo(WithdrawalOwner mode, int ownerId)
{
    // The owner's id goes before the mode here, while `RequestWithdrawal` sends the mode first.
    // Both are ints, so the compiler would not notice a swap.
    return theApp.ExecProc("bp_GetBankInfoCom (?, ?)", ownerId, static_cast<int>(mode))
        .Row(&BankInfo::bankCode, &BankInfo::balance, &BankInfo::withdrawable, &BankInfo::bankName, &BankInfo::account,
             &BankInfo::holder, &BankInfo::accountKey);
}

std::vector<WithdrawalRequest> LoadWithdrawalRequests(WithdrawalOwner mode, int ownerId)
{
    return theApp.ExecProc("bp_GetSendMoneyList (?, ?)", ownerId, static_cast<int>(mode))
        .Rows(&WithdrawalRequest::requestedAt, &WithdrawalRequest::requestNo, &WithdrawalRequest::owner,
              &WithdrawalRequest::amount, &WithdrawalRequest::bankName, &WithdrawalRequest::account,
              &WithdrawalRequest::holder, &WithdrawalRequest::result, &WithdrawalRequest::kind,
              &WithdrawalRequest::memo, &WithdrawalRequest::sender);
}

std::optional<WithdrawalAnswer> RequestWithdrawal(WithdrawalOwner mode, int ownerId, int amount, int accountKey,
                                                  const QString& memo, const QString& sender, PendingRequest& request)
{
    const int owner = static_cast<int>(mode);
    // The id comes from the caller's `request`, so a repeated try can carry the same one.
    // `ownerId` fills two of the parameters, the second and the fourth.
    odbc::Result result = theApp.RunSave("{ call bp_SendMoneyIn (?, ?, ?, ?, ?, ?, ?, ?)}", owner, ownerId, amount,
                                         ownerId, accountKey, memo, sender, request.Id());
    // Settled before the failure check, so `request` is told of failed calls as well as successful
    // ones.
    request.Settle(result);
    if (!result) {
        ShowDiagnostics(result);
        return std::nullopt;
    }
    return result.Row(&WithdrawalAnswer::code, &WithdrawalAnswer::message);
}

std::optional<qint64> SetCustomerPay(int customerId, int signedAmount, int companyId, int choice, const QString& memo)
{
    // Unlike a withdrawal, each call makes its own request id, so calling this again sends a new
    // request.
    odbc::Result result = theApp.RunSave("{ call bp_SetCash(?, ?, ?, ?, ?, ?, ?)}", customerId, signedAmount, companyId,
                                         theApp.m_strUserID, choice, memo, NewRequestId());
    if (!result) {
        ShowErrorDiagnostics(result);
        return std::nullopt;
    }
    return result.Value<qint64>();
}

std::optional<std::vector<CustomerMoneyMove>> LoadCustomerMoneyMoves(int customerId, QDate first, QDate last,
                                                                     CustomerBalance balance)
{
    // The end sent is the day after `last`, so that the whole of `last` is covered: for the 3rd to
    // the 5th it sends the 3rd and the 6th.
    odbc::Result result = theApp.Query("{call bp_GetCashList (?,?,?, ?)}", customerId, first.toString("yyyy-MM-dd"),
                                       last.addDays(1).toString("yyyy-MM-dd"), static_cast<int>(balance));
    if (!result)
        return std::nullopt;
    return result.Rows(&CustomerMoneyMove::amount, &CustomerMoneyMove::movedAt, &CustomerMoneyMove::memo,
                       &CustomerMoneyMove::orderId, &CustomerMoneyMove::handledBy, &CustomerMoneyMove::balance);
}
