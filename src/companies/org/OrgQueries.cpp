#include "companies/org/OrgQueries.h"

#include "core/App.h"

namespace {

using N = OrgNode;

/// The rows as nodes of that level; nothing when the call failed.
template <class... Fields>
std::optional<std::vector<OrgNode>> Nodes(odbc::Result result, OrgTreeLevel level, const Fields&... fields)
{
    std::vector<OrgNode> nodes = result.Rows(fields...);
    if (!result)
        return std::nullopt;
    for (OrgNode& node : nodes)
        node.level = level;
    return nodes;
}

} // namespace

std::optional<std::vector<OrgNode>> LoadCallGroups()
{
    return Nodes(theApp.Connection().Run("{ call bp_GetListCallGroup }"), OrgTreeLevel::CallGroup, &N::callGroupId,
                 &N::name);
}

std::optional<std::vector<OrgNode>> LoadOrgChildren(const OrgNode& parent)
{
    odbc::Connection& connection = theApp.Connection();
    switch (parent.level) {
    case OrgTreeLevel::CallGroup:
        return Nodes(connection.Run("{ call bp_GetListCenter(?) }", parent.callGroupId), OrgTreeLevel::Centre,
                     &N::callGroupId, &N::centreId, &N::name);
    case OrgTreeLevel::Centre:
        return Nodes(connection.Run("{ call bp_GetListInGroup(?,?) }", parent.callGroupId, parent.centreId),
                     OrgTreeLevel::InGroup, &N::callGroupId, &N::centreId, &N::inGroupId, &N::name);
    case OrgTreeLevel::InGroup:
        return Nodes(
            connection.Run("{ call bp_GetListCompany(?,?,?) }", parent.callGroupId, parent.centreId, parent.inGroupId),
            OrgTreeLevel::Company, &N::callGroupId, &N::centreId, &N::inGroupId, &N::companyId, &N::name);
    case OrgTreeLevel::Company: break;
    }
    return std::vector<OrgNode>{};
}
