-- Numbers the committed rows that have no number yet, and gives the last number.
-- A sequence would not do: transactions commit in another order than they draw numbers, and a reader would pass over
-- the late ones. Here one reader numbers at a time, and holds the lock until its numbers are visible.
CREATE FUNCTION bp_GetLogPosition() RETURNS integer
LANGUAGE plpgsql SET enable_seqscan = off AS $$
BEGIN
    PERFORM fn_Caller();
    -- Every desk reads here each second, so a reservation's time is never missed by more than that.
    PERFORM fn_ReceiveDueReservations();
    IF EXISTS (SELECT FROM tbLog WHERE LogID IS NULL) THEN
        -- The lock is the position's row, which the program's role cannot touch: an advisory lock it could take and
        -- hold itself, and every desk's read would wait.
        PERFORM FROM tbLogPosition FOR NO KEY UPDATE;
        WITH numbered AS (
            UPDATE tbLog l
            SET LogID = (SELECT LogID FROM tbLogPosition) + fresh.Place,
                CallGroup = coalesce((SELECT CoGroup FROM tbCompany c WHERE c.CoID = l.CoID), 0)
            FROM (SELECT ctid, row_number() OVER (ORDER BY NID) AS Place FROM tbLog WHERE LogID IS NULL) fresh
            WHERE l.ctid = fresh.ctid
            RETURNING l.LogID
        )
        UPDATE tbLogPosition SET LogID = greatest(LogID, (SELECT max(LogID) FROM numbered));
    END IF;
    RETURN (SELECT LogID FROM tbLogPosition);
END $$;

-- The rows after p_after that concern the caller's call group, or, with p_all, any: only a top company's desk and
-- that of company 2, the main situation room, read every group's. The balances that rows of kinds 14 and 15 carry go
-- only to their own company's desk, which alone follows them; the others get 0.
CREATE FUNCTION bp_NextLogID3(p_group integer, p_after integer, p_all integer)
RETURNS TABLE (LogID integer, CoID integer, TargetID integer, Kind integer, GroupID integer)
LANGUAGE plpgsql SET enable_seqscan = off AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF p_all = 0 THEN
        PERFORM fn_RequireCallGroup(p_group);
    ELSIF v_caller.OrgLevel <> 1 AND v_caller.CoID <> 2 THEN
        PERFORM fn_RefuseCall(NULL);
    END IF;
    PERFORM bp_GetLogPosition();

    RETURN QUERY
    SELECT l.LogID, l.CoID, CASE WHEN l.tbKind IN (14, 15) AND l.CoID <> v_caller.CoID THEN 0 ELSE l.tbID END,
           l.tbKind::integer, l.GroupID
    FROM tbLog l WHERE p_all <> 0 AND l.LogID > p_after
    UNION ALL
    SELECT l.LogID, l.CoID, CASE WHEN l.tbKind IN (14, 15) AND l.CoID <> v_caller.CoID THEN 0 ELSE l.tbID END,
           l.tbKind::integer, l.GroupID
    FROM tbLog l WHERE p_all = 0 AND l.CallGroup IN (0, p_group) AND l.LogID > p_after
    ORDER BY 1;
END $$;
