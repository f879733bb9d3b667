#include "companies/cards/CardQueries.h"

#include "core/App.h"

std::optional<MerchantAccount> LoadMerchantAccount(int companyId)
{
    return theApp.Query("{ call bp_GetComCardInfo(?)}", companyId)
        .Row(&MerchantAccount::merchantId, &MerchantAccount::merchantKey, &MerchantAccount::buyerEmail);
}

std::vector<RegisteredCard> LoadCards(int customerId)
{
    return theApp.ExecProc("bp_SearchCardInfo (?)", customerId)
        .Rows(&RegisteredCard::buyerName, &RegisteredCard::buyerTel, &RegisteredCard::buyerEmail,
              &RegisteredCard::cardKind, &RegisteredCard::issuer, &RegisteredCard::registeredOn,
              &RegisteredCard::cardNumber, &RegisteredCard::billingKey, &RegisteredCard::cardId);
}

bool DeleteCard(int cardId)
{
    return theApp.ExecReturn("{? = call bp_DelCard(?)}", cardId).value_or(0) > 0;
}

bool SetCardTel(int cardId, const QString& tel)
{
    return theApp.ExecReturn("{? = call bp_SetCardTel(?,?)}", cardId, tel).value_or(0) > 0;
}

bool SetCardEmail(int cardId, const QString& email)
{
    return theApp.ExecReturn("{? = call bp_SetCardEMail(?,?)}", cardId, email).value_or(0) > 0;
}

bool RecordPaymentResult(int orderId, const QString& transactionId, const QString& code)
{
    return theApp.ExecReturn("{? = call bp_SetPaymentResult(?, ?, ?)}", orderId, transactionId, code).value_or(0) > 0;
}
