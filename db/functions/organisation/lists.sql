-- The organisation tree of the desk, one level at a time. Every company is its own centre or lies under one, and its
-- own in-group or lies under one (see tg_DeriveAncestors), so the four levels show each company exactly once.
--
-- The tree is an administrator's (class 0 or 1) of a company that is its own centre or heads its own in-group, as the
-- desk shows it: it lists the companies of his reach, under his own call group, centre and in-group and those of his
-- reach. Anyone else gets an empty tree.

CREATE FUNCTION fn_SeesOrgTree(p_caller tpCaller) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT p_caller.UserClass <= 1 AND p_caller.CoID IN (p_caller.CenterID, p_caller.InGroupID)
$$;

CREATE FUNCTION bp_GetListCallGroup() RETURNS TABLE (GroupID integer, GroupName text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT g.GroupID, g.GroupName FROM tbCallGroup g, fn_Caller() me
    WHERE fn_SeesOrgTree(me)
      AND EXISTS (SELECT FROM vwCompanyReach r JOIN tbCompany c ON c.CoID = r.CoID
                  WHERE r.ViewerID = me.CoID AND c.CoGroup = g.GroupID)
    ORDER BY g.GroupName COLLATE "ko-x-icu", g.GroupID
$$;

CREATE FUNCTION bp_GetListCenter(p_group integer) RETURNS TABLE (GroupID integer, CenterID integer, CoName text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT c.CoGroup, c.CoID, c.CoName FROM tbCompany c, fn_Caller() me
    WHERE c.CoGroup = p_group AND c.CenterID = c.CoID
      AND fn_SeesOrgTree(me)
      AND (c.CoID = me.CenterID
           OR EXISTS (SELECT FROM vwCompanyReach r WHERE r.ViewerID = me.CoID AND r.CoID = c.CoID))
    ORDER BY c.OrgLevel, c.CoName COLLATE "ko-x-icu", c.CoID
$$;

CREATE FUNCTION bp_GetListInGroup(p_group integer, p_centre integer)
RETURNS TABLE (GroupID integer, CenterID integer, InGroupID integer, InGroupName text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT c.CoGroup, c.CenterID, c.CoID, coalesce(g.InGroupName, c.CoName) FROM tbCompany c
    LEFT JOIN tbInGroup g ON g.InGroupID = c.CoID
    CROSS JOIN fn_Caller() me
    WHERE c.CoGroup = p_group AND c.CenterID = p_centre AND c.CoInGroup = c.CoID
      AND fn_SeesOrgTree(me)
      AND (c.CoID = me.InGroupID
           OR EXISTS (SELECT FROM vwCompanyReach r WHERE r.ViewerID = me.CoID AND r.CoID = c.CoID))
    ORDER BY c.OrgLevel, coalesce(g.InGroupName, c.CoName) COLLATE "ko-x-icu", c.CoID
$$;

CREATE FUNCTION bp_GetListCompany(p_group integer, p_centre integer, p_in_group integer)
RETURNS TABLE (GroupID integer, CenterID integer, InGroupID integer, CoID integer, CoName text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT c.CoGroup, c.CenterID, c.CoInGroup, c.CoID, c.CoName FROM tbCompany c, fn_Caller() me
    WHERE c.CoGroup = p_group AND c.CenterID = p_centre AND c.CoInGroup = p_in_group
      AND fn_SeesOrgTree(me) AND EXISTS (SELECT FROM vwCompanyReach r WHERE r.ViewerID = me.CoID AND r.CoID = c.CoID)
    ORDER BY c.OrgLevel, c.CoName COLLATE "ko-x-icu", c.CoID
$$;
