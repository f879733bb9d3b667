-- The customer's histories under a reception's order.

-- His orders before the running business day, newest first.
CREATE FUNCTION bp_GetCuOldOrderList2(p_customer integer)
RETURNS TABLE (OrderID integer, State integer, RiderID integer, RiderName text, RiderNumber integer,
               RiderPhone text, RiderPda text, Column31 integer, RegionCode integer, PayKind integer, Fare integer,
               Fee integer, UseCount integer, OrderTime timestamp, StartPlace text, Destination text, Remarks text,
               UserID text, ReceiveTime timestamp, ChargeKind integer, CancelReason text, StartLatitude integer,
               StartLongitude integer, CustomerID integer, ProgressTime timestamp)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReceptionCustomer(p_customer);
    SELECT o.OrderID, o.State, coalesce(o.RiderID, 0), coalesce(r.RName, ''), coalesce(r.RNum, 0),
           coalesce(r.RHPNum, ''), coalesce(r.RPdaNum, ''), 0, o.RegionCode, o.PayKind, o.Fare, o.Fee, o.UseCount,
           o.OrderTime, o.StartPlace, o.Destination, o.Remarks, o.UserID, o.ReceiveTime, o.ChargeKind,
           o.CancelReason, o.StartLatitude, o.StartLongitude, coalesce(o.CustomerID, 0), o.ProgressTime
    FROM tbOrder o LEFT JOIN tbRider r USING (RiderID)
    WHERE o.CustomerID = p_customer AND o.OrderTime < fn_BusinessDayStart()
    ORDER BY o.OrderTime DESC, o.OrderID DESC
    LIMIT 200
$$;
