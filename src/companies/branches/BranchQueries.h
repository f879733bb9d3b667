#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

/// A call branch (콜지사) of the signed-in company.
struct CallBranch
{
    int branchId = 0; ///< 0 for a new one
    QString name;
    QString memo;
    int inUse = 1;
    QString lines; ///< line numbers separated by commas
};

/// Nothing after a failure that has shown its boxes.
std::optional<std::vector<CallBranch>> LoadBranches(int companyId);
/// The branch's id, 0 for one that is not the company's; nothing after a failure that has shown its boxes.
std::optional<int> SaveBranch(int companyId, const CallBranch& branch);

/// False after a failure that has shown its boxes.
bool SaveCancelReasons(int companyId, const std::array<QString, 9>& reasons);
