-- A restriction by days is in force from its registration until its days are over or it is released; one towards a
-- customer until it is released.
CREATE FUNCTION fn_RiderStopInForce(p_customer integer, p_days integer, p_registered timestamp, p_released timestamp)
RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT p_released IS NULL
       AND (p_customer IS NOT NULL OR p_registered + make_interval(days => p_days) > localtimestamp)
$$;

-- The riders of the company's call group that carry the number, or whose name holds the text: a restriction may name
-- any of them, so the company only has to lie within the caller's reach.
CREATE FUNCTION bp_FindRider(p_company integer, p_number integer, p_text text)
RETURNS TABLE (RiderID integer, RNum integer, CoName text, RName text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);
    SELECT r.RiderID, r.RNum::integer, c.CoName, r.RName
    FROM tbRider r
    JOIN tbCompany c ON c.CoID = r.RCoID
    JOIN tbCompany own ON own.CoID = p_company AND own.CoGroup = c.CoGroup
    WHERE r.RIsOut = 0
      AND (CASE WHEN p_number <> 0 THEN r.RNum = p_number
                ELSE p_text <> '' AND r.RName LIKE '%' || fn_LikeLiteral(p_text) || '%' END)
    ORDER BY c.CoID <> p_company, r.RNum, c.CoID
    LIMIT 200
$$;

-- Restrictions in force, by days or towards a customer: those that companies of the centre registered (owner 0), or
-- those that companies of other centres registered on the centre's riders (owner 1). The centre is the caller's own,
-- or one within his reach.
CREATE FUNCTION fn_RiderStopsOfCentre(p_centre integer, p_owner integer, p_per_customer boolean)
RETURNS TABLE (StopID integer, CoID integer, RiderID integer, OrderID integer, CustomerID integer, Days integer,
               Reason text, WDate timestamp, RiderCoID integer, RiderText text)
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN p_centre IS DISTINCT FROM (fn_Caller()).CenterID THEN fn_RequireReach(p_centre) END;
    SELECT s.StopID, s.CoID, s.RiderID, s.OrderID, s.CustomerID, s.Days, s.Reason, s.WDate, r.RCoID,
           r.RName || '(' || r.RNum || ')'
    FROM tbRiderStop s
    JOIN tbCompany registrar ON registrar.CoID = s.CoID
    JOIN tbRider r ON r.RiderID = s.RiderID
    JOIN tbCompany rc ON rc.CoID = r.RCoID
    WHERE (s.CustomerID IS NOT NULL) = p_per_customer
      AND fn_RiderStopInForce(s.CustomerID, s.Days, s.WDate, s.ReleasedAt)
      AND CASE WHEN p_owner = 0 THEN registrar.CenterID = p_centre
               ELSE registrar.CenterID <> p_centre AND rc.CenterID = p_centre END
$$;

CREATE FUNCTION bp_StopRiderSearchDay(p_centre integer, p_owner integer)
RETURNS TABLE (StopID integer, CoID integer, RiderCoID integer, RiderText text, OrderID integer, Reason text,
               WDate timestamp, Days smallint)
LANGUAGE sql STABLE AS $$
    SELECT s.StopID, s.CoID, s.RiderCoID, s.RiderText, coalesce(s.OrderID, 0), s.Reason, s.WDate,
           least(s.Days, 32767)::smallint
    FROM fn_RiderStopsOfCentre(p_centre, p_owner, false) s
    ORDER BY s.StopID DESC
$$;

-- Column 2 is the registering company, column 10 the customer's kind.
CREATE FUNCTION bp_StopRiderSearchCU(p_centre integer, p_owner integer)
RETURNS TABLE (StopID integer, CoID integer, CuName text, CuTel text, RiderCoID integer, RiderText text,
               OrderID integer, Reason text, WDate timestamp, CuKind smallint)
LANGUAGE sql STABLE AS $$
    SELECT s.StopID, s.CoID, c.CName, c.CHp, s.RiderCoID, s.RiderText, coalesce(s.OrderID, 0), s.Reason, s.WDate,
           c.CType
    FROM fn_RiderStopsOfCentre(p_centre, p_owner, true) s
    JOIN tbCustomer c ON c.CustomerID = s.CustomerID
    ORDER BY s.StopID DESC
$$;

-- Ends a restriction. One released before, or ended by its days, stays as it was. As at the desk, only a centre
-- releases, and only what a company within its reach registered.
CREATE FUNCTION bp_RiderStopRelease(p_stop integer)
RETURNS void
LANGUAGE sql AS $$
    SELECT fn_RequireCentre();
    SELECT fn_RequireReach(CoID) FROM tbRiderStop WHERE StopID = p_stop;
    UPDATE tbRiderStop SET ReleasedAt = localtimestamp WHERE StopID = p_stop AND ReleasedAt IS NULL
$$;

-- Refuses a caller whose company is not its own centre: the restriction lists release nothing at any other desk.
CREATE FUNCTION fn_RequireCentre() RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF v_caller.CoID IS DISTINCT FROM v_caller.CenterID THEN
        PERFORM fn_RefuseCall(format('company %s is no centre', v_caller.CoID));
    END IF;
    RETURN v_caller;
END $$;
