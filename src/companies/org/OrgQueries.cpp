/*
 * Reads the organisation tree one level at a time. Each loader takes the parent node, sends the
 * ids of its path and passes the result to `Nodes`, which turns the rows into nodes of the next
 * level down.
 */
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
    // The level is not among the columns read. It has to be set here, because a node left alone
    // would count as a `CallGroup`.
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

std::optional<std::vector<OrgNode>> LoadCentresOf(const OrgNode& callGroup)
{
    return Nodes(theApp.Connection().Run("{ call bp_GetListCenter(?) }", callGroup.callGroupId), OrgTreeLevel::Centre,
                 &N::callGroupId, &N::centreId, &N::name);
}

std::optional<std::vector<OrgNode>> LoadInGroupsOf(const OrgNode& centre)
{
    return Nodes(theApp.Connection().Run("{ call bp_GetListInGroup(?,?) }", centre.callGroupId, centre.centreId),
                 OrgTreeLevel::InGroup, &N::callGroupId, &N::centreId, &N::inGroupId, &N::name);
}

std::optional<std::vector<OrgNode>> LoadCompaniesOf(const OrgNode& inGroup)
{
    // All three ids are sent, and the rows bring them back with the company's own, so each node
    // holds its full path.
    return Nodes(theApp.Connection().Run("{ call bp_GetListCompany(?,?,?) }", inGroup.callGroupId, inGroup.centreId,
                                         inGroup.inGroupId),
                 OrgTreeLevel::Company, &N::callGroupId, &N::centreId, &N::inGroupId, &N::companyId, &N::name);
}
