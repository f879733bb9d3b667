#include "reception/order/CardGateway.h"

#include "core/Formatters.h"
#include "platform/net/Http.h"

#include <QJsonDocument>
#include <QJsonObject>

QByteArray CancelForm(const CardCancel& c)
{
    const QStringList fields{
        "MID=" + c.merchantId,
        "EncodeKey=" + UrlEncodeUtf8(c.encodeKey),
        "TID=" + c.transactionId,
        "Moid=" + QString::number(c.orderId),
        "CardNo=" + c.cardNumber,
        "AuthDate=" + c.approvalDate,
        "CancelAmt=" + QString::number(c.amount),
        "CancelMsg=" + UrlEncodeUtf8("대리운전취소"),
        "CancelPwd=" + c.password,
        "CoID=" + QString::number(c.companyId),
        "CustomerID=" + QString::number(c.customerId),
        "UserID=" + UrlEncodeUtf8(c.userId),
    };
    return fields.join('&').toUtf8();
}

namespace {

// The relay's older pages answer in a loose JSON-like text: the value starts after `":"` and ends before the next
// comma.
QString LooseValue(const QString& text, qsizetype nameAt)
{
    const qsizetype colon = text.indexOf(':', nameAt);
    const qsizetype comma = colon < 0 ? -1 : text.indexOf(',', colon);
    if (comma < 0)
        return {};
    return text.mid(colon + 2, comma - colon - 3);
}

} // namespace

std::optional<GatewayAnswer> ParseGatewayAnswer(const QByteArray& reply)
{
    const QJsonDocument json = QJsonDocument::fromJson(reply);
    if (json.isObject() && json.object().contains("ResultCode"))
        return GatewayAnswer{json["ResultCode"].toVariant().toString(), json["ResultMsg"].toString()};

    const QString text = QString::fromUtf8(reply);
    const qsizetype codeAt = text.indexOf("ResultCode");
    if (codeAt < 0)
        return std::nullopt;
    GatewayAnswer answer{LooseValue(text, codeAt), {}};
    const qsizetype messageAt = text.indexOf("ResultMsg", codeAt + 10);
    if (messageAt >= 0)
        answer.message = LooseValue(text, messageAt);
    return answer;
}

std::optional<QByteArray> SendCardCancel(const QByteArray& form)
{
    const QString host = kCardRelayHost.Get();
    if (host.isEmpty())
        return std::nullopt;
    HttpRequest request;
    request.address = QString("%1:%2%3").arg(host).arg(kCardRelayPort.Get()).arg(kCardCancelPath);
    request.headers = {"Content-Type: application/x-www-form-urlencoded"};
    request.body = form;
    request.sizeLimit = kGatewayReplyLimit;
    const HttpReply reply = Fetch(request);
    if (!reply.error.isEmpty())
        return std::nullopt;
    return reply.body;
}
