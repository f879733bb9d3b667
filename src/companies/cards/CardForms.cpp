#include "companies/cards/CardForms.h"

#include "companies/cards/CardSettings.h"
#include "companies/money/PostForm.h"
#include "core/Formatters.h"

#include <QStringList>

QString FindReplyValue(const QString& reply, const QString& name, qsizetype& from)
{
    const qsizetype at = reply.indexOf('"' + name + '"', from);
    if (at < 0)
        return {};
    const qsizetype colon = reply.indexOf(':', at + name.size() + 2);
    if (colon < 0)
        return {};
    qsizetype start = colon + 1;
    while (start < reply.size() && reply[start].isSpace())
        ++start;
    if (start < reply.size() && reply[start] == '"') {
        const qsizetype end = reply.indexOf('"', start + 1);
        if (end < 0)
            return {};
        from = end + 1;
        return reply.mid(start + 1, end - start - 1);
    }
    qsizetype end = start;
    while (end < reply.size() && reply[end] != ',' && reply[end] != '}')
        ++end;
    from = end;
    return reply.mid(start, end - start).trimmed();
}

std::optional<CardReply> ReadCardReply(const QByteArray& reply)
{
    CardReply answer{.text = QString::fromUtf8(reply)};
    if (!answer.text.contains("ResultCode"))
        return std::nullopt;
    answer.code = FindReplyValue(answer.text, "ResultCode", answer.next);
    answer.message = FindReplyValue(answer.text, "ResultMsg", answer.next);
    return answer;
}

std::optional<QByteArray> PostCardForm(const QString& path, const QString& form)
{
    return PostForm(kCardRelayHost.Get() + path, kCardRelayPort.Get(),
                    {"Content-Type: application/x-www-form-urlencoded"}, form);
}

namespace {

using Field = std::pair<const char*, QString>;

QString JoinForm(std::initializer_list<Field> fields)
{
    QStringList parts;
    for (const auto& [name, value] : fields)
        parts << QString("%1=%2").arg(name, value);
    return parts.join('&');
}

} // namespace

// The page's own encoding of some fields, every byte as %XX, is kept; what it took raw is encoded as a form is.
QString PaymentForm(const CardPayment& p)
{
    return JoinForm({{"CoID", QString::number(p.companyId)},
                     {"CustomerID", QString::number(p.customerId)},
                     {"UserID", UrlEncodeUtf8(p.userId)},
                     {"BID", FormValue(p.billingKey)},
                     {"MID", FormValue(p.merchantId)},
                     {"EncodeKey", UrlEncodeUtf8(p.merchantKey)},
                     {"Moid", QString::number(p.orderId)},
                     {"GoodsName", "대리운전"},
                     {"Amt", QString::number(p.amount)},
                     {"BuyerName", FormValue(p.buyerName)},
                     {"BuyerTel", FormValue(p.buyerTel)},
                     {"BuyerEmail", UrlEncodeUtf8(p.buyerEmail)},
                     {"CardQuota", "00"},
                     {"CancelPwd", FormValue(p.cancelPassword)},
                     {"CardNo", UrlEncodeUtf8(p.cardNumber)}});
}

QString RegistrationForm(const CardRegistration& c)
{
    return JoinForm({{"CoID", QString::number(c.companyId)},
                     {"CustomerID", QString::number(c.customerId)},
                     {"UserID", FormValue(c.userId)},
                     {"BuyerTel", FormValue(QString(c.buyerTel).remove('-'))},
                     {"BuyerEmail", FormValue(c.buyerEmail)},
                     {"CardNo", FormValue(c.cardNumber)},
                     {"ExpMonth", FormValue(c.expiryMonth)},
                     {"ExpYear", FormValue(c.expiryYear)},
                     {"MID", FormValue(c.merchantId)},
                     {"EncodeKey", UrlEncodeUtf8(c.merchantKey)},
                     {"GoodsName", "대리운전요금"},
                     {"BuyerName", FormValue(c.buyerName)}});
}

QString MaskCardNumber(const QString& number)
{
    int digitsLeft = 0;
    for (const QChar c : number)
        digitsLeft += c.isDigit();
    QString masked = number;
    for (QChar& c : masked)
        if (c.isDigit() && digitsLeft-- > 4)
            c = '*';
    return masked;
}
