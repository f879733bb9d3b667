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
