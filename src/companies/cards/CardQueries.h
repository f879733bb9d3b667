#pragma once

#include <QString>

#include <optional>
#include <vector>

struct MerchantAccount
{
    QString merchantId;
    QString merchantKey;
    /// Sent as the buyer's when the card has none.
    QString buyerEmail;
};

/// Nothing when the company has none or the query failed (its boxes are shown).
std::optional<MerchantAccount> LoadMerchantAccount(int companyId);

struct RegisteredCard
{
    QString buyerName;
    QString buyerTel;
    QString buyerEmail;
    QString cardKind;
    QString issuer;
    QString registeredOn;
    QString cardNumber;
    QString billingKey;
    int cardId = 0;
};

std::vector<RegisteredCard> LoadCards(int customerId);
/// True when a card was changed; a failure has shown its boxes.
bool DeleteCard(int cardId);
bool SetCardTel(int cardId, const QString& tel);
bool SetCardEmail(int cardId, const QString& email);
/// False when the answer could not be recorded; the boxes are shown.
bool RecordPaymentResult(int orderId, const QString& transactionId, const QString& code);
