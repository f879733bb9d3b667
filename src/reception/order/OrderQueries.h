#pragma once

#include "core/database/Requests.h"
#include "core/model/Kinds.h"

#include <QDateTime>
#include <QString>

#include <optional>

/// Everything an order is saved with, as the order procedure takes it.
struct OrderToSave
{
    int companyId = 0;
    int orderId = 0; ///< 0 for a new order
    OrderState state = OrderState::Received;
    int share = 0;
    int callOption = 0;
    int customerId = 0;
    int riderId = 0;
    int fare = 0;
    int fee = 0;
    int useCount = 0;
    QDateTime reservedAt; ///< as the database keeps it, less the company's lead
    QString callerPhone;
    QString customerName;
    QString start;
    QString destination;
    QString remarks;
    QString userId;
    int callGroupId = 0;
    int inGroupId = 0; ///< the joined company's, 0 for the company's own
    CustomerKind customerKind = CustomerKind::Person;
    QString carName;
    int orderOption = 0;
    int regionCode = 0;
    bool cover = false;
    int startLatitude = 0, startLongitude = 0;
    PayKind payKind = PayKind::Cash;
    int gender = 0;
    int cancelCount = 0;
    int sourceOrderId = 0;
    QString destinationDetail;
    int secondAmount = 0;
    bool stickShift = false;
    int cardFeePercent = 0;
    int cardFee = 0;
    int destLatitude = 0, destLongitude = 0;
    bool consign = false;
};

/// What the order procedure answered.
struct SaveAnswer
{
    enum class Outcome {
        Saved,
        MoneyShort,
        Refused, ///< a negative answer: nothing was stored
        Failed,  ///< the call failed, and its diagnostics have been shown
    };
    Outcome outcome = Outcome::Failed;
    int orderId = 0;
};

/// Stores the order. A failure of the call has shown its diagnostics; any answer other than an order id is a failure.
/// `request` names the operator's save across its tries.
SaveAnswer SaveOrderRow(const OrderToSave& order, PendingRequest& request);

/// Queues an order's text to its rider's phone, the customer's number to reply to. False after a failure, whose
/// diagnostics have been shown.
bool QueueOrderSms(const QString& text, const QString& customerPhone, const QString& riderPhone, const QString& userId,
                   int companyId);

/// One stored order, as the reception edits or copies it.
struct OrderToEdit
{
    int share = 0;
    int callOption = 0;
    int regionCode = 0;
    int childId = 0;
    int companyId = 0;
    int fare = 0;
    int fee = 0;
    int usePoints = 0;
    QString start;
    QString destination;
    QString remarks;
    bool cover = false;
    int startLatitude = 0, startLongitude = 0;
    PayKind payKind = PayKind::Cash;
    int riderId = 0;
    int secondAmount = 0;
    OrderState state = OrderState::Received;
    int riderNumber = 0;
    QString riderName;
    int cancelCount = 0;
    QDateTime orderedAt;
    int gender = 0;
    QString callerPhone;
    QString cardTransactionId;
    QString cardResult;
    int cardFeePercent = 0;
    int cardFee = 0;
    bool stickShift = false;
    int destLatitude = 0, destLongitude = 0;
    CustomerKind customerKind = CustomerKind::Person;
    int customerId = 0;
    bool consign = false;
    QDateTime reservedAt; ///< as stored, less the lead
    QString destinationDetail;
    int sourceOrderId = 0;
};

/// Nothing for an order that does not exist, or after a failure, whose diagnostics have been shown.
std::optional<OrderToEdit> LoadOrderToEdit(int orderId);

/// The company's card gateway keys; nothing when it has none.
struct MerchantKeys
{
    QString merchantId;
    QString encodeKey;
};
std::optional<MerchantKeys> LoadMerchantKeys(int companyId);

struct PaymentDetails
{
    QString cardNumber;
    QString approvalDate;
};
PaymentDetails LoadPaymentDetails(const QString& transactionId);

struct PaymentState
{
    QString transactionId;
    QString resultCode;
};
/// Nothing for an order that was never sent to the gateway.
std::optional<PaymentState> LoadPaymentState(int orderId);
/// True when the answer was recorded.
bool RecordPaymentResult(int orderId, int companyId, const QString& transactionId, const QString& resultCode);
