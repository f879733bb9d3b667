-- The organisation tree of the desk, one level at a time. Every company is its own centre or lies under one, and its
-- own in-group or lies under one (see tg_DeriveAncestors), so the four levels show each company exactly once.
CREATE FUNCTION bp_GetListCallGroup() RETURNS TABLE (GroupID integer, GroupName text)
LANGUAGE sql STABLE AS $$
    SELECT GroupID, GroupName FROM tbCallGroup ORDER BY GroupName COLLATE "ko-x-icu", GroupID
$$;

CREATE FUNCTION bp_GetListCenter(p_group integer) RETURNS TABLE (GroupID integer, CenterID integer, CoName text)
LANGUAGE sql STABLE AS $$
    SELECT CoGroup, CoID, CoName FROM tbCompany
    WHERE CoGroup = p_group AND CenterID = CoID
    ORDER BY OrgLevel, CoName COLLATE "ko-x-icu", CoID
$$;

CREATE FUNCTION bp_GetListInGroup(p_group integer, p_centre integer)
RETURNS TABLE (GroupID integer, CenterID integer, InGroupID integer, InGroupName text)
LANGUAGE sql STABLE AS $$
    SELECT c.CoGroup, c.CenterID, c.CoID, coalesce(g.InGroupName, c.CoName) FROM tbCompany c
    LEFT JOIN tbInGroup g ON g.InGroupID = c.CoID
    WHERE c.CoGroup = p_group AND c.CenterID = p_centre AND c.CoInGroup = c.CoID
    ORDER BY c.OrgLevel, coalesce(g.InGroupName, c.CoName) COLLATE "ko-x-icu", c.CoID
$$;

CREATE FUNCTION bp_GetListCompany(p_group integer, p_centre integer, p_in_group integer)
RETURNS TABLE (GroupID integer, CenterID integer, InGroupID integer, CoID integer, CoName text)
LANGUAGE sql STABLE AS $$
    SELECT CoGroup, CenterID, CoInGroup, CoID, CoName FROM tbCompany
    WHERE CoGroup = p_group AND CenterID = p_centre AND CoInGroup = p_in_group
    ORDER BY OrgLevel, CoName COLLATE "ko-x-icu", CoID
$$;
