-- The order changes that one user made in a period, oldest first, as the order history shows them.
CREATE FUNCTION bp_SelectLogUser(p_user text, p_from timestamp, p_to timestamp)
RETURNS TABLE (ChangedAt text, OldState integer, NewState integer, OldRiderID integer, OldRiderNumber integer,
               OldRiderName text, OldRiderCoID integer, NewRiderID integer, NewRiderNumber integer, NewRiderName text,
               NewRiderCoID integer, UserID text, Memo text, OldRiderTip text, NewRiderTip text)
LANGUAGE sql STABLE AS $$
    SELECT ChangedAt, OldState, NewState, OldRiderID, OldRiderNumber, OldRiderName, OldRiderCoID, NewRiderID,
           NewRiderNumber, NewRiderName, NewRiderCoID, UserID, Memo, OldRiderTip, NewRiderTip
    FROM vwOrderChanges
    WHERE UserID = p_user AND WDate >= p_from AND WDate < p_to
    ORDER BY WDate, NID
$$;

-- For each receptionist of the company, the orders he took on the business days from p_from up to but not including
-- p_to (yyyymmdd): all of them, the finished and the cancelled.
CREATE FUNCTION bp_ReportUserCnt(p_company integer, p_from integer, p_to integer)
RETURNS TABLE (Total integer, Finished integer, Cancelled integer, UserName text)
LANGUAGE sql STABLE AS $$
    SELECT count(*)::integer, (count(*) FILTER (WHERE o.State = 4))::integer,
           (count(*) FILTER (WHERE o.State = 5))::integer, coalesce(nullif(u.UserName, ''), o.UserID)
    FROM tbOrder o LEFT JOIN tbUser u ON u.UserID = o.UserID
    WHERE o.TakenByCoID = p_company AND o.ODate >= p_from AND o.ODate < p_to
    GROUP BY o.UserID, u.UserName
    ORDER BY coalesce(nullif(u.UserName, ''), o.UserID) COLLATE "ko-x-icu", o.UserID
$$;
