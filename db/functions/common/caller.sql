-- Who calls, and the checks that every business function makes of him. docs/database.md ("Who calls") tells how a
-- function uses them: one or two lines at its start.

CREATE FUNCTION fn_SessionLifetime() RETURNS interval
LANGUAGE sql IMMUTABLE AS $$
    SELECT interval '1 day'
$$;

CREATE FUNCTION fn_TokenHash(p_token text) RETURNS bytea
LANGUAGE sql IMMUTABLE STRICT AS $$
    SELECT sha256(convert_to(p_token, 'UTF8'))
$$;

-- Opens a session for a user who has just signed in and gives its token, which exists nowhere else.
CREATE FUNCTION fn_OpenSession(p_user_no integer) RETURNS text
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
    v_token text := encode(crypto.gen_random_bytes(32), 'hex');
BEGIN
    INSERT INTO tbSession (TokenHash, UserNo, CoID)
    SELECT fn_TokenHash(v_token), UserNo, CoID FROM tbUser WHERE UserNo = p_user_no;
    RETURN v_token;
END $$;

-- Refuses the call as lying outside the caller's reach or rights; the detail, when there is one, says what, for the
-- server's log.
CREATE FUNCTION fn_RefuseCall(p_detail text) RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF p_detail IS NULL THEN
        RAISE EXCEPTION USING ERRCODE = 'KV403', MESSAGE = '사용할 권한이 없습니다. 관리자에게 문의하십시오.';
    END IF;
    RAISE EXCEPTION USING ERRCODE = 'KV403',
        MESSAGE = '사용할 권한이 없습니다. 관리자에게 문의하십시오.', DETAIL = p_detail;
END $$;

-- The caller of this connection. Raises KV401 on a connection that no open session binds.
CREATE FUNCTION fn_Caller() RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_token text := current_setting('korvel.session', true);
    v_caller tpCaller;
BEGIN
    IF coalesce(v_token, '') <> '' THEN
        SELECT u.UserNo, u.UserID, u.UserClass, u.CoID, coalesce(u.ChID, 0), c.CoInGroup, c.CenterID, c.TopID,
               c.RoomID, c.OrgLevel, u.OrderScope, u.PhoneRights, u.ReportTabs, u.MayViewBoard, u.MayManageRiders,
               u.MayManageCustomers, u.MayCompanySettle, u.MayRiderSettle, u.MaySharedSettle, u.MayTakeCalls,
               u.MayEditCalls, u.MaySendSms, u.MayShowStatusBar, u.MayOpenRidersPane, u.MayChargeRiders,
               u.MayExportExcel, u.MayViewCallList, u.MayRegisterPoints, u.MaySetRiderGrade, u.MayViewFinished,
               u.MayForceDispatch, u.MayEditPoints, u.MayDeleteFares, u.SalesStaff, s.SessionID
        INTO v_caller
        FROM tbSession s
        JOIN tbUser u ON u.UserNo = s.UserNo
        JOIN tbCompany c ON c.CoID = u.CoID
        WHERE s.TokenHash = fn_TokenHash(v_token) AND s.ClosedAt IS NULL
          AND s.LastUsedAt > localtimestamp - fn_SessionLifetime() AND u.Retired = 0;
        IF FOUND THEN
            RETURN v_caller;
        END IF;
    END IF;
    RAISE EXCEPTION '로그인이 필요합니다.' USING ERRCODE = 'KV401';
END $$;

-- The PC of the caller's sign-in record, which a log row names whatever the desk sends; NULLs for a session that has
-- none.
CREATE FUNCTION fn_CallerPc(p_caller tpCaller, OUT PcName text, OUT HddSerial text)
LANGUAGE sql STABLE AS $$
    SELECT l.PcName, l.HddSerial
    FROM tbSession s JOIN tbLogin l ON l.LoginNo = s.LoginNo
    WHERE s.SessionID = p_caller.SessionID
$$;

