/*
 * Passes orders, their text messages and their card payments to the database's stored procedures
 * and turns the answers into plain structs. Nothing is kept between calls. Parameters and result
 * columns are matched by position, so their order here must follow the procedures. Saves carry a
 * request id, which lets a repeated try be recognised as the same one.
 */
#include "reception/order/OrderQueries.h"

#include "core/App.h"

SaveAnswer SaveOrderRow(const OrderToSave& o, PendingRequest& request)
{
    const odbc::Result result = theApp.RunSave(
        "{? = call dbo.bp_order_in(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)}",
        o.companyId, o.orderId, o.state, o.share, o.callOption, o.customerId, o.riderId, o.fare, o.fee, o.useCount,
        o.reservedAt.toString("yyyy-MM-dd HH:mm"), o.callerPhone, o.customerName, o.start, o.destination, o.remarks,
        o.userId, o.callGroupId, o.inGroupId, o.customerKind, o.carName, o.orderOption, o.regionCode, 0, o.cover, "",
        o.startLatitude, o.startLongitude, o.payKind, o.gender, o.cancelCount, o.sourceOrderId, o.destinationDetail,
        o.secondAmount, o.stickShift, o.cardFeePercent, o.cardFee, o.destLatitude, o.destLongitude, o.consign,
        request.Id());
    // Comes before the test of the result, so that the pending request learns of a failure as well
    // as of a success.
    request.Settle(result);
    if (!result) {
        ShowErrorDiagnostics(result);
        // The default answer is `Failed` with order id 0.
        return {};
    }
    const std::optional<int> answer = result.ReturnValue();
    // Has to come before the general test below, which would report -100 as a plain refusal. An
    // answer of 0 is a refusal too; only a positive one is an order id.
    if (*answer == -100)
        return {SaveAnswer::Outcome::MoneyShort, 0};
    if (*answer <= 0)
        return {SaveAnswer::Outcome::Refused, 0};
    return {SaveAnswer::Outcome::Saved, *answer};
}

bool QueueOrderSms(const QString& text, const QString& customerPhone, const QString& riderPhone, const QString& userId,
                   int companyId)
{
    // One sending: its two steps share the id, each step kept once.
    const QString request = NewRequestId();
    const std::optional<int> message = theApp.SaveReturn("{? = call bp_SmsMsg (?,?,?,?,?,?,?,?)}", "1", 1, text, "",
                                                         customerPhone, userId, companyId, request);
    if (!message)
        return false;
    // Without a positive message id there is nothing for the second step to send. This still
    // returns true, since false is kept for a call that failed.
    if (*message <= 0)
        return true;
    return theApp
        .SaveReturn("{ call bp_SendSms (?,?,?,?,?,?,?,?,?,?)}", *message, "1", "1", "2", customerPhone, riderPhone,
                    text, ";", ".", request)
        .has_value();
}

std::optional<OrderToEdit> LoadOrderToEdit(int orderId)
{
    using O = OrderToEdit;
    // Each member takes the next column and `Skip{1}` passes over one. A column added or dropped
    // in the middle would shift every value after it.
    return theApp.Query("{ call bp_get_order_info1_by_id3(?) }", orderId)
        .Row(&O::share, &O::callOption, &O::regionCode, &O::childId, &O::companyId, &O::fare, &O::fee, &O::usePoints,
             &O::start, &O::destination, &O::remarks, &O::cover, &O::startLatitude, &O::startLongitude, &O::payKind,
             odbc::Skip{1}, &O::riderId, &O::secondAmount, &O::state, &O::riderNumber, &O::riderName, &O::cancelCount,
             &O::orderedAt, &O::gender, &O::callerPhone, odbc::Skip{1}, &O::cardTransactionId, &O::cardResult,
             &O::cardFeePercent, &O::cardFee, &O::stickShift, &O::destLatitude, &O::destLongitude, &O::customerKind,
             &O::customerId, &O::consign, &O::reservedAt, &O::destinationDetail, &O::sourceOrderId);
}

std::optional<MerchantKeys> LoadMerchantKeys(int companyId)
{
    return theApp.Query("{ call bp_GetComCardInfo(?)}", companyId)
        .Row(&MerchantKeys::merchantId, &MerchantKeys::encodeKey);
}

// A missing row and a failed call both come back as empty texts, so the caller cannot tell them
// apart.
PaymentDetails LoadPaymentDetails(const QString& transactionId)
{
    return theApp.Query("{ call bp_GetPaymentInfo(?)}", transactionId)
        .Row(&PaymentDetails::cardNumber, &PaymentDetails::approvalDate)
        .value_or(PaymentDetails{});
}

std::optional<PaymentState> LoadPaymentState(int orderId)
{
    return theApp.Query("{ call bp_PaymentRenew(?)}", orderId)
        .Row(&PaymentState::transactionId, &PaymentState::resultCode);
}

bool RecordPaymentResult(int orderId, int companyId, const QString& transactionId, const QString& resultCode)
{
    // A failed call counts as 0, and so does not pass for a recorded result.
    return theApp.ExecReturn("{? = call bp_SetPaymentResult(?,?,?,?)}", orderId, companyId, transactionId, resultCode)
               .value_or(0) > 0;
}
