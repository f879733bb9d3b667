#pragma once

#include <QString>

#include <optional>
#include <vector>

/// The levels of the organisation tree, from the top.
enum class OrgTreeLevel { CallGroup = 0, Centre = 1, InGroup = 2, Company = 3 };

/// One node of the tree: the ids of its whole path, so that its children's query takes them as they stand. Ids that
/// its level does not reach are 0.
struct OrgNode
{
    OrgTreeLevel level = OrgTreeLevel::CallGroup;
    int callGroupId = 0;
    int centreId = 0;
    int inGroupId = 0;
    int companyId = 0;
    QString name;
};

// Each gives nothing when the call failed; the caller tells the operator.

std::optional<std::vector<OrgNode>> LoadCallGroups();
/// The children of a node, which carry its path's ids on.
std::optional<std::vector<OrgNode>> LoadCentresOf(const OrgNode& callGroup);
std::optional<std::vector<OrgNode>> LoadInGroupsOf(const OrgNode& centre);
std::optional<std::vector<OrgNode>> LoadCompaniesOf(const OrgNode& inGroup);
