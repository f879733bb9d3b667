#pragma once

#include "core/database/Requests.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

/// Whose balance a withdrawal takes: a company's call money or a rider's balance.
enum class WithdrawalOwner { Rider = 0, Company = 1 };

struct RiderDepositHeader
{
    QString companyName;
    QString riderName;
    int riderNumber = 0;
    /// As stored: positive is credit.
    qint64 balance = 0;
};

/// Nothing when the rider is unknown or the query failed (its boxes are shown).
std::optional<RiderDepositHeader> LoadRiderDepositHeader(int riderId);

struct BankInfo
{
    int bankCode = 0;
    qint64 balance = 0;
    qint64 withdrawable = 0;
    QString bankName;
    QString account;
    QString holder;
    /// Names the account as it was read; a request carries it back.
    int accountKey = 0;

    bool SameAccount(const BankInfo& other) const
    {
        return bankCode == other.bankCode && account == other.account && holder == other.holder &&
               accountKey == other.accountKey;
    }
};

std::optional<BankInfo> LoadBankInfo(WithdrawalOwner mode, int ownerId);

struct WithdrawalRequest
{
    QDateTime requestedAt;
    QString requestNo;
    QString owner;
    QString amount;
    QString bankName;
    QString account;
    QString holder;
    QString result;
    QString kind;
    QString memo;
    QString sender;
};

std::vector<WithdrawalRequest> LoadWithdrawalRequests(WithdrawalOwner mode, int ownerId);

struct WithdrawalAnswer
{
    int code = 0;
    QString message;
};

/// Nothing when the call failed; its boxes are shown.
/// `request` names the operator's request across its tries.
std::optional<WithdrawalAnswer> RequestWithdrawal(WithdrawalOwner mode, int ownerId, int amount, int accountKey,
                                                  const QString& memo, const QString& sender, PendingRequest& request);

/// The customer's new pay balance; nothing when the call failed (its boxes are shown).
std::optional<qint64> SetCustomerPay(int customerId, int signedAmount, int companyId, int choice, const QString& memo);

/// Which of a customer's balances a history shows.
enum class CustomerBalance { Pay = 0, Coin = 1, Donation = 2 };

struct CustomerMoneyMove
{
    double amount = 0;
    QString movedAt;
    QString memo;
    int orderId = 0;
    QString handledBy;
    double balance = 0;
};

/// The moves of the days from `first` to `last`, both whole. Nothing when the query failed (its boxes are shown).
std::optional<std::vector<CustomerMoneyMove>> LoadCustomerMoneyMoves(int customerId, QDate first, QDate last,
                                                                     CustomerBalance balance);
