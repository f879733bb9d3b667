#pragma once

#include "core/model/ObjOrder.h"
#include "platform/odbc/Connection.h"

#include <optional>
#include <vector>

/// Whose orders a full load fetches, and how this desk shows them: taken from the application object on its thread.
struct DeskOrders
{
    int level = 0;
    int companyId = 0;
    int inGroupId = 0;
    int centreId = 0;
    int branchId = 0;
    int userNo = 0;
    QString localAreaCode;
    int reservationLeadMinutes = 0;
};

/// The orders of a desk, fetched in parts over several connections at once (`ReadInParts`), each reading and building
/// its share on a thread of its own. All the parts read one snapshot: the first connection exports the snapshot of its
/// transaction and the others import it, so together they give exactly what one call would have given at that moment.
/// The extra connections live for the load only; a part whose connection cannot open is fetched on the first one.
class OrderLoad
{
public:
    static constexpr int kParts = 3;

    /// The orders, read in a transaction of `own`, which must be open; nothing when a part failed, and then `Failure`
    /// tells why. `extra` is where the other connections go.
    std::optional<std::vector<OrderPtr>> Run(odbc::Connection& own, const odbc::ConnectionSettings& extra,
                                             const DeskOrders& desk);
    /// The first call that failed, after `Run` gave nothing.
    const odbc::Result* Failure() const { return m_failure ? &*m_failure : nullptr; }

private:
    std::optional<odbc::Result> m_failure;
};
