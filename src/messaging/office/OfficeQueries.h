#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

struct SmsInfo
{
    double unitPrice = 0; ///< won per message, to the jeon
    int callMoney = 0;
    int smsCount = 0;
};
std::optional<SmsInfo> LoadSmsInfo(int companyId);

enum class SmsConversionResult { Converted = 1, ShortOfMoney = -1, NoMessage = -2 };

struct SmsConversion
{
    SmsConversionResult result = SmsConversionResult::NoMessage;
    int messages = 0; ///< bought
    int charged = 0;  ///< won taken for them
    qint64 callMoney = 0;
    qint64 smsCount = 0;
};
/// Buys `targetId`'s SMS credit with `amount` won of its call money; nothing when the call failed.
std::optional<SmsConversion> ConvertCallMoneyToSms(int ownCompanyId, int targetId, int amount, const QString& memo);

/// A company's automatic texts, as the happy-call settings edit them.
struct HappyCallTexts
{
    QString dispatch, finished, cancelled, newCustomer, cancel;
    bool dispatchOn = false, finishedOn = false, cancelledOn = false, newOn = false, cancelOn = false;
    QTime finishedAt{12, 0}, cancelledAt{12, 0}, newAt{12, 0};
    int dispatchDelay = 1;
};
std::optional<HappyCallTexts> LoadHappyCallTexts(int companyId);
bool SaveHappyCallTexts(int companyId, const HappyCallTexts& texts);

struct SmsCoinEntry
{
    int coin = 0;
    qint64 balance = 0;
    QString memo;
    QDateTime at;
};
/// The SMS credit's bookings that the caller's company may see, from `from` up to `to`, newest first.
std::optional<std::vector<SmsCoinEntry>> LoadSmsCoinEntries(const QDateTime& from, const QDateTime& to);

struct SpamLogEntry
{
    QString time;
    QString phone;
    QString memo;
    QString recorder;
};
std::optional<std::vector<SpamLogEntry>> LoadSpamLog(int companyId, QDate first, QDate last);

struct Refusal
{
    int id = 0;
    QDateTime at;
    QString name;
    QString phone;
    QString company;
    QString memo;
};
std::optional<std::vector<Refusal>> LoadRefusals(int companyId);
/// 1 when it was lifted.
std::optional<int> LiftRefusal(int refusalId);

/// The company's customer groups that have a name, in Korean order.
std::optional<std::vector<QString>> LoadCustomerGroupNames(int companyId);
/// Puts the company's customers with these numbers into `group`, all or none; how many changed.
std::optional<int> ChangeGroupOfNumbers(int companyId, const std::vector<QString>& phones, const QString& group);
/// The same for customers by id; refused whole when one is not the company's.
std::optional<int> ChangeGroupOfCustomers(int companyId, const std::vector<int>& customerIds, const QString& group);
