#pragma once

#include "platform/odbc/Result.h"

#include <QString>

/// The most that one movement of money may carry, and the text with which the database refuses more. A form checks it
/// before the call so that the operator can correct the amount.
inline constexpr int kLargestMovement = 100'000'000;
inline const QString kLargestMovementText = "한 번에 100,000,000원을 넘는 금액은 처리할 수 없습니다.";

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
