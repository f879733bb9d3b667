#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <optional>

/// Posts a form to a web page of the bank or card services and gives the reply body, at most 19,999 bytes; nothing when
/// the address is no http or https address or the exchange failed. The body is the form in UTF-8 followed by one zero
/// byte, as those pages expect. `port` overrides the address's own when above 0.
std::optional<QByteArray> PostForm(const QString& url, int port, const QByteArrayList& headers, const QString& form);

/// Percent-encodes a value for an "a=b&c=d" form, in UTF-8.
QString FormValue(const QString& value);
