-- The customer's complaints that the company recorded, latest first. Columns 3 to 5: company, customer, user number.
-- Complaints belong to the company that recorded them, which lies within the caller's reach.
CREATE FUNCTION bp_SelectCuComplants(p_company integer, p_customer integer)
RETURNS TABLE (ComplaintID integer, WDate timestamp, CoID integer, CustomerID integer, UserNo integer, UserName text,
               Content text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);
    SELECT * FROM fn_SelectComplaints('customer', p_company, p_customer)
$$;

-- Records a complaint (id 0) or changes one of the company's about the same customer: its id, or 0 when there is
-- none such or the customer is unknown. The signed-in user writes it, whoever the desk names.
CREATE FUNCTION bp_SaveComplants(p_complaint integer, p_company integer, p_customer integer, p_user integer,
                                 p_text text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    PERFORM fn_RequireReceptionCustomer(v_caller, p_customer);
    RETURN fn_SaveComplaint(v_caller, 'customer', p_complaint, p_company, p_customer, p_text);
END $$;

CREATE FUNCTION bp_DelComplants(p_complaint integer)
RETURNS integer
LANGUAGE sql AS $$
    SELECT fn_DelComplaint('customer', p_complaint)
$$;
