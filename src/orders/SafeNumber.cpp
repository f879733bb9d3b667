/*
 * Gives a lent number back with one HTTP request and reads the answer from the reply's text.
 * ReleaseSafeNumber() takes host, port and key from the settings, builds the address and reports
 * success only when both the transfer and the reply's code say so. A blank host ends it before
 * anything is sent.
 */
#include "orders/SafeNumber.h"

#include "platform/net/Http.h"

#include <QUrl>

namespace {

QString Encoded(QString value)
{
    // The service reads numbers without blanks.
    value.remove(' ');
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString SafeNumberReleaseAddress(const QString& host, int port, const QString& customerPhone, const QString& safeNumber,
                                 const QString& key)
{
    // The encoded values go in through one arg() call, which fills them in a single pass; in
    // chained calls the "%2" of an encoded "%2B" could be taken for a place marker.
    return QString("http://%1:%2/?Command=Release&CFNum1=%3&SafeNum=%4&key=%5")
        .arg(QString(host).remove(' '))
        .arg(port)
        .arg(Encoded(customerPhone), Encoded(safeNumber), Encoded(key));
}

bool IsSafeNumberReleased(const QByteArray& reply)
{
    const QString text = QString::fromUtf8(reply);
    const qsizetype tag = text.indexOf("ResultCode");
    if (tag < 0)
        return false;
    // Searching for ">" after the name skips any attributes of the tag.
    const qsizetype start = text.indexOf('>', tag);
    const qsizetype end = text.indexOf("</ResultCode>", start);
    if (start < 0 || end < 0)
        return false;
    return text.mid(start + 1, end - start - 1).trimmed() == "0000";
}

bool ReleaseSafeNumber(const QString& customerPhone, const QString& safeNumber)
{
    const QString host = kSafeNumberHost.Get();
    if (host.trimmed().isEmpty())
        return false;
    HttpRequest request;
    request.address =
        SafeNumberReleaseAddress(host, kSafeNumberPort.Get(), customerPhone, safeNumber, kSafeNumberKey.Get());
    const HttpReply reply = Fetch(request);
    return reply.Succeeded() && IsSafeNumberReleased(reply.body);
}
