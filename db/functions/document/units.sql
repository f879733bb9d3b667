-- The organisation units that a desk loads its lists by, beside the companies of its reach.

-- The caller's own in-group, centre, situation room and top company, whose companies' names, call branches and
-- joined companies a desk below them lists too, or a company in its reach.
CREATE FUNCTION fn_RequireUnit(p_unit integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF p_unit NOT IN (v_caller.InGroupID, v_caller.CenterID, v_caller.RoomID, v_caller.TopID)
       AND NOT fn_CallerReaches(v_caller, p_unit) THEN
        RAISE EXCEPTION '사용할 권한이 없습니다. 관리자에게 문의하십시오.' USING ERRCODE = 'KV403';
    END IF;
    RETURN v_caller;
END $$;

-- The call group of the caller's company: it shares its riders and its waiting calls.
CREATE FUNCTION fn_RequireCallGroup(p_group integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF NOT EXISTS (SELECT FROM tbCompany WHERE CoID = v_caller.CoID AND CoGroup = p_group) THEN
        RAISE EXCEPTION '사용할 권한이 없습니다. 관리자에게 문의하십시오.' USING ERRCODE = 'KV403';
    END IF;
    RETURN v_caller;
END $$;

-- The caller's top company, under which a desk knows every company and every rider's numbers.
CREATE FUNCTION fn_RequireTop(p_top integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF p_top IS DISTINCT FROM v_caller.TopID THEN
        RAISE EXCEPTION '사용할 권한이 없습니다. 관리자에게 문의하십시오.' USING ERRCODE = 'KV403';
    END IF;
    RETURN v_caller;
END $$;

-- A company that the caller's desk takes calls for: one in its reach or, as the reception offers them, in its
-- in-group's (bp_JoinAllCompany).
CREATE FUNCTION fn_RequireJoinedCompany(p_company integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF NOT EXISTS (SELECT FROM vwCompanyReach WHERE ViewerID IN (v_caller.CoID, v_caller.InGroupID) AND CoID = p_company)
    THEN
        RAISE EXCEPTION '사용할 권한이 없습니다. 관리자에게 문의하십시오.' USING ERRCODE = 'KV403';
    END IF;
    RETURN v_caller;
END $$;

-- A customer of such a company; one who does not exist is no refusal.
CREATE FUNCTION fn_RequireJoinedCustomer(p_customer integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_company integer := (SELECT CoID FROM tbCustomer WHERE CustomerID = p_customer);
BEGIN
    IF v_company IS NULL THEN
        RETURN fn_Caller();
    END IF;
    RETURN fn_RequireJoinedCompany(v_company);
END $$;
