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

-- The user's sign-ins of this company that are still open: another desk may be using his identifier. A record left
-- open by a desk that died stops counting after a day.
CREATE FUNCTION bp_CenterLoginCheck(p_company integer, p_user text)
RETURNS TABLE (LoginNo integer, UserID text, IsAdmin integer, PcName text, LoginTime text, LogoutTime text, Note text)
LANGUAGE sql STABLE AS $$
    SELECT LoginNo, UserID, (LoginKind = 1)::integer, PcName, fn_LoginTimeText(LoginTime),
           fn_LoginTimeText(LoginTime), Note
    FROM tbLogin
    WHERE CoID = p_company AND UserID = p_user AND LogoutTime IS NULL AND LoginTime > localtimestamp - interval '1 day'
    ORDER BY LoginTime DESC, LoginNo DESC
$$;

-- A month of the company's sign-ins, the latest first: of one user, or of everyone for an empty p_user.
CREATE FUNCTION bp_CenterLoginInfo(p_company integer, p_user text)
RETURNS TABLE (LoginNo integer, UserID text, IsAdmin integer, PcName text, LoginTime text, LogoutTime text,
               UsageTime text, Note text)
LANGUAGE sql STABLE AS $$
    SELECT LoginNo, UserID, (LoginKind = 1)::integer, PcName, fn_LoginTimeText(LoginTime),
           fn_LoginTimeText(coalesce(LogoutTime, LoginTime)),
           CASE WHEN LogoutTime IS NULL THEN '' ELSE fn_UsageText(LoginTime, LogoutTime) END, Note
    FROM tbLogin
    WHERE CoID = p_company AND (p_user = '' OR UserID = p_user) AND LoginTime > localtimestamp - interval '31 days'
    ORDER BY LoginTime DESC, LoginNo DESC
$$;
