-- Sign-in records as texts: a record that is still open shows its sign-in time as its sign-out time.

CREATE FUNCTION fn_LoginTimeText(p_time timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT to_char(p_time, 'YYYY-MM-DD HH24:MI:SS')
$$;

-- "h:mm:ss", hours beyond a day included.
CREATE FUNCTION fn_UsageText(p_from timestamp, p_to timestamp) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT (s / 3600)::text || ':' || to_char(s % 3600 / 60, 'FM00') || ':' || to_char(s % 60, 'FM00')
    FROM (SELECT greatest(extract(epoch FROM p_to - p_from), 0)::bigint AS s) span
$$;

-- Whose records a caller reads: a company of his reach, and only his own unless he is his company's administrator or
-- one of the users whose identifier begins with "$", who see everyone's.
CREATE FUNCTION fn_MayReadSignIns(p_caller tpCaller, p_company integer, p_user text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT fn_InReach(p_company) AND (p_user = p_caller.UserID OR p_caller.UserClass = 0 OR p_caller.UserID LIKE '$%')
$$;

-- The user's sign-ins of this company that are still open: another desk may be using his identifier. A record left
-- open by a desk that died stops counting after a day.
CREATE FUNCTION bp_CenterLoginCheck(p_company integer, p_user text)
RETURNS TABLE (LoginNo integer, UserID text, IsAdmin integer, PcName text, LoginTime text, LogoutTime text, Note text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_may boolean := fn_MayReadSignIns(fn_Caller(), p_company, p_user);
BEGIN
    RETURN QUERY
    SELECT l.LoginNo, l.UserID, (l.LoginKind = 1)::integer, l.PcName, fn_LoginTimeText(l.LoginTime),
           fn_LoginTimeText(l.LoginTime), l.Note
    FROM tbLogin l
    WHERE v_may
      AND l.CoID = p_company AND l.UserID = p_user AND l.LogoutTime IS NULL
      AND l.LoginTime > localtimestamp - interval '1 day'
    ORDER BY l.LoginTime DESC, l.LoginNo DESC;
END $$;

-- A month of the company's sign-ins, the latest first: of one user, or of everyone for an empty p_user.
CREATE FUNCTION bp_CenterLoginInfo(p_company integer, p_user text)
RETURNS TABLE (LoginNo integer, UserID text, IsAdmin integer, PcName text, LoginTime text, LogoutTime text,
               UsageTime text, Note text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_may boolean := fn_MayReadSignIns(fn_Caller(), p_company, p_user);
BEGIN
    RETURN QUERY
    SELECT l.LoginNo, l.UserID, (l.LoginKind = 1)::integer, l.PcName, fn_LoginTimeText(l.LoginTime),
           fn_LoginTimeText(coalesce(l.LogoutTime, l.LoginTime)),
           CASE WHEN l.LogoutTime IS NULL THEN '' ELSE fn_UsageText(l.LoginTime, l.LogoutTime) END, l.Note
    FROM tbLogin l
    WHERE v_may
      AND l.CoID = p_company AND (p_user = '' OR l.UserID = p_user)
      AND l.LoginTime > localtimestamp - interval '31 days'
    ORDER BY l.LoginTime DESC, l.LoginNo DESC;
END $$;
