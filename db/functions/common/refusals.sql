-- Checks that the business functions of staff, messaging and money add to the gate's (caller.sql), each one line.

-- Refuses the call as lying outside the caller's reach or rights; the detail says what, for the server's log.
CREATE FUNCTION fn_RefuseCall(p_detail text) RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RAISE EXCEPTION USING ERRCODE = 'KV403',
        MESSAGE = '사용할 권한이 없습니다. 관리자에게 문의하십시오.', DETAIL = p_detail;
END $$;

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
