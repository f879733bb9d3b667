/*
 * Checks the address, posts the form through `Fetch` and cuts the reply to a fixed length;
 * `FormValue` prepares single values for such a form.
 */
#include "companies/money/PostForm.h"

#include "platform/net/Http.h"

#include <QUrl>

namespace {

constexpr qsizetype kReplyLimit = 19'999;

} // namespace

std::optional<QByteArray> PostForm(const QString& url, int port, const QByteArrayList& headers, const QString& form)
{
    QUrl address(url, QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != "http" && scheme != "https") || address.host().isEmpty())
        return std::nullopt;
    if (port > 0)
        address.setPort(port);

    HttpRequest request;
    request.address = address.toString(QUrl::FullyEncoded);
    request.headers = headers;
    request.body = form.toUtf8() + '\0';
    // A long reply is cut where the pages' readers stop, not refused.
    request.sizeLimit = 1 << 20;
    const HttpReply reply = Fetch(request);
    if (!reply.Succeeded())
        return std::nullopt;
    return reply.body.left(kReplyLimit);
}

QString FormValue(const QString& value)
{
    // Encode each value alone, before joining: `a&b=c` becomes `a%26b%3Dc`, whereas encoding a
    // whole form would also turn its separators into data.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}
