-- Who may start work at a desk: the user number when the password matches and the user may use this PC, 0 for an
-- unknown or retired user or a wrong password, -1 for a PC that no administrator has let the user use.
CREATE FUNCTION bp_LoginAuthLevel2(p_user text, p_password text, p_serial text, p_pc_name text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_user_no integer;
BEGIN
    SELECT UserNo INTO v_user_no FROM tbUser
    WHERE UserID = p_user AND Retired = 0 AND fn_PasswordMatches(p_password, PasswordHash);
    IF v_user_no IS NULL THEN
        RETURN 0;
    END IF;
    IF NOT EXISTS (SELECT FROM tbAuthNew
                   WHERE UserID = p_user AND HddSerial = p_serial AND PcName = p_pc_name AND State = 1) THEN
        RETURN -1;
    END IF;
    RETURN v_user_no;
END
$$;

-- Opens the record of a sign-in and gives its number, which the desk closes when it ends.
CREATE FUNCTION bp_CenterLogin(p_company integer, p_user text, p_pc_name text, p_kind integer, p_note text,
                               p_serial text) RETURNS integer
LANGUAGE sql AS $$
    INSERT INTO tbLogin (CoID, UserID, LoginKind, PcName, HddSerial, Note)
    VALUES (p_company, p_user, p_kind, p_pc_name, p_serial, p_note)
    RETURNING LoginNo
$$;

-- Closes a sign-in record; a record that is closed already keeps its time. The number of records closed.
CREATE FUNCTION bp_CenterLogout(p_login integer) RETURNS TABLE (Closed integer)
LANGUAGE plpgsql AS $$
DECLARE
    v_closed integer;
BEGIN
    UPDATE tbLogin SET LogoutTime = localtimestamp WHERE LoginNo = p_login AND LogoutTime IS NULL;
    GET DIAGNOSTICS v_closed = ROW_COUNT;
    RETURN QUERY SELECT v_closed;
END
$$;
