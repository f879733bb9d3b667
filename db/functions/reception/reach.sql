-- Whom a reception works for. A desk takes calls for the companies within its reach and, as the reception offers
-- them, for every company of its in-group. Each check has a form that takes the caller already found, so that a save
-- looks him up once.

-- Planned once: planned afresh for each call, as the reach's view would be, it cost ten times what it runs in.
CREATE FUNCTION fn_ReceptionReaches(p_caller tpCaller, p_company integer) RETURNS boolean
LANGUAGE plpgsql STABLE SET plan_cache_mode = force_generic_plan AS $$
BEGIN
    RETURN EXISTS (SELECT FROM vwCompanyReach
                   WHERE ViewerID IN (p_caller.CoID, p_caller.InGroupID) AND CoID = p_company);
END $$;

CREATE FUNCTION fn_InReceptionReach(p_company integer) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT fn_ReceptionReaches(fn_Caller(), p_company)
$$;

CREATE FUNCTION fn_RequireReceptionCompany(p_company integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF NOT fn_ReceptionReaches(v_caller, p_company) THEN
        PERFORM fn_RefuseCall(format('company %s lies outside the reception of company %s', p_company,
                                       v_caller.CoID));
    END IF;
    RETURN v_caller;
END $$;

-- The same for a customer named by id; a customer that does not exist is not refused. Answers his company.
CREATE FUNCTION fn_RequireReceptionCustomer(p_caller tpCaller, p_customer integer) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_company integer;
BEGIN
    SELECT CoID INTO v_company FROM tbCustomer WHERE CustomerID = p_customer;
    IF FOUND AND NOT fn_ReceptionReaches(p_caller, v_company) THEN
        PERFORM fn_RefuseCall(format('customer %s lies outside the reception of company %s', p_customer,
                                       p_caller.CoID));
    END IF;
    RETURN v_company;
END $$;

CREATE FUNCTION fn_RequireReceptionCustomer(p_customer integer) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReceptionCustomer(fn_Caller(), p_customer)
$$;

-- Refuses a caller who may not take calls (콜 접수), without which no new reception opens.
CREATE FUNCTION fn_RequireTakesCalls(p_caller tpCaller) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT (p_caller.UserClass = 0 OR p_caller.MayTakeCalls = 1) THEN
        PERFORM fn_RefuseCall(format('user %s may not take calls', p_caller.UserID));
    END IF;
    RETURN p_caller;
END $$;

-- Refuses a caller who can open no reception: one with neither 콜 접수 nor 콜 수정.
CREATE FUNCTION fn_RequireReception(p_caller tpCaller) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT (p_caller.UserClass = 0 OR p_caller.MayTakeCalls = 1 OR p_caller.MayEditCalls = 1) THEN
        PERFORM fn_RefuseCall(format('user %s may neither take nor edit calls', p_caller.UserID));
    END IF;
    RETURN p_caller;
END $$;

CREATE FUNCTION fn_RequireReception() RETURNS tpCaller
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReception(fn_Caller())
$$;

-- Refuses an order's save while the signed-in company may take no orders (its 접수권한), as the desk does.
CREATE FUNCTION fn_RequireCompanyTakesOrders(p_caller tpCaller) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT EXISTS (SELECT FROM tbCompany WHERE CoID = p_caller.CoID AND MayTakeOrders <> 0) THEN
        PERFORM fn_RefuseCall(format('company %s takes no orders', p_caller.CoID));
    END IF;
    RETURN p_caller;
END $$;

CREATE FUNCTION fn_RequireCompanyTakesOrders() RETURNS tpCaller
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireCompanyTakesOrders(fn_Caller())
$$;

-- Refuses a call group other than the one of the caller's company.
CREATE FUNCTION fn_RequireCallGroup(p_caller tpCaller, p_group integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF p_group IS DISTINCT FROM (SELECT CoGroup FROM tbCompany WHERE CoID = p_caller.CoID) THEN
        PERFORM fn_RefuseCall(format('call group %s is not company %s''s', p_group, p_caller.CoID));
    END IF;
    RETURN p_caller;
END $$;

CREATE FUNCTION fn_RequireCallGroup(p_group integer) RETURNS tpCaller
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireCallGroup(fn_Caller(), p_group)
$$;

-- What an order's save names of its taker must be his own: his login, his call group, and the in-group of the
-- company the order is for (or 0 for that company's own).
CREATE FUNCTION fn_RequireOrderNaming(p_caller tpCaller, p_company integer, p_user text, p_group integer,
                                      p_in_group integer) RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_RequireCallGroup(p_caller, p_group);
    IF p_user IS DISTINCT FROM p_caller.UserID THEN
        PERFORM fn_RefuseCall(format('user %s saves an order as %s', p_caller.UserID, p_user));
    END IF;
    IF p_in_group > 0 AND p_in_group IS DISTINCT FROM (SELECT CoInGroup FROM tbCompany WHERE CoID = p_company) THEN
        PERFORM fn_RefuseCall(format('in-group %s is not company %s''s', p_in_group, p_company));
    END IF;
END $$;
