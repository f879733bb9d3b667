-- What the main window's status bar shows of a company: its SMS credit, its call money and how many companies it
-- reaches besides itself.
CREATE FUNCTION bp_GetCoMoneyInfo1(p_company integer)
RETURNS TABLE (SmsCount bigint, CallMoney bigint, MemberCount integer)
LANGUAGE sql STABLE AS $$
    SELECT c.smsMoney, c.CallMoney,
           (SELECT count(*)::integer FROM vwCompanyReach r WHERE r.ViewerID = c.CoID AND r.CoID <> c.CoID)
    FROM tbCompany c
    WHERE c.CoID = p_company
$$;

-- Riders at work and riders in service, in the call group, the in-group and the company.
CREATE FUNCTION bp_GetWorkRider(p_group integer, p_in_group integer, p_company integer)
RETURNS TABLE (GroupAtWork integer, InGroupAtWork integer, CompanyAtWork integer, GroupRiders integer,
               InGroupRiders integer, CompanyRiders integer)
LANGUAGE sql STABLE AS $$
    SELECT count(*) FILTER (WHERE r.AtWork = 1 AND c.CoGroup = p_group)::integer,
           count(*) FILTER (WHERE r.AtWork = 1 AND c.CoInGroup = p_in_group)::integer,
           count(*) FILTER (WHERE r.AtWork = 1 AND r.RCoID = p_company)::integer,
           count(*) FILTER (WHERE c.CoGroup = p_group)::integer,
           count(*) FILTER (WHERE c.CoInGroup = p_in_group)::integer,
           count(*) FILTER (WHERE r.RCoID = p_company)::integer
    FROM tbRider r
    JOIN tbCompany c ON c.CoID = r.RCoID
    WHERE r.RIsOut = 0
$$;
