-- The rider's complaints that the company recorded, latest first. Columns 3 to 5: company, rider, user number.
-- Complaints belong to the company that recorded them, which lies within the caller's reach.
CREATE FUNCTION bp_SelectRiderComplants(p_company integer, p_rider integer)
RETURNS TABLE (ComplaintID integer, WDate timestamp, CoID integer, RiderID integer, UserNo integer, UserName text,
               Content text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);
    SELECT c.ComplaintID, c.WDate, c.CoID, c.RiderID, coalesce(c.UserNo, 0), coalesce(u.UserName, ''), c.Content
    FROM tbRiderComplaint c
    LEFT JOIN tbUser u ON u.UserNo = c.UserNo
    WHERE c.CoID = p_company AND c.RiderID = p_rider
    ORDER BY c.WDate DESC, c.ComplaintID DESC
$$;

-- Records a complaint (id 0) or changes one of the company's about the same rider: its id, or 0 when there is none
-- such or the rider is unknown. The signed-in user writes it, whoever the desk names.
CREATE FUNCTION bp_SaveRiderComplants(p_complaint integer, p_company integer, p_rider integer, p_user integer,
                                      p_text text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_id integer;
BEGIN
    PERFORM fn_RequireRider(p_rider);
    IF p_complaint = 0 THEN
        INSERT INTO tbRiderComplaint (CoID, RiderID, UserNo, Content)
        SELECT p_company, r.RiderID, v_caller.UserNo, p_text
        FROM tbRider r WHERE r.RiderID = p_rider
        RETURNING ComplaintID INTO v_id;
    ELSE
        UPDATE tbRiderComplaint SET Content = p_text, UserNo = v_caller.UserNo
        WHERE ComplaintID = p_complaint AND CoID = p_company AND RiderID = p_rider
        RETURNING ComplaintID INTO v_id;
    END IF;
    RETURN coalesce(v_id, 0);
END $$;

-- 1 when it was deleted, 0 when there was none. Only a complaint of a company within the caller's reach is his to
-- delete.
CREATE FUNCTION bp_DelRiderComplants(p_complaint integer)
RETURNS integer
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_Caller();
    PERFORM fn_RequireReach(CoID) FROM tbRiderComplaint WHERE ComplaintID = p_complaint;
    DELETE FROM tbRiderComplaint WHERE ComplaintID = p_complaint;
    RETURN CASE WHEN FOUND THEN 1 ELSE 0 END;
END $$;
