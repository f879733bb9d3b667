-- The customer's complaints that the company recorded, latest first. Columns 3 to 5: company, customer, user number.
-- Complaints belong to the company that recorded them, which lies within the caller's reach.
CREATE FUNCTION bp_SelectCuComplants(p_company integer, p_customer integer)
RETURNS TABLE (ComplaintID integer, WDate timestamp, CoID integer, CustomerID integer, UserNo integer, UserName text,
               Content text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);
    SELECT c.ComplaintID, c.WDate, c.CoID, c.CustomerID, coalesce(c.UserNo, 0), coalesce(u.UserName, ''), c.Content
    FROM tbCuComplaint c
    LEFT JOIN tbUser u ON u.UserNo = c.UserNo
    WHERE c.CoID = p_company AND c.CustomerID = p_customer
    ORDER BY c.WDate DESC, c.ComplaintID DESC
$$;

-- Records a complaint (id 0) or changes one of the company's about the same customer: its id, or 0 when there is
-- none such or the customer is unknown. The signed-in user writes it, whoever the desk names.
CREATE FUNCTION bp_SaveComplants(p_complaint integer, p_company integer, p_customer integer, p_user integer,
                                 p_text text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_id integer;
BEGIN
    PERFORM fn_RequireReceptionCustomer(p_customer);
    IF p_complaint = 0 THEN
        INSERT INTO tbCuComplaint (CoID, CustomerID, UserNo, Content)
        SELECT p_company, cu.CustomerID, v_caller.UserNo, p_text
        FROM tbCustomer cu WHERE cu.CustomerID = p_customer
        RETURNING ComplaintID INTO v_id;
    ELSE
        UPDATE tbCuComplaint SET Content = p_text, UserNo = v_caller.UserNo
        WHERE ComplaintID = p_complaint AND CoID = p_company AND CustomerID = p_customer
        RETURNING ComplaintID INTO v_id;
    END IF;
    RETURN coalesce(v_id, 0);
END $$;

-- 1 when it was deleted, 0 when there was none. Only a complaint of a company within the caller's reach is his to
-- delete.
CREATE FUNCTION bp_DelComplants(p_complaint integer)
RETURNS integer
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_Caller();
    PERFORM fn_RequireReach(CoID) FROM tbCuComplaint WHERE ComplaintID = p_complaint;
    DELETE FROM tbCuComplaint WHERE ComplaintID = p_complaint;
    RETURN CASE WHEN FOUND THEN 1 ELSE 0 END;
END $$;
