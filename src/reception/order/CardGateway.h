#pragma once

#include "platform/Profile.h"
#include "platform/Secret.h"

#include <QByteArray>
#include <QString>

#include <optional>

/// The card gateway's relay, which takes cancels for the company's merchant account.
inline const Setting<QString> kCardRelayHost{"Card", "Host", ""};
inline const Setting<int> kCardRelayPort{"Card", "Port", 8085};
/// The gateway's cancel password, eight digits; the payment request uses the same.
inline const Secret kCardCancelPassword{"CARD_CANCEL_PASSWORD"};

/// What a cancel names.
struct CardCancel
{
    QString merchantId;
    QString encodeKey;
    QString transactionId;
    int orderId = 0;
    QString cardNumber;
    QString approvalDate;
    int amount = 0;
    QString password;
    int companyId = 0;
    int customerId = 0;
    QString userId;
};

/// The form the relay's cancel page takes, in its field order.
QByteArray CancelForm(const CardCancel& cancel);

struct GatewayAnswer
{
    QString code;
    QString message;
};
/// Nothing when the reply holds no result code.
std::optional<GatewayAnswer> ParseGatewayAnswer(const QByteArray& reply);

/// Posts the cancel and reads the whole reply, which is never longer than the relay's page allows. Nothing when the
/// relay could not be reached or no host is set.
std::optional<QByteArray> SendCardCancel(const QByteArray& form);

inline constexpr char kCardCancelPath[] = "/nicepayJB/billPayCancelResult.php";
inline constexpr qint64 kGatewayReplyLimit = 19'999;
