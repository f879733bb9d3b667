-- The board's quick edit works on the orders that the caller's desk holds, from the row menu, which needs 콜 접수.

-- The two values that the board's quick edit corrects. No row for an order that does not exist.
CREATE FUNCTION bp_GetInfoEditByTr(p_order integer) RETURNS TABLE (Destination text, Fare integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireOrder(p_order);

    SELECT o.Destination, o.Fare FROM tbOrder o WHERE o.OrderID = p_order
$$;

-- 1 when the order was changed, 0 when there is no such order. The change log tells every desk.
CREATE FUNCTION bp_SaveInfoEditByTr(p_order integer, p_destination text, p_fare integer) RETURNS integer
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_RequireOrder(p_order);
    PERFORM fn_RequireRight('MayTakeCalls');
    IF p_fare < 0 THEN
        RAISE EXCEPTION 'a fare cannot be negative: %', p_fare USING ERRCODE = 'check_violation';
    END IF;
    PERFORM fn_CheckMovement(p_fare);
    UPDATE tbOrder SET Destination = p_destination, Fare = p_fare WHERE OrderID = p_order;
    RETURN CASE WHEN FOUND THEN 1 ELSE 0 END;
END $$;

-- One customer's orders of the business days from p_from to p_to (yyyymmdd), the latest first: those of the companies
-- in the caller's reach.
CREATE FUNCTION bp_OrderListByCustomerID(p_customer integer, p_from integer, p_to integer)
RETURNS TABLE (OrderID integer, State integer, RiderID integer, RiderName text, RiderNumber integer,
               RiderPhone text, RiderCoID integer, RegionCode integer, Fare integer, Fee integer,
               OrderTime timestamp, StartPlace text, Destination text, Remarks text, UserID text,
               ReceiveTime timestamp, ChargeKind integer, CancelReason text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();

    SELECT o.OrderID, o.State::integer, coalesce(o.RiderID, 0), coalesce(r.RName, ''), coalesce(r.RNum, 0)::integer,
           coalesce(r.RHPNum, ''), coalesce(r.RCoID, 0), o.RegionCode, o.Fare, o.Fee,
           o.OrderTime, o.StartPlace, o.Destination, o.Remarks, o.UserID,
           o.ReceiveTime, o.ChargeKind::integer, o.CancelReason
    FROM fn_Caller() me, tbOrder o LEFT JOIN tbRider r ON r.RiderID = o.RiderID
    WHERE o.CustomerID = p_customer AND o.ODate BETWEEN p_from AND p_to
      AND o.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = me.CoID)
    ORDER BY o.OrderTime DESC, o.OrderID DESC
$$;
