#include "companies/branches/BranchQueries.h"

#include "core/App.h"

std::optional<std::vector<CallBranch>> LoadBranches(int companyId)
{
    odbc::Result result = theApp.Query("{ call bp_SelectChild(?) }", companyId);
    if (!result)
        return std::nullopt;
    using B = CallBranch;
    return result.Rows(&B::branchId, &B::name, &B::memo, &B::inUse, &B::lines);
}

std::optional<int> SaveBranch(int companyId, const CallBranch& b)
{
    return theApp.ExecReturn("{? = call bp_SaveChild(?, ?, ?, ?, ?, ?)}", companyId, b.branchId, b.name, b.memo,
                             b.inUse, b.lines);
}

bool SaveCancelReasons(int companyId, const std::array<QString, 9>& r)
{
    return theApp
        .ExecReturn("{? = call bp_SetCancelReasons(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)}", companyId, r[0], r[1], r[2], r[3],
                    r[4], r[5], r[6], r[7], r[8])
        .has_value();
}
