-- The rider's complaints that the company recorded, latest first. Columns 3 to 5: company, rider, user number.
-- Complaints belong to the company that recorded them, which lies within the caller's reach.
CREATE FUNCTION bp_SelectRiderComplants(p_company integer, p_rider integer)
RETURNS TABLE (ComplaintID integer, WDate timestamp, CoID integer, RiderID integer, UserNo integer, UserName text,
               Content text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);
    SELECT * FROM fn_SelectComplaints('rider', p_company, p_rider)
$$;

-- Records a complaint (id 0) or changes one of the company's about the same rider: its id, or 0 when there is none
-- such or the rider is unknown. The signed-in user writes it, whoever the desk names.
CREATE FUNCTION bp_SaveRiderComplants(p_complaint integer, p_company integer, p_rider integer, p_user integer,
                                      p_text text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    PERFORM fn_RequireRider(v_caller, p_rider);
    RETURN fn_SaveComplaint(v_caller, 'rider', p_complaint, p_company, p_rider, p_text);
END $$;

CREATE FUNCTION bp_DelRiderComplants(p_complaint integer)
RETURNS integer
LANGUAGE sql AS $$
    SELECT fn_DelComplaint('rider', p_complaint)
$$;
