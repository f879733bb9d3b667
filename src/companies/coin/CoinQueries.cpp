/*
 * Reads riders' debts, their ledger and its type labels through stored procedures. Result columns
 * bind to struct members by position, so each member list must follow its procedure's column
 * order.
 */
#include "companies/coin/CoinQueries.h"

#include "core/App.h"
#include "kit/Boxes.h"

std::vector<RiderDebt> LoadRiderDebts(int companyId)
{
    return theApp.Query("{ call bp_GetRiderDebts(?) }", companyId)
        .Rows(&RiderDebt::riderId, &RiderDebt::name, &RiderDebt::number, &RiderDebt::owed, &RiderDebt::companyId,
              &RiderDebt::phone);
}

std::optional<qint64> LoadRiderDebt(int riderId)
{
    struct Debt
    {
        int riderId = 0;
        qint64 owed = 0;
    };
    const auto debt = theApp.Query("{ call bp_GetRiderDebt(?) }", riderId).Row(&Debt::riderId, &Debt::owed);
    // The rider id is read only because the debt is the second column; the caller gets the debt
    // alone.
    return debt ? std::optional(debt->owed) : std::nullopt;
}

std::optional<std::vector<RiderLedgerRow>> LoadRiderLedger(int companyId, const QDateTime& from, const QDateTime& to)
{
    odbc::Result result =
        theApp.Connection().Run("{ call bp_GetRiderDeposits(?, ?, ?) }", companyId,
                                from.toString("yyyy-MM-dd HH:mm:ss"), to.toString("yyyy-MM-dd HH:mm:ss"));
    std::vector<RiderLedgerRow> rows = result.Rows(
        &RiderLedgerRow::riderNumber, &RiderLedgerRow::riderName, &RiderLedgerRow::type, &RiderLedgerRow::price,
        &RiderLedgerRow::movedAt, &RiderLedgerRow::bookedBy, &RiderLedgerRow::remark);
    // The test stands after the fetch, so a failed result answers nothing, while a period without
    // bookings answers an empty list. Only the first diagnostic is shown.
    if (!result) {
        if (!result.Diagnostics().empty())
            ShowBox({.text = DiagnosticText(result.Diagnostics().front()), .title = "진단 정보"});
        return std::nullopt;
    }
    return rows;
}

std::map<int, QString> LoadLedgerTypeLabels()
{
    struct TypeLabel
    {
        int type = 0;
        QString label;
    };
    std::map<int, QString> labels;
    // A type that comes twice keeps its last label.
    for (const TypeLabel& entry :
         theApp.Query("{ call bp_GetTongjangTypes() }").Rows(&TypeLabel::type, &TypeLabel::label))
        labels[entry.type] = entry.label;
    return labels;
}
