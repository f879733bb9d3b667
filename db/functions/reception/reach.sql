-- Whom a reception works for. A desk takes calls for the companies within its reach and, as the reception offers
-- them, for every company of its in-group.

CREATE FUNCTION fn_InReceptionReach(p_company integer) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT fn_InReach(p_company)
        OR EXISTS (SELECT FROM vwCompanyReach WHERE ViewerID = (fn_Caller()).InGroupID AND CoID = p_company)
$$;

CREATE FUNCTION fn_RequireReceptionCompany(p_company integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF fn_InReceptionReach(p_company) THEN
        RETURN fn_Caller();
    END IF;
    -- Refuses, in the words of every other refusal.
    RETURN fn_RequireReach(p_company);
END $$;

-- Refuses a caller who can open no reception: one with neither 콜 접수 nor 콜 수정.
CREATE FUNCTION fn_RequireReception() RETURNS tpCaller
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireRight(CASE WHEN fn_HasRight('MayTakeCalls') THEN 'MayTakeCalls' ELSE 'MayEditCalls' END)
$$;

-- Refuses an order's save while the signed-in company may take no orders (its 접수권한), as the desk does.
CREATE FUNCTION fn_RequireCompanyTakesOrders() RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF NOT EXISTS (SELECT FROM tbCompany WHERE CoID = v_caller.CoID AND MayTakeOrders <> 0) THEN
        RAISE EXCEPTION '사용할 권한이 없습니다. 관리자에게 문의하십시오.' USING ERRCODE = 'KV403',
            DETAIL = format('company %s takes no orders', v_caller.CoID);
    END IF;
    RETURN v_caller;
END $$;

-- The same for a customer named by id; a customer that does not exist is not refused, and the company is answered.
CREATE FUNCTION fn_RequireReceptionCustomer(p_customer integer) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_company integer;
BEGIN
    PERFORM fn_Caller();
    SELECT CoID INTO v_company FROM tbCustomer WHERE CustomerID = p_customer;
    IF FOUND THEN
        PERFORM fn_RequireReceptionCompany(v_company);
    END IF;
    RETURN v_company;
END $$;

-- What an order's save names of its taker must be his own: his login, his call group, and the in-group of the
-- company the order is for (or 0 for that company's own).
CREATE FUNCTION fn_RequireOrderNaming(p_caller tpCaller, p_company integer, p_user text, p_group integer,
                                      p_in_group integer) RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_RequireCallGroup(p_group);
    IF p_user IS DISTINCT FROM p_caller.UserID
       OR (p_in_group > 0 AND p_in_group IS DISTINCT FROM (SELECT CoInGroup FROM tbCompany WHERE CoID = p_company)) THEN
        RAISE EXCEPTION '사용할 권한이 없습니다. 관리자에게 문의하십시오.' USING ERRCODE = 'KV403',
            DETAIL = format('an order of user %s and in-group %s', p_user, p_in_group);
    END IF;
END $$;

-- Refuses a call group other than the one of the caller's company.
CREATE FUNCTION fn_RequireCallGroup(p_group integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF p_group IS DISTINCT FROM (SELECT CoGroup FROM tbCompany WHERE CoID = v_caller.CoID) THEN
        RAISE EXCEPTION '사용할 권한이 없습니다. 관리자에게 문의하십시오.' USING ERRCODE = 'KV403',
            DETAIL = format('call group %s is not company %s''s', p_group, v_caller.CoID);
    END IF;
    RETURN v_caller;
END $$;
