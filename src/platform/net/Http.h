#pragma once

#include "platform/Profile.h"

#include <QByteArrayList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

/// A PEM file of certificate authorities that HTTPS and FTPS servers may be signed by besides the system's, for an
/// office whose servers carry certificates of its own authority. Certificates are verified all the same.
inline const Setting<QString> kExtraAuthorities{"Web", "CaBundle", ""};

/// One HTTP, HTTPS or FTP exchange. Certificates are verified, against the system's authorities and those of
/// `kExtraAuthorities`, and redirections are not followed.
struct HttpRequest
{
    /// Sent as it stands, so values in it must be percent-encoded already.
    QString address;
    /// "Name: value"
    QByteArrayList headers;
    /// Makes it a POST; a form unless a header says otherwise.
    std::optional<QByteArray> body;
    QString user;
    QString password;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(5);
    /// A longer reply is a failure.
    qint64 sizeLimit = 1 << 20;
    /// FTP: the server connects back to us, for servers that refuse passive transfers.
    bool activeFtp = false;
    /// Told the bytes received and expected (0 when unknown).
    std::function<void(qint64, qint64)> onProgress;
};

struct HttpReply
{
    /// Why the exchange did not come to its end; empty when it did.
    QString error;
    /// Whether any of the request went out. After an error, the peer may then have acted on it.
    bool sent = false;
    int status = 0;
    /// The reply's header lines as they came.
    QByteArray head;
    QByteArray body;

    bool Succeeded() const { return error.isEmpty() && status / 100 == 2; }
};

/// Waits for the whole reply, handling no events meanwhile.
HttpReply Fetch(const HttpRequest& request);
