-- 센터정산: the orders of a centre, or of one of its companies, over at most 31 business days.

-- The centre settlement is for the administrators of the two head companies alone, as the desk offers it.
CREATE FUNCTION fn_RequireCentreSettlement(p_caller tpCaller) RETURNS void
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF p_caller.UserClass <> 0 OR p_caller.CoID NOT IN (1, 25) THEN
        PERFORM fn_RefuseCall('centre settlement');
    END IF;
END $$;

-- The period of a centre search: forwards and at most 31 days, as the desk's search gate checks it.
CREATE FUNCTION fn_CentrePeriod(p_from text, p_to text) RETURNS daterange
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_period daterange := fn_ForwardPeriod(p_from, p_to);
BEGIN
    IF upper(v_period) - lower(v_period) > 31 THEN
        RAISE EXCEPTION '최대 31일까지 조회할 수 있습니다.' USING ERRCODE = 'invalid_parameter_value';
    END IF;
    RETURN v_period;
END $$;

-- The period of a centre search, once the caller is found to hold the centre settlement: the caller is checked first.
CREATE FUNCTION fn_CentreSettlementPeriod(p_caller tpCaller, p_from text, p_to text) RETURNS daterange
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_RequireCentreSettlement(p_caller);
    RETURN fn_CentrePeriod(p_from, p_to);
END $$;

-- The 30 columns of a centre settlement's order, as both of its lists answer them. The deploy makes the type anew
-- with the functions that return it.
CREATE TYPE tpCentreOrder AS (
    OrderID integer, State integer, StateText text, PlaceText text, ChargeKind integer, RiderID integer,
    RiderCompany text, RiderName text, RiderNumber integer, RiderPhone text, CoID integer, CustomerKind integer,
    CoName text, Fare integer, Deposit integer, UseCount integer, Phone text, CustomerName text, StartPlace text,
    Destination text, Remarks text, UserID text, Cancelled integer, CallKind text, ReceivedAt text,
    ReservedClock text, ReceivedClock text, DispatchedClock text, DrivingClock text, FinishedClock text);

-- The centre settlement's orders of `p_companies` and those that their riders drove, of the business days of
-- `p_period`. The customer's phone, name and the remarks stay empty for an order of a company
-- outside the caller's reach. The 전화 text is the place the customer called from, the number after the state the
-- charge kind, and the one after the receiving company's id the customer kind. A step's time is empty until the order
-- has reached it; the date is that of the reception, to the second, which the desk counts waiting minutes from.
CREATE FUNCTION fn_CentreOrders(p_caller tpCaller, p_companies integer[], p_period daterange)
RETURNS SETOF tpCentreOrder
LANGUAGE sql STABLE AS $$
    WITH days AS (SELECT fn_FirstODate(p_period) AS first, fn_LastODate(p_period) AS last),
         ids AS (
             SELECT o.OrderID FROM tbOrder o, days
             WHERE o.CoID = ANY (p_companies) AND o.ODate BETWEEN days.first AND days.last
             UNION
             SELECT o.OrderID FROM tbRider r JOIN tbOrder o ON o.RiderID = r.RiderID, days
             WHERE r.RCoID = ANY (p_companies) AND o.ODate BETWEEN days.first AND days.last),
         orders AS (SELECT o.* FROM ids JOIN tbOrder o ON o.OrderID = ids.OrderID)
    SELECT o.OrderID, o.State::integer,
           (ARRAY['1:예약', '2:접수', '3:배차', '4:진행', '5:종료', '6:취소', '0:대기', '7:재접', '8:부과',
                  '9:문의'])[o.State + 1],
           (ARRAY['', '출발', '도착'])[o.CallOption + 1], o.ChargeKind::integer,
           coalesce(o.RiderID, 0), coalesce(rc.CoName, ''), coalesce(r.RName, ''), coalesce(r.RNum::integer, 0),
           coalesce(r.RHPNum, ''), o.CoID, o.CustomerKind::integer, c.CoName, o.Fare, o.Fee, o.UseCount,
           CASE WHEN seen.CoID IS NULL THEN '' ELSE o.Phone END,
           CASE WHEN seen.CoID IS NULL THEN '' ELSE o.CustomerName END,
           o.StartPlace, o.Destination,
           CASE WHEN seen.CoID IS NULL THEN '' ELSE o.Remarks END,
           o.UserID, (o.State = 5)::integer,
           (ARRAY['개인', '업소', '법인'])[o.CustomerKind + 1],
           to_char(o.ReceiveTime, 'YYYY-MM-DD HH24:MI:SS'),
           to_char(o.ReserveTime, 'HH24:MI'),
           CASE WHEN o.State BETWEEN 1 AND 8 THEN to_char(o.ReceiveTime, 'HH24:MI') ELSE '' END,
           CASE WHEN o.State BETWEEN 2 AND 8 AND o.RiderID IS NOT NULL THEN to_char(o.DispatchTime, 'HH24:MI')
                ELSE '' END,
           CASE WHEN o.State BETWEEN 3 AND 8 AND o.RiderID IS NOT NULL THEN to_char(o.ProgressTime, 'HH24:MI')
                ELSE '' END,
           CASE WHEN o.State BETWEEN 4 AND 8 THEN to_char(o.EndTime, 'HH24:MI') ELSE '' END
    FROM orders o
    JOIN tbCompany c ON c.CoID = o.CoID
    LEFT JOIN tbRider r ON r.RiderID = o.RiderID
    LEFT JOIN tbCompany rc ON rc.CoID = r.RCoID
    LEFT JOIN vwCompanyReach seen ON seen.ViewerID = p_caller.CoID AND seen.CoID = o.CoID
    ORDER BY o.OrderID
$$;

-- The centre's orders: those of every company within the reach of `p_centre`, which lies within the caller's.
CREATE FUNCTION bp_GetOrderListCenter2(p_centre integer, p_from text, p_to text)
RETURNS SETOF tpCentreOrder
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_centre);
    v_period daterange := fn_CentreSettlementPeriod(v_caller, p_from, p_to);
BEGIN
    RETURN QUERY
    SELECT * FROM fn_CentreOrders(v_caller,
                                  ARRAY(SELECT r.CoID FROM vwCompanyReach r WHERE r.ViewerID = p_centre), v_period);
END $$;

-- One company's orders, the company within the caller's reach.
CREATE FUNCTION bp_GetOrderListCompany2(p_company integer, p_from text, p_to text)
RETURNS SETOF tpCentreOrder
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_period daterange := fn_CentreSettlementPeriod(v_caller, p_from, p_to);
BEGIN
    RETURN QUERY SELECT * FROM fn_CentreOrders(v_caller, ARRAY[p_company], v_period);
END $$;
