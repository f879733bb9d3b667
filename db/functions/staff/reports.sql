-- The order changes that one staff user of the administrator's company made in a period, oldest first, as the order
-- history shows them.
CREATE FUNCTION bp_SelectLogUser(p_user text, p_from timestamp, p_to timestamp)
RETURNS TABLE (ChangedAt text, OldState integer, NewState integer, OldRiderID integer, OldRiderNumber integer,
               OldRiderName text, OldRiderCoID integer, NewRiderID integer, NewRiderNumber integer, NewRiderName text,
               NewRiderCoID integer, UserID text, Memo text, OldRiderTip text, NewRiderTip text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
BEGIN
    RETURN QUERY
    SELECT c.ChangedAt, c.OldState::integer, c.NewState::integer, c.OldRiderID, c.OldRiderNumber::integer,
           c.OldRiderName, c.OldRiderCoID, c.NewRiderID, c.NewRiderNumber::integer, c.NewRiderName, c.NewRiderCoID,
           c.UserID, c.Memo, c.OldRiderTip, c.NewRiderTip
    FROM vwOrderChanges c
    WHERE c.UserID = p_user AND c.WDate >= p_from AND c.WDate < p_to
      AND EXISTS (SELECT FROM tbUser u WHERE u.UserID = p_user AND u.CoID = v_caller.CoID)
    ORDER BY c.WDate, c.NID;
END $$;

-- For each receptionist of a company of the caller's reach, the orders he took on the business days from p_from up to
-- but not including p_to (yyyymmdd): all of them, the finished and the cancelled.
CREATE FUNCTION bp_ReportUserCnt(p_company integer, p_from integer, p_to integer)
RETURNS TABLE (Total integer, Finished integer, Cancelled integer, UserName text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_Caller();
    IF NOT fn_InReach(p_company) THEN
        RETURN;
    END IF;
    RETURN QUERY
    SELECT count(*)::integer, (count(*) FILTER (WHERE o.State = 4))::integer,
           (count(*) FILTER (WHERE o.State = 5))::integer, coalesce(nullif(u.UserName, ''), o.UserID)
    FROM tbOrder o LEFT JOIN tbUser u ON u.UserID = o.UserID
    WHERE o.TakenByCoID = p_company AND o.ODate >= p_from AND o.ODate < p_to
    GROUP BY o.UserID, u.UserName
    ORDER BY coalesce(nullif(u.UserName, ''), o.UserID) COLLATE "ko-x-icu", o.UserID;
END $$;

-- For each receptionist, the orders running or finished (진행 and 종료) that he took on the business days from p_from to
-- p_to (yyyymmdd, both included): of the caller's own company, or with p_whole_centre 1 of every company of the
-- caller's centre.
CREATE FUNCTION bp_UserOrderCount(p_whole_centre integer, p_from integer, p_to integer)
RETURNS TABLE (UserID text, Orders integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY
    SELECT o.UserID, count(*)::integer
    FROM tbOrder o
    WHERE o.ODate >= p_from AND o.ODate <= p_to AND o.State IN (3, 4)
      AND CASE WHEN p_whole_centre = 1
               THEN o.CoID IN (SELECT c.CoID FROM tbCompany c WHERE c.CenterID = v_caller.CenterID)
               ELSE o.CoID = v_caller.CoID END
    GROUP BY o.UserID
    ORDER BY o.UserID;
END $$;
