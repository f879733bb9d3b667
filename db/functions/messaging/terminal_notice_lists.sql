-- What the notice screens read of the notices to riders' terminals: the riders to choose from, the notices still valid
-- or sent in a period, and which recipient has read one. Each reads only a company within the caller's reach.

-- The company's riders at work for it, by number. The last column says whether he is restricted.
CREATE FUNCTION bp_InitGongjiRiderList(p_company integer)
RETURNS TABLE (RiderID integer, RName text, RNum integer, RIsStop integer)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_RequireReach(p_company);
    RETURN QUERY
    SELECT r.RiderID, r.RName, r.RNum::integer, r.RIsStop::integer
    FROM tbRider r
    WHERE r.RCoID = p_company AND r.RIsOut = 0
    ORDER BY r.RNum, r.RiderID;
END $$;

-- The rows of both notice lists, newest first. Receivers counts the recipient rows of a notice to named riders and is
-- 0 for the other kinds, whose readers the terminals do not report.
CREATE FUNCTION fn_PdaMsgRows(p_company integer, p_from timestamp, p_to timestamp, p_still_valid boolean)
RETURNS TABLE (MID integer, Kind integer, Importance integer, Receivers integer, WDate timestamp,
               ExpiresAt timestamp, UserID text, MSG text, Title text)
LANGUAGE sql STABLE AS $$
    SELECT m.MID, m.Kind::integer, m.Importance::integer, m.Receivers, m.WDate, m.ExpiresAt, m.UserID, m.MSG, m.Title
    FROM tbPdaMsg m
    WHERE m.CoID = p_company
      AND (CASE WHEN p_still_valid THEN m.ExpiresAt > localtimestamp
                ELSE m.WDate >= p_from AND m.WDate < p_to END)
    ORDER BY m.MID DESC
$$;

-- The company's notices that have not expired yet.
CREATE FUNCTION bp_SelectPdaMsgStill(p_company integer)
RETURNS TABLE (MID integer, Kind integer, Importance integer, Receivers integer, WDate timestamp,
               ExpiresAt timestamp, UserID text, MSG text, Title text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_RequireReach(p_company);
    RETURN QUERY SELECT * FROM fn_PdaMsgRows(p_company, NULL, NULL, true);
END $$;

-- The company's notices sent from p_from up to, not including, p_to.
CREATE FUNCTION bp_SelectPdaMsgGigan(p_company integer, p_from timestamp, p_to timestamp)
RETURNS TABLE (MID integer, Kind integer, Importance integer, Receivers integer, WDate timestamp,
               ExpiresAt timestamp, UserID text, MSG text, Title text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_RequireReach(p_company);
    RETURN QUERY SELECT * FROM fn_PdaMsgRows(p_company, p_from, p_to, false);
END $$;

-- The recipients of one notice by rider number, each with whether and when his terminal read it (the time as
-- 'YYYY-MM-DD HH24:MI:SS', empty while unread). Nothing for a notice that does not exist.
CREATE FUNCTION bp_PdaResult(p_notice integer)
RETURNS TABLE (RNum integer, RName text, IsRead integer, ReadAt text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_company integer;
BEGIN
    SELECT m.CoID INTO v_company FROM tbPdaMsg m WHERE m.MID = p_notice;
    IF v_company IS NULL THEN
        RETURN;
    END IF;
    PERFORM fn_RequireReach(v_caller, v_company);
    RETURN QUERY
    SELECT r.RNum::integer, r.RName, (p.ReadAt IS NOT NULL)::integer,
           coalesce(to_char(p.ReadAt, 'YYYY-MM-DD HH24:MI:SS'), '')
    FROM tbPdaRider p
    JOIN tbRider r ON r.RiderID = p.RIDERID
    WHERE p.MID = p_notice
    ORDER BY r.RNum, r.RiderID;
END $$;
