#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

/// The customers' ids as the server takes a list of them: "12,34,56".
QString CustomerIdList(const std::vector<int>& customerIds);

// Each changes every customer named or none, shows the failure's boxes and answers how many changed; nothing when
// the call failed.
std::optional<int> SetCustomersGroup(int companyId, const std::vector<int>& customerIds, const QString& group);
std::optional<int> SetCustomersName(int companyId, const std::vector<int>& customerIds, const QString& name);
std::optional<int> SetWithdrawalLimit(int companyId, const std::vector<int>& customerIds, int amount);
std::optional<int> SetVolumeLevel(int companyId, QChar letter, int level, const std::vector<int>& customerIds);

/// The number of customers merged into the target.
std::optional<int> MergeCustomers(int targetId, const std::vector<int>& customerIds);

enum class DeleteOutcome { Deleted, Missing, HoldsMoney, HoldsCard, Failed };
DeleteOutcome DeleteCustomer(int customerId);

/// One customer as the DM dialog lists him. `lastSms` is "YYYY-MM-DD", empty when he was never messaged.
struct DmCustomer
{
    int customerId = 0;
    QString name;
    QString phone;
    int useCount = 0;
    qint64 payBalance = 0;
    QString groupName;
    int smsCount = 0;
    QString lastSms;
};

/// What the DM dialog looks for; a kind of -1 leaves its condition out.
struct DmConditions
{
    int companyId = 0;
    QString group; ///< as stored; empty for the customers of no group
    enum DateKind { NoDate = -1, Registered, LastUsed, FinishedOrder } dateKind = NoDate;
    QDate from, to; ///< business days, both included
    enum Bound { NoBound = -1, AtLeast, AtMost, Between };
    Bound countKind = NoBound;
    int countLow = 0, countHigh = 0;
    Bound payKind = NoBound;
    int payLow = 0, payHigh = 0;
    int daysSinceSms = -1; ///< last messaged more than that many days ago
    QString name;
};
std::optional<std::vector<DmCustomer>> FindDmCustomers(const DmConditions& conditions);
/// The conditions as the search log records them, in the words of the customer table:
/// "CoID = 1 and CNSms = 0 and CHp LIKE '01%'  and GroupName = '단골' and CUseCnt >= 3".
QString DmConditionText(const DmConditions& conditions);

/// The signed-in company's name, postal code and address, for the sender block of an envelope.
struct EnvelopeSender
{
    QString name;
    QString postCode;
    QString address;
};
/// Empty fields for a company without a row; nothing after a failure, which has shown its boxes.
std::optional<EnvelopeSender> LoadEnvelopeSender(int companyId);
