-- What an administrator does with the entries of his list (bp_SelectAuth). Only the administrator of a company that
-- heads its in-group, or of a situation room, grants and withdraws a PC, as the desk offers it; any administrator
-- keeps the memo of an entry of his list. Each answers 1 when the entry changed and 0 when there is no such entry.

-- Locks an entry of the caller's list for a change: false when there is no such entry, KV403 when it is another's.
CREATE FUNCTION fn_LockListedAuthEntry(p_caller tpCaller, p_entry integer) RETURNS boolean
LANGUAGE plpgsql AS $$
DECLARE
    v_company integer;
BEGIN
    SELECT CoID INTO v_company FROM tbAuthNew WHERE NID = p_entry FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RETURN false;
    END IF;
    IF NOT fn_ManagesAuthOf(p_caller, v_company) THEN
        PERFORM fn_RefuseCall(format('entry %s is not of the caller''s list', p_entry));
    END IF;
    RETURN true;
END $$;

CREATE FUNCTION bp_SetAuthState(p_entry integer, p_authorised integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
BEGIN
    IF v_caller.CoID NOT IN (v_caller.InGroupID, v_caller.RoomID) THEN
        PERFORM fn_RefuseCall('only the head of the in-group or the situation room authorises a PC');
    END IF;
    IF NOT fn_LockListedAuthEntry(v_caller, p_entry) THEN
        RETURN 0;
    END IF;
    -- A number still pending is of no use once the administrator has decided.
    UPDATE tbAuthNew
    SET State = CASE WHEN p_authorised <> 0 THEN 1 ELSE 0 END, NumberHash = NULL, NumberExpires = NULL, NumberTries = 0
    WHERE NID = p_entry;
    RETURN 1;
END $$;

CREATE FUNCTION bp_SetAuthMemo(p_entry integer, p_memo text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
BEGIN
    IF NOT fn_LockListedAuthEntry(v_caller, p_entry) THEN
        RETURN 0;
    END IF;
    UPDATE tbAuthNew SET memo = p_memo WHERE NID = p_entry;
    RETURN 1;
END $$;

-- The mobile number to which a request of the in-group sends its number (bp_LoginAuthReq2), as typed. Only the
-- administrator of the in-group's head company sets it. Answers 1.
CREATE FUNCTION bp_SetMasterHp(p_in_group integer, p_phone text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
BEGIN
    IF p_in_group IS DISTINCT FROM v_caller.InGroupID OR v_caller.CoID <> v_caller.InGroupID THEN
        PERFORM fn_RefuseCall(format('in-group %s is not headed by the caller''s company', p_in_group));
    END IF;
    INSERT INTO tbInGroup (InGroupID, InGroupName, GroupID, MasterHp)
    SELECT CoID, CoName, CoGroup, p_phone FROM tbCompany WHERE CoID = p_in_group
    ON CONFLICT (InGroupID) DO UPDATE SET MasterHp = excluded.MasterHp;
    RETURN 1;
END $$;

-- The row of the caller's own in-group, made when a desk first finds none, under the name and call group it gives.
-- 1 when it was made, 0 when it was there.
CREATE FUNCTION bp_AddInGroup(p_in_group integer, p_name text, p_group integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_made integer;
BEGIN
    IF p_in_group IS DISTINCT FROM v_caller.InGroupID
       OR p_group IS DISTINCT FROM (SELECT CoGroup FROM tbCompany WHERE CoID = v_caller.CoID) THEN
        PERFORM fn_RefuseCall(format('in-group %s of call group %s is not the caller''s', p_in_group, p_group));
    END IF;
    INSERT INTO tbInGroup (InGroupID, InGroupName, GroupID) VALUES (p_in_group, p_name, p_group)
    ON CONFLICT DO NOTHING;
    GET DIAGNOSTICS v_made = ROW_COUNT;
    RETURN v_made;
END $$;

-- The mobile number of the caller's own in-group, as the PC-authorisation list shows it; no row while the in-group
-- has none (the desk then makes it with bp_AddInGroup).
CREATE FUNCTION bp_GetMasterHp(p_in_group integer) RETURNS TABLE (MasterHp text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF p_in_group IS DISTINCT FROM v_caller.InGroupID THEN
        PERFORM fn_RefuseCall(format('in-group %s is not the caller''s', p_in_group));
    END IF;
    RETURN QUERY SELECT g.MasterHp FROM tbInGroup g WHERE g.InGroupID = p_in_group;
END $$;
