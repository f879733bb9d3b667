-- The customer's latest orders, newest first. Column 13 is the second amount of a mixed payment, 22 the order's company
-- and 23 its call option.
CREATE FUNCTION bp_GetCuOldOrderList(p_customer integer)
RETURNS TABLE (OrderID integer, State smallint, RiderID integer, RiderName text, RiderNumber smallint,
               RiderPhone text, RiderTerminal text, RiderCoID integer, RegionCode integer, PayKind integer,
               Fare integer, Fee integer, SecondAmount integer, OrderTime timestamp, StartPlace text,
               Destination text, Remarks text, Receiver text, ReceiveTime timestamp, ChargeKind smallint,
               CancelReason text, CoID integer, CallOption integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReceptionCustomer(p_customer);
    SELECT o.OrderID, o.State, coalesce(o.RiderID, 0), coalesce(r.RName, ''), coalesce(r.RNum, 0)::smallint,
           coalesce(r.RHPNum, ''), coalesce(r.RPdaNum, ''), coalesce(r.RCoID, 0), o.RegionCode, o.PayKind::integer,
           o.Fare, o.Fee, o.SecondAmount, o.OrderTime, o.StartPlace, o.Destination, o.Remarks, o.UserID,
           o.ReceiveTime, o.ChargeKind, o.CancelReason, o.CoID, o.CallOption::integer
    FROM tbOrder o
    LEFT JOIN tbRider r ON r.RiderID = o.RiderID
    WHERE o.CustomerID = p_customer
    ORDER BY o.OrderTime DESC, o.OrderID DESC
    LIMIT 200
$$;
