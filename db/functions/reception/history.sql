-- The customer's histories under a reception's order.

-- The customer's latest orders, newest first; a reception copies places and fares from them. The last column is when
-- the ride started (진행), which the state commands need.
CREATE FUNCTION bp_get_past_order_list1_ex(p_company integer, p_customer integer)
RETURNS TABLE (OrderID integer, State integer, RiderID integer, RiderName text, RiderNumber integer,
               RiderPhone text, RiderPda text, Column31 integer, RegionCode integer, PayKind integer, Fare integer,
               Fee integer, UseCount integer, OrderTime timestamp, StartPlace text, Destination text, Remarks text,
               UserID text, ReceiveTime timestamp, ChargeKind integer, CancelReason text, StartLatitude integer,
               StartLongitude integer, CustomerID integer, ProgressTime timestamp)
LANGUAGE sql STABLE AS $$
    SELECT o.OrderID, o.State, coalesce(o.RiderID, 0), coalesce(r.RName, ''), coalesce(r.RNum, 0),
           coalesce(r.RHPNum, ''), coalesce(r.RPdaNum, ''), 0, o.RegionCode, o.PayKind, o.Fare, o.Fee, o.UseCount,
           o.OrderTime, o.StartPlace, o.Destination, o.Remarks, o.UserID, o.ReceiveTime, o.ChargeKind,
           o.CancelReason, o.StartLatitude, o.StartLongitude, coalesce(o.CustomerID, 0), o.ProgressTime
    FROM tbOrder o LEFT JOIN tbRider r USING (RiderID)
    WHERE o.CustomerID = p_customer AND p_customer > 0
    ORDER BY o.OrderTime DESC, o.OrderID DESC
    LIMIT 30
$$;

-- His orders before the running business day, newest first.
CREATE FUNCTION bp_GetCuOldOrderList2(p_customer integer)
RETURNS TABLE (OrderID integer, State integer, RiderID integer, RiderName text, RiderNumber integer,
               RiderPhone text, RiderPda text, Column31 integer, RegionCode integer, PayKind integer, Fare integer,
               Fee integer, UseCount integer, OrderTime timestamp, StartPlace text, Destination text, Remarks text,
               UserID text, ReceiveTime timestamp, ChargeKind integer, CancelReason text, StartLatitude integer,
               StartLongitude integer, CustomerID integer, ProgressTime timestamp)
LANGUAGE sql STABLE AS $$
    SELECT o.OrderID, o.State, coalesce(o.RiderID, 0), coalesce(r.RName, ''), coalesce(r.RNum, 0),
           coalesce(r.RHPNum, ''), coalesce(r.RPdaNum, ''), 0, o.RegionCode, o.PayKind, o.Fare, o.Fee, o.UseCount,
           o.OrderTime, o.StartPlace, o.Destination, o.Remarks, o.UserID, o.ReceiveTime, o.ChargeKind,
           o.CancelReason, o.StartLatitude, o.StartLongitude, coalesce(o.CustomerID, 0), o.ProgressTime
    FROM tbOrder o LEFT JOIN tbRider r USING (RiderID)
    WHERE o.CustomerID = p_customer AND o.OrderTime < fn_BusinessDayStart()
    ORDER BY o.OrderTime DESC, o.OrderID DESC
    LIMIT 200
$$;

-- The messages sent to the customer's numbers by the company: when, to whom, single or bulk, and the text.
CREATE FUNCTION bp_FindCuSmsMsg(p_company integer, p_customer integer)
RETURNS TABLE (SendDate text, CName text, Kind text, Msg text)
LANGUAGE sql STABLE AS $$
    SELECT to_char(s.SendDate, 'MM-DD HH24:MI'), c.CName, CASE WHEN m.TotalSend > 1 THEN '단체' ELSE '개별' END, m.Msg
    FROM tbCustomer c
    JOIN tbCUSms s ON s.CoID = p_company AND regexp_replace(s.CuHP, '\D', '', 'g') = c.CHpDigits
    JOIN tbSmsMsg m ON m.MID = s.MsgID
    WHERE c.CustomerID = p_customer
    ORDER BY s.SendDate DESC, s.NID DESC
    LIMIT 200
$$;

-- The customer's pay ledger, newest first: paid in, taken, the balance before and after, and the memo.
CREATE FUNCTION bp_FindCuMisu(p_company integer, p_customer integer)
RETURNS TABLE (WDate text, Paid text, Taken text, Before text, After text, Memo text)
LANGUAGE sql STABLE AS $$
    SELECT to_char(WDate, 'YYYY-MM-DD HH24:MI'),
           to_char(greatest(Amount, 0), 'FM999,999,999,990'), to_char(greatest(-Amount, 0), 'FM999,999,999,990'),
           to_char(Balance - Amount, 'FM999,999,999,990'), to_char(Balance, 'FM999,999,999,990'), Memo
    FROM tbCash
    WHERE CustomerID = p_customer AND Kind = 0 AND CoID = p_company
    ORDER BY NID DESC
    LIMIT 500
$$;
