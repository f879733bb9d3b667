/*
 * Sends one amount and memo for a list of riders to the server as a single call and reads the
 * counts from its answer row.
 */
#include "riders/logs/BulkChargeQueries.h"

#include "core/App.h"
#include "core/database/Requests.h"

#include <QStringList>

std::optional<BulkChargeAnswer> ChargeRidersInBulk(const std::vector<int>& riderIds, DepositKind kind, int amount,
                                                   const QString& memo)
{
    // The ids travel as one text argument in the order given: 7, 12 and 9 become {7,12,9}.
    QStringList riders;
    for (const int riderId : riderIds)
        riders << QString::number(riderId);
    // One batch is one action: every try of it carries the same request.
    odbc::Result result =
        theApp.RunSave("{ call bp_RSaveMoneyBatch(?,?,?,?,?,?,?) }", "{" + riders.join(',') + "}", int(kind), amount,
                       theApp.m_nCompanyID, theApp.m_nInGroupID, memo, NewRequestId());
    if (!result) {
        ShowErrorDiagnostics(result);
        return std::nullopt;
    }
    return result.Row(&BulkChargeAnswer::charged, &BulkChargeAnswer::refused, &BulkChargeAnswer::stoppedShort);
}
