#include "customers/app/PushNotice.h"

#include <QCoreApplication>

namespace {

QByteArray JsonString(const QString& text)
{
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out +=
                    QByteArray("\\u00") + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                out += c;
        }
    }
    return out + "\"";
}

} // namespace

QByteArray PushNoticeBody(const QString& topicKey, const QString& title, const QString& body)
{
    return "{ \"to\":" + JsonString("/topics/QV_" + topicKey) + ",\"data\" : {\"title\":" + JsonString(title) +
           ",\"body\":" + JsonString(body) + "}}";
}

HttpRequest PushNoticeRequest(const QString& address, const QString& serverKey, const QString& topicKey,
                              const QString& title, const QString& body)
{
    HttpRequest request;
    request.address = address;
    request.headers = {"Authorization: key=" + serverKey.toUtf8(), "Content-Type: application/json; charset=\"utf-8\"",
                       "User-Agent: " + QCoreApplication::applicationName().toUtf8()};
    request.body = PushNoticeBody(topicKey, title, body);
    request.timeLimit = std::chrono::seconds(10);
    return request;
}
