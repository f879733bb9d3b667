-- A call that a caller-ID box or the CTI server announced at a desk. The time is the desk's, as "YY-MM-DD HH:MI:SS".
-- It was taken at the signed-in user's desk, whichever user the desk names, for a company within his reach.
CREATE FUNCTION bp_AddCallList(p_line integer, p_phone text, p_time text, p_user integer, p_company integer)
RETURNS integer
LANGUAGE sql AS $$
    SELECT fn_RequireReach(p_company);
    INSERT INTO tbCallList (CoID, UserNo, Line, Phone, CallTime)
    VALUES (p_company, (fn_Caller()).UserNo, p_line, p_phone,
            to_timestamp(p_time, 'YY-MM-DD HH24:MI:SS')::timestamp)
    RETURNING CallID
$$;

-- The company's calls up to a moment: within the last 10, 20 or 30 minutes, 1, 2 or 3 hours (range 0 to 5), or on
-- that whole day (6); everybody's, or only those taken at that user's desk. The oldest first. The list is 수신목록's:
-- without that right it is empty.
CREATE FUNCTION bp_SearchCallList3(p_company integer, p_all integer, p_user integer, p_time text, p_range integer)
RETURNS TABLE (CallID integer, Line integer, Phone text, CustomerName text, CallTime timestamp, OperatorName text,
               CustomerID integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_until timestamp;
    v_from timestamp;
BEGIN
    PERFORM fn_RequireReach(p_company);
    IF NOT fn_HasRight('MayViewCallList') THEN
        RETURN;
    END IF;
    -- Read only once the caller may see the list, so that no other caller learns what its argument held.
    v_until := to_timestamp(p_time, 'YYYY-MM-DD HH24:MI:SS')::timestamp;
    IF p_range BETWEEN 0 AND 5 THEN
        v_from := v_until - (ARRAY[interval '10 minutes', interval '20 minutes', interval '30 minutes',
                                   interval '1 hour', interval '2 hours', interval '3 hours'])[p_range + 1];
    ELSE
        v_from := date_trunc('day', v_until);
        v_until := v_from + interval '1 day';
    END IF;
    RETURN QUERY
        SELECT c.CallID, c.Line, c.Phone, c.CallerName, c.CallTime,
               COALESCE(NULLIF(u.UserName, ''), u.UserID, ''), COALESCE(c.CustomerID, 0)
        FROM tbCallList c LEFT JOIN tbUser u ON u.UserNo = c.UserNo
        WHERE c.CoID = p_company AND (p_all <> 0 OR c.UserNo = p_user)
          AND c.CallTime >= v_from AND c.CallTime <= v_until
        ORDER BY c.CallTime, c.CallID;
END $$;

-- Who the call turned out to be: a customer (0 for a rider) and the name taken down. 1 when the call was there.
CREATE FUNCTION bp_SetCallList(p_call integer, p_company integer, p_customer integer, p_name text)
RETURNS integer
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_RequireReach(p_company), CASE WHEN p_customer > 0 THEN fn_RequireReceptionCustomer(p_customer) END;
    UPDATE tbCallList SET CustomerID = NULLIF(p_customer, 0), CallerName = p_name
    WHERE CallID = p_call AND CoID = p_company;
    RETURN CASE WHEN FOUND THEN 1 ELSE 0 END;
END $$;

-- 0 when the office has switched that line off; every other line, listed or not, is answered.
CREATE FUNCTION bp_ActiveCtiCheck(p_line integer) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT CASE WHEN EXISTS (SELECT 1 FROM tbCtiLine WHERE Line = p_line AND Active = 0) THEN 0 ELSE 1 END
$$;
