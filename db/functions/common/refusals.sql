-- Checks that the business functions of staff, messaging and money add to the gate's (caller.sql), each one line.

-- The caller, when the company named is his own: an argument that names the caller's company must agree with his
-- session.
CREATE FUNCTION fn_RequireOwnCompany(p_company integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF p_company IS DISTINCT FROM v_caller.CoID THEN
        PERFORM fn_RefuseCall(format('company %s is not the caller''s', p_company));
    END IF;
    RETURN v_caller;
END $$;

-- The caller, when he is his company's administrator (class 0): only he manages its staff and its PCs.
CREATE FUNCTION fn_RequireAdministrator() RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF v_caller.UserClass <> 0 THEN
        PERFORM fn_RefuseCall('only the company''s administrator may do this');
    END IF;
    RETURN v_caller;
END $$;
