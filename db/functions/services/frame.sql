-- What the main window's status bar shows of a company of the caller's reach: its SMS credit, its call money and how
-- many companies it reaches besides itself. No row for another company.
CREATE FUNCTION bp_GetCoMoneyInfo1(p_company integer)
RETURNS TABLE (SmsCount bigint, CallMoney bigint, MemberCount integer)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_Caller();
    IF NOT fn_InReach(p_company) THEN
        RETURN;
    END IF;
    RETURN QUERY
    SELECT c.smsMoney, c.CallMoney,
           (SELECT count(*)::integer FROM vwCompanyReach r WHERE r.ViewerID = c.CoID AND r.CoID <> c.CoID)
    FROM tbCompany c
    WHERE c.CoID = p_company;
END $$;

-- Riders at work and riders in service, in the call group, the in-group and the company of the caller: only his own
-- call group and in-group, and a company of his reach, are counted.
CREATE FUNCTION bp_GetWorkRider(p_group integer, p_in_group integer, p_company integer)
RETURNS TABLE (GroupAtWork integer, InGroupAtWork integer, CompanyAtWork integer, GroupRiders integer,
               InGroupRiders integer, CompanyRiders integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_group integer := (SELECT CoGroup FROM tbCompany WHERE CoID = v_caller.CoID AND CoGroup = p_group);
    v_in_group integer := CASE WHEN p_in_group = v_caller.InGroupID OR fn_InReach(p_in_group) THEN p_in_group END;
    v_company integer := CASE WHEN fn_InReach(p_company) THEN p_company END;
BEGIN
    RETURN QUERY
    SELECT count(*) FILTER (WHERE r.AtWork = 1 AND c.CoGroup = v_group)::integer,
           count(*) FILTER (WHERE r.AtWork = 1 AND c.CoInGroup = v_in_group)::integer,
           count(*) FILTER (WHERE r.AtWork = 1 AND r.RCoID = v_company)::integer,
           count(*) FILTER (WHERE c.CoGroup = v_group)::integer,
           count(*) FILTER (WHERE c.CoInGroup = v_in_group)::integer,
           count(*) FILTER (WHERE r.RCoID = v_company)::integer
    FROM tbRider r
    JOIN tbCompany c ON c.CoID = r.RCoID
    WHERE r.RIsOut = 0;
END $$;
