-- Opens the record of the caller's sign-in and gives its number, which the desk closes when it ends. The record
-- belongs to the caller's session, which closes with it. The company and user named must be the caller's.
CREATE FUNCTION bp_CenterLogin(p_company integer, p_user text, p_pc_name text, p_kind integer, p_note text,
                               p_serial text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_login integer;
BEGIN
    IF p_company <> v_caller.CoID OR p_user <> v_caller.UserID THEN
        PERFORM fn_RefuseCall(NULL);
    END IF;
    INSERT INTO tbLogin (CoID, UserID, LoginKind, PcName, HddSerial, Note)
    VALUES (v_caller.CoID, v_caller.UserID, p_kind, p_pc_name, p_serial, p_note)
    RETURNING LoginNo INTO v_login;
    UPDATE tbSession SET LoginNo = v_login WHERE SessionID = v_caller.SessionID;
    RETURN v_login;
END $$;

-- Closes one of the caller's own sign-in records, and the session that it belongs to; a record that is closed
-- already keeps its time. The number of records closed.
CREATE FUNCTION bp_CenterLogout(p_login integer) RETURNS TABLE (Closed integer)
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_closed integer;
BEGIN
    UPDATE tbLogin SET LogoutTime = localtimestamp
    WHERE LoginNo = p_login AND UserID = v_caller.UserID AND LogoutTime IS NULL;
    GET DIAGNOSTICS v_closed = ROW_COUNT;
    UPDATE tbSession SET ClosedAt = localtimestamp
    WHERE ClosedAt IS NULL AND UserNo = v_caller.UserNo AND (LoginNo = p_login OR SessionID = v_caller.SessionID)
      AND EXISTS (SELECT FROM tbLogin WHERE LoginNo = p_login AND UserID = v_caller.UserID);
    RETURN QUERY SELECT v_closed;
END
$$;