-- Binds this connection to a session: every later call of it acts for the session's user. 1, or KV401 for a token of
-- no open session. The binding is a setting of the connection, which the role could set too, but only to a token
-- that it knows already.
CREATE FUNCTION bp_BindSession(p_token text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller;
BEGIN
    PERFORM set_config('korvel.session', coalesce(p_token, ''), false);
    BEGIN
        v_caller := fn_Caller();
    EXCEPTION WHEN SQLSTATE 'KV401' THEN
        PERFORM set_config('korvel.session', '', false);
        RAISE EXCEPTION '로그인이 만료되었습니다. 다시 로그인하십시오.' USING ERRCODE = 'KV401';
    END;
    UPDATE tbSession SET LastUsedAt = localtimestamp WHERE SessionID = v_caller.SessionID;
    RETURN 1;
END $$;

-- "Who calls", for the desk.
CREATE FUNCTION bp_WhoCalls() RETURNS tpCaller
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller()
$$;

-- The same rule as vwCompanyReach, read from the one row of the company named: a company reaches itself and every
-- company that names it at its level. plpgsql, so its statement is planned once per connection, not at every call.
CREATE FUNCTION fn_CallerReaches(p_caller tpCaller, p_company integer) RETURNS boolean
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN EXISTS (SELECT FROM tbCompany seen
                   WHERE seen.CoID = p_company
                     AND p_caller.CoID IN (seen.CoID, CASE p_caller.OrgLevel
                                                          WHEN 1 THEN seen.TopID
                                                          WHEN 2 THEN seen.RoomID
                                                          WHEN 3 THEN seen.CenterID
                                                          WHEN 4 THEN seen.CoInGroup
                                                          WHEN 5 THEN seen.ParentID
                                                      END));
END $$;

-- Whether the company lies within the caller's reach.
CREATE FUNCTION fn_InReach(p_company integer) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT fn_CallerReaches(fn_Caller(), p_company)
$$;

-- The caller, when the company lies within his reach; KV403 otherwise.
CREATE FUNCTION fn_RequireReach(p_company integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN fn_RequireReach(fn_Caller(), p_company);
END $$;

-- The same for a caller already at hand: each fn_Caller() reads the session again, so a function that checks more
-- than one thing fetches him once and hands him on.
CREATE FUNCTION fn_RequireReach(p_caller tpCaller, p_company integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT fn_CallerReaches(p_caller, p_company) THEN
        PERFORM fn_RefuseCall(NULL);
    END IF;
    RETURN p_caller;
END $$;

-- The caller's flag of that tbUser column; an administrator holds them all. A name that is no right is a fault of
-- the function that asks.
CREATE FUNCTION fn_CallerHolds(p_caller tpCaller, p_right text) RETURNS boolean
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_flag integer := CASE lower(p_right)
        WHEN 'mayviewboard' THEN p_caller.MayViewBoard
        WHEN 'maymanageriders' THEN p_caller.MayManageRiders
        WHEN 'maymanagecustomers' THEN p_caller.MayManageCustomers
        WHEN 'maycompanysettle' THEN p_caller.MayCompanySettle
        WHEN 'mayridersettle' THEN p_caller.MayRiderSettle
        WHEN 'maysharedsettle' THEN p_caller.MaySharedSettle
        WHEN 'maytakecalls' THEN p_caller.MayTakeCalls
        WHEN 'mayeditcalls' THEN p_caller.MayEditCalls
        WHEN 'maysendsms' THEN p_caller.MaySendSms
        WHEN 'mayshowstatusbar' THEN p_caller.MayShowStatusBar
        WHEN 'mayopenriderspane' THEN p_caller.MayOpenRidersPane
        WHEN 'maychargeriders' THEN p_caller.MayChargeRiders
        WHEN 'mayexportexcel' THEN p_caller.MayExportExcel
        WHEN 'mayviewcalllist' THEN p_caller.MayViewCallList
        WHEN 'mayregisterpoints' THEN p_caller.MayRegisterPoints
        WHEN 'maysetridergrade' THEN p_caller.MaySetRiderGrade
        WHEN 'mayviewfinished' THEN p_caller.MayViewFinished
        WHEN 'mayforcedispatch' THEN p_caller.MayForceDispatch
        WHEN 'mayeditpoints' THEN p_caller.MayEditPoints
        WHEN 'maydeletefares' THEN p_caller.MayDeleteFares
        WHEN 'salesstaff' THEN p_caller.SalesStaff
    END;
BEGIN
    IF v_flag IS NULL THEN
        RAISE EXCEPTION 'No right is called %', p_right USING ERRCODE = 'invalid_parameter_value';
    END IF;
    RETURN p_caller.UserClass = 0 OR v_flag = 1;
END $$;

CREATE FUNCTION fn_HasRight(p_right text) RETURNS boolean
LANGUAGE sql STABLE AS $$
    SELECT fn_CallerHolds(fn_Caller(), p_right)
$$;

-- The caller, when he holds the right; KV403 otherwise.
CREATE FUNCTION fn_RequireRight(p_right text) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN fn_RequireRight(fn_Caller(), p_right);
END $$;

CREATE FUNCTION fn_RequireRight(p_caller tpCaller, p_right text) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF NOT fn_CallerHolds(p_caller, p_right) THEN
        PERFORM fn_RefuseCall(NULL);
    END IF;
    RETURN p_caller;
END $$;

-- The company of a row that the caller names, when it lies within his reach, or when the other company given does
-- (an order's rider's); KV403 otherwise. A row that does not exist gives NULL, which is not refused: the function
-- answers what it answers for a missing row.
CREATE FUNCTION fn_RequireRowReach(p_caller tpCaller, p_company integer, p_or_company integer DEFAULT NULL)
RETURNS integer
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF p_company IS NOT NULL AND NOT fn_CallerReaches(p_caller, p_company)
       AND (p_or_company IS NULL OR NOT fn_CallerReaches(p_caller, p_or_company)) THEN
        PERFORM fn_RefuseCall(NULL);
    END IF;
    RETURN p_company;
END $$;

-- A rider's, customer's or order's company, checked so.
CREATE FUNCTION fn_RequireRider(p_rider integer) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN fn_RequireRider(fn_Caller(), p_rider);
END $$;

CREATE FUNCTION fn_RequireRider(p_caller tpCaller, p_rider integer) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN fn_RequireRowReach(p_caller, (SELECT RCoID FROM tbRider WHERE RiderID = p_rider));
END $$;

CREATE FUNCTION fn_RequireCustomer(p_customer integer) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN fn_RequireCustomer(fn_Caller(), p_customer);
END $$;

CREATE FUNCTION fn_RequireCustomer(p_caller tpCaller, p_customer integer) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN fn_RequireRowReach(p_caller, (SELECT CoID FROM tbCustomer WHERE CustomerID = p_customer));
END $$;

-- An order is within reach when its company is, or when a rider of the caller's reach drives it, as the desk holds
-- the orders that its riders drive for other companies.
CREATE FUNCTION fn_RequireOrder(p_order integer) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN fn_RequireOrder(fn_Caller(), p_order);
END $$;

CREATE FUNCTION fn_RequireOrder(p_caller tpCaller, p_order integer) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_order record;
BEGIN
    SELECT o.CoID, r.RCoID AS RiderCoID INTO v_order
    FROM tbOrder o LEFT JOIN tbRider r ON r.RiderID = o.RiderID
    WHERE o.OrderID = p_order;
    RETURN fn_RequireRowReach(p_caller, v_order.CoID, v_order.RiderCoID);
END $$;
