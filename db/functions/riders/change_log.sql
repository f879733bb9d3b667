-- One row of a rider's change history for a field whose value changed: the content names the field, the remark says
-- what it was and what it became ("기존 → 새 값"), and the operator is the caller. An unchanged value writes nothing.
-- A caller that must not store a value in the clear (a resident number) passes it masked.
CREATE FUNCTION fn_LogRiderChange(p_caller tpCaller, p_rider integer, p_field text, p_old text, p_new text)
RETURNS void
LANGUAGE sql AS $$
    INSERT INTO tbRiderChange (RiderID, Content, Remark, UserID)
    SELECT p_rider, p_field, coalesce(p_old, '') || ' → ' || coalesce(p_new, ''), p_caller.UserID
    WHERE coalesce(p_old, '') IS DISTINCT FROM coalesce(p_new, '')
$$;

-- The rider's change history, newest first, as the history dialog lists it.
CREATE FUNCTION bp_SelectRiderLog(p_rider integer)
RETURNS TABLE (WDate text, Content text, Remark text, UserID text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    PERFORM fn_RequireRider(v_caller, p_rider);
    RETURN QUERY
    SELECT to_char(c.WDate, 'YYYY-MM-DD HH24:MI:SS'), c.Content, c.Remark, c.UserID
    FROM tbRiderChange c
    WHERE c.RiderID = p_rider
    ORDER BY c.WDate DESC, c.NID DESC;
END
$$;
