#include "companies/centre/CentreQueries.h"

#include "core/App.h"

std::optional<std::vector<CentreMember>> LoadCentreMembers(int centreId)
{
    odbc::Result result = theApp.Query("{ call bp_SearchCenterConfig(?) }", centreId);
    if (!result)
        return std::nullopt;
    using M = CentreMember;
    return result.Rows(&M::companyId, &M::name, &M::representative, &M::phone, &M::lineKey, &M::centreFee,
                       &M::coverFee, &M::baseCallMoney, &M::mayTakeOrders, &M::treeLevel, &M::parentId);
}

bool SetCompanyFees(int companyId, int centreFee, int coverFee, int baseCallMoney)
{
    return theApp.ExecReturn("{? = call bp_SetCompanyFee (?, ?, ?, ?)}", companyId, centreFee, coverFee, baseCallMoney)
        .has_value();
}

bool SetCompanyAccept(int companyId, bool mayTakeOrders)
{
    return theApp.ExecReturn("{? = call bp_SetCompanyAccept (?, ?)}", companyId, mayTakeOrders ? 1 : 0).has_value();
}

LineResult SetCompanyLine(int companyId, const QString& lineKey)
{
    const std::optional<int> answer = theApp.ExecReturn("{? = call bp_SetCompanyCTI (?, ?)}", companyId, lineKey);
    if (!answer)
        return LineResult::Failed;
    return *answer == 1 ? LineResult::Stored : LineResult::Taken;
}
