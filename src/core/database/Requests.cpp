#include "core/database/Requests.h"

#include <QUuid>

#include <algorithm>

const QString& PendingRequest::Id()
{
    if (m_id.isEmpty())
        m_id = NewRequestId();
    return m_id;
}

void PendingRequest::Settle(const odbc::Result& result)
{
    // Class 08 is the link, 57P the server going away under the statement.
    const auto unknown = [](const odbc::Diagnostic& record) {
        return record.state.startsWith("08") || record.state.startsWith("57P");
    };
    if (result || std::ranges::none_of(result.Diagnostics(), unknown))
        m_id.clear();
}

QString NewRequestId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}
