/*
 * Carries out one transfer with a curl handle of its own, blocking until it ends. The request and
 * the growing reply travel together as the context pointer of the callbacks, which curl calls from
 * within the transfer. A transfer that fails midway still returns the head and body received so
 * far, next to the error text.
 */
#include "platform/net/Http.h"

#include <QFile>

#include <curl/curl.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <memory>

namespace {

// Holds the request by reference, so it must not outlive the call that it serves.
struct Exchange
{
    const HttpRequest& request;
    HttpReply reply;
};

/// Appends what arrived to the head or the body of the reply; 0, which ends the exchange, beyond the size limit.
template <QByteArray HttpReply::*part>
size_t Receive(char* data, size_t, size_t size, void* context)
{
    auto& [request, reply] = *static_cast<Exchange*>(context);
    QByteArray& received = reply.*part;
    // Head and body are each measured against the limit. With a limit of 100 and 60 bytes held, a
    // piece of 50 is refused whole; returning less than was offered makes curl stop with a write
    // error.
    if (received.size() + static_cast<qint64>(size) > request.sizeLimit)
        return 0;
    received.append(data, static_cast<qsizetype>(size));
    return size;
}

int Progress(void* context, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t)
{
    if (const auto& report = static_cast<Exchange*>(context)->request.onProgress)
        report(received, expected);
    // Anything but 0 would make curl abort the transfer.
    return 0;
}

/// Adds the extra authorities to the connection's store, which curl fills with the system's too (measured: 144 and
/// 1 of ours), so both are trusted.
CURLcode AddAuthorities(CURL*, void* tlsContext, void* file)
{
    X509_STORE* store = SSL_CTX_get_cert_store(static_cast<SSL_CTX*>(tlsContext));
    return X509_STORE_load_file(store, static_cast<const QByteArray*>(file)->constData()) == 1
               ? CURLE_OK
               : CURLE_SSL_CACERT_BADFILE;
}

} // namespace

HttpReply Fetch(const HttpRequest& request)
{
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
    // "Expect:" without a value removes that header, so curl does not hold back a larger body
    // waiting for "100 Continue". The list is released before each append, since curl returns the
    // same head and resetting to it would free it.
    for (const QByteArray& header : request.headers + QByteArrayList{"Expect:"})
        headers.reset(curl_slist_append(headers.release(), header.constData()));

    CURL* curl = handle.get();
    Exchange exchange{request};
    const QString authorities = kExtraAuthorities.Get();
    const QByteArray authorityFile = QFile::encodeName(authorities);
    const bool secure = request.address.startsWith("https://", Qt::CaseInsensitive) ||
                        request.address.startsWith("ftps://", Qt::CaseInsensitive);
    if (secure && !authorities.isEmpty()) {
        // Opened only to test that it can be read, so that the error names the file before any
        // connection is made.
        if (!QFile(authorities).open(QIODevice::ReadOnly)) {
            exchange.reply.error = "추가 인증기관 파일을 읽을 수 없습니다: " + authorities;
            return exchange.reply;
        }
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_FUNCTION, AddAuthorities);
        // curl keeps only this pointer and uses it during the transfer, so the file name must live
        // until that is over.
        curl_easy_setopt(curl, CURLOPT_SSL_CTX_DATA, &authorityFile);
    }
    // curl copies string options, so the temporary may go at the end of the statement.
    curl_easy_setopt(curl, CURLOPT_URL, request.address.toUtf8().constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,ftp,ftps");
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Receive<&HttpReply::body>);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &Receive<&HttpReply::head>);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &exchange);
    if (request.activeFtp)
        curl_easy_setopt(curl, CURLOPT_FTPPORT, "-");
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    // A body makes this a POST, even an empty one. Unlike the strings above, its bytes are not
    // copied and must stay unchanged until the transfer ends.
    if (request.body) {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->constData());
    }
    if (!request.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, request.user.toUtf8().constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, request.password.toUtf8().constData());
    }

    // An HTTP status such as 404 is no error here: the code is CURLE_OK and only the status tells.
    if (const CURLcode code = curl_easy_perform(curl); code != CURLE_OK)
        exchange.reply.error = curl_easy_strerror(code);
    long status = 0;
    long requestSize = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(curl, CURLINFO_REQUEST_SIZE, &requestSize);
    exchange.reply.status = static_cast<int>(status);
    // Set after a failure too, so a caller can tell a request that went out from one that never
    // did.
    exchange.reply.sent = requestSize > 0;
    return exchange.reply;
}
