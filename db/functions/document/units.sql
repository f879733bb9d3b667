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
        PERFORM fn_RefuseCall(NULL);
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
        PERFORM fn_RefuseCall(NULL);
    END IF;
    RETURN v_caller;
END $$;
