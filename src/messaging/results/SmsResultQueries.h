#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

/// One sending, to one number or many.
struct SmsBatch
{
    int id = 0;
    int companyId = 0;
    int kind = 1; ///< 1 a text message, anything else a voice message
    QDateTime sent;
    int total = 0;
    int delivered = 0;
    /// Those the gateway gave up on; a number still waiting or on its way is neither delivered nor failed.
    int failed = 0;
    int cost = 0; ///< won
    QString reply;
    QString text;
    QString voiceText;
    QString sender;

    bool IsText() const { return kind == 1; }
};

/// The sendings of `companyId` and of the companies within its reach, of the business days from `first` to `last`,
/// to at least `minimum` numbers, newest first.
std::optional<std::vector<SmsBatch>> LoadSmsBatches(int companyId, int linkedId, QDate first, QDate last, int minimum);
/// The sendings to more than one number from `from` up to `to` of one company of the reach, for a user who manages
/// customers; of the signed-in company, for anyone, when `companyId` is 0.
std::optional<std::vector<SmsBatch>> LoadCompanySmsBatches(int companyId, const QDateTime& from, const QDateTime& to);

struct SmsResult
{
    QString text;
    QString phone;
    QString time;
    QString result; ///< "결번" for a dead number
};
std::optional<std::vector<SmsResult>> LoadSmsResults(int messageId, const QString& month);

/// The number of customers moved to "[결번그룹]"; nothing when the call failed.
std::optional<int> MoveDeadNumbers(int messageId);
/// The numbers taken off the queue, 0 when the sending could not be cancelled.
std::optional<int> CancelReservedSms(int messageId, const QString& operatorText);
/// The account into which the company pays.
QString LoadDepositAccount(int companyId);
