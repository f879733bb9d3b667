#include "companies/transfers/TransferQueries.h"

#include "core/App.h"

#include <QStringList>

std::optional<std::vector<TransferPartner>> FindTransferPartners(TransferKind kind, const QString& text)
{
    odbc::Result result =
        theApp.Lookup("{ call bp_FindTransferObject1 (?, ?, ?) }", static_cast<int>(kind), text, theApp.m_nCompanyID);
    std::vector<TransferPartner> partners =
        result.Rows(&TransferPartner::id, &TransferPartner::name, &TransferPartner::phone);
    if (!result)
        return std::nullopt;
    return partners;
}

std::optional<int> TransferCallMoney(TransferKind kind, int sourceId, int targetId, int amount, const QString& memo,
                                     const QString& reason, PendingRequest& request)
{
    odbc::Result result = theApp.RunSave("{? = call bp_TransCallMoney(?, ?, ?, ?, ?, ?, ?)}", static_cast<int>(kind),
                                         sourceId, targetId, amount, memo, reason, request.Id());
    request.Settle(result);
    if (!result) {
        ShowErrorDiagnostics(result);
        return std::nullopt;
    }
    return result.ReturnValue();
}

std::vector<InGroupMember> LoadInGroupMembers(int inGroupId)
{
    return theApp.Query("{ call dbo.bp_ImposeCallmoneyIngroupCompanyList(?) }", inGroupId)
        .Rows(&InGroupMember::companyId, &InGroupMember::name, &InGroupMember::callMoney, &InGroupMember::phone,
              &InGroupMember::mobile);
}

std::optional<InGroupWithdrawal> WithdrawFromMembers(int inGroupId, const std::vector<int>& members, int amount,
                                                     const QString& memo, PendingRequest& request)
{
    QStringList ids;
    for (const int member : members)
        ids << QString::number(member);
    odbc::Result result = theApp.RunSave("{ call bp_ImposeCallmoneyIngroupCompanies(?, ?, ?, ?, ?) }", inGroupId,
                                         ids.join(','), amount, memo, request.Id());
    request.Settle(result);
    if (!result) {
        ShowErrorDiagnostics(result);
        return std::nullopt;
    }
    return result.Row(&InGroupWithdrawal::result, &InGroupWithdrawal::shortCompany);
}
