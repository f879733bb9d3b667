/*
 * Runs the stored procedures behind the centre's settings screens and turns their answers into
 * plain structs or a short verdict. The list loaders but one give nullopt when the call fails, so
 * a caller can tell a failure from an empty list. The writers look at the procedure's return
 * value: some ask only whether there is one, the two that write a line key also read it. Nothing
 * is kept between calls, so callers load again after a write to see what the server holds.
 */
#include "companies/centre/CentreQueries.h"

#include "core/App.h"

std::optional<std::vector<CentreMember>> LoadCentreMembers(int centreId)
{
    odbc::Result result = theApp.Query("{ call bp_SearchCenterConfig(?) }", centreId);
    if (!result)
        return std::nullopt;
    using M = CentreMember;
    // Only member pointers are passed, no column names, so their order is tied to the order of the
    // procedure's columns. Moving one here without the procedure would fill the wrong field.
    return result.Rows(&M::companyId, &M::name, &M::representative, &M::phone, &M::lineKey, &M::centreFee, &M::coverFee,
                       &M::baseCallMoney, &M::mayTakeOrders, &M::treeLevel, &M::parentId);
}

bool SetCompanyFees(int companyId, int centreFee, int coverFee, int baseCallMoney)
{
    // The fees go out as they stand: with (12, -1, 500, -1) the procedure receives both -1 values,
    // and nothing here tests for `kFeeUnchanged`. Any return value counts as success; only a
    // missing one gives false.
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
    // Only 1 means stored. Any other number that comes back, 0 for instance, is reported as
    // `Taken`, while a call without an answer has already left as `Failed`.
    return *answer == 1 ? LineResult::Stored : LineResult::Taken;
}

std::optional<std::vector<MemberSwitches>> LoadMemberSwitches(int centreId)
{
    odbc::Result result = theApp.Query("{ call bp_CenterCompanySetting(?) }", centreId);
    if (!result)
        return std::nullopt;
    using S = MemberSwitches;
    return result.Rows(&S::companyId, &S::name, &S::orgLevel, &S::showsRiderPositions, &S::riderMoneyMode,
                       &S::riderScope, &S::ownCompanyOnly, &S::sharedSettlement, &S::hidesCancelMenu,
                       &S::mayForceDispatch, &S::showsFullNumbers);
}

bool SaveMemberSwitches(const MemberSwitches& s)
{
    // The id picks the company and the eight switches follow in the order of the placeholders. All
    // eight are written at once, so the caller must pass a fully filled struct; `name` and
    // `orgLevel` are not sent.
    return theApp
        .ExecReturn("{? = call bp_CenterCompanySettingUpdate(?, ?, ?, ?, ?, ?, ?, ?, ?)}", s.companyId,
                    s.showsRiderPositions, s.riderMoneyMode, s.riderScope, s.ownCompanyOnly, s.sharedSettlement,
                    s.hidesCancelMenu, s.mayForceDispatch, s.showsFullNumbers)
        .has_value();
}

std::optional<std::vector<CompanyFeeRow>> LoadCompanyFees(int companyId, FeeMode mode)
{
    odbc::Result result = theApp.ExecProc("bp_GetCompanyConfig(?, ?)", companyId, int(mode));
    if (!result)
        return std::nullopt;
    using R = CompanyFeeRow;
    return result.Rows(&R::companyId, &R::fee, &R::settlementId, &R::name, &R::lineKey);
}

std::vector<SettlementCompany> LoadSettlementCompanies(int companyId, FeeMode mode)
{
    return theApp.ExecProc("bp_GetPaymentComList(?, ?)", companyId, int(mode))
        .Rows(&SettlementCompany::companyId, &SettlementCompany::name);
}

LineResult SaveCompanyFee(int companyId, int fee, int settlementId, const QString& lineKey, FeeMode mode)
{
    // The fee and the settlement company travel with the line key in one call, so there is one
    // verdict for all three. The mode goes as its number, 0 for `Centre` and 1 for `Internal`,
    // which ties the enum's values to the procedure.
    const std::optional<int> answer = theApp.ExecReturn("{? = call bp_SetCompanyConfig(?, ?, ?, ?, ?)}", companyId, fee,
                                                        settlementId, lineKey, int(mode));
    if (!answer)
        return LineResult::Failed;
    return *answer == 1 ? LineResult::Stored : LineResult::Taken;
}

std::optional<std::vector<CompanyLineRow>> LoadCompanyLines(int companyId)
{
    odbc::Result result = theApp.ExecProc("bp_GetCompanyCTI(?)", companyId);
    if (!result)
        return std::nullopt;
    using R = CompanyLineRow;
    return result.Rows(&R::companyId, &R::name, &R::lineKey);
}

std::optional<std::vector<ChartMember>> LoadCentreChart(int centreId, int companyId)
{
    odbc::Result result = theApp.Query("{ call bp_OrgCenter(?, ?) }", centreId, companyId);
    if (!result)
        return std::nullopt;
    using M = ChartMember;
    return result.Rows(&M::name, &M::representative, &M::phone, &M::mobile, &M::priNumber, &M::account,
                       &M::cancelPhone);
}
