#pragma once

#include "platform/odbc/Result.h"

#include <QString>

/// The id that names one operator's save across its tries. It is made before the first try and sent with each retry,
/// so that a save which the server stored while the answer was lost is answered again instead of stored twice; once
/// the server has answered, the next save is another action and gets another id.
class PendingRequest
{
public:
    /// The id of the save under way, made now if none is.
    const QString& Id();
    /// After a try: unless the link failed, so that nobody knows whether the server stored the save, the next save is
    /// a new action.
    void Settle(const odbc::Result& result);

private:
    QString m_id;
};

/// A new id for a save that is one action by itself.
QString NewRequestId();
