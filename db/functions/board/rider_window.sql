-- The rider's order window: his header, his orders of the business day, one customer's orders and his cash statement.
-- A desk opens it for any rider of its call group, which shares its riders; his money is shown only to the desks
-- that reach his company.

-- The header; no row for a rider of another call group.
CREATE FUNCTION bp_GetRider_ROrder(p_rider integer)
RETURNS TABLE (CoName text, RName text, RNum integer, RHPNum text, RPdaNum text, Balance bigint, RCoID integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();

    SELECT c.CoName, r.RName, r.RNum::integer, r.RHPNum, r.RPdaNum,
           CASE WHEN reach.CoID IS NULL THEN 0 ELSE r.MISU END, r.RCoID
    FROM fn_Caller() me
    JOIN tbRider r ON r.RiderID = p_rider
    JOIN tbCompany c ON c.CoID = r.RCoID
    LEFT JOIN vwCompanyReach reach ON reach.ViewerID = me.CoID AND reach.CoID = r.RCoID
    WHERE reach.CoID IS NOT NULL OR c.CoGroup = (SELECT CoGroup FROM tbCompany WHERE CoID = me.CoID)
$$;

-- Those still open, and those of this business day, newest first; the customer of an order of a company outside the
-- caller's reach stays unnamed, as the window leaves him.
CREATE FUNCTION bp_SelectROrder(p_rider integer)
RETURNS TABLE (OrderID integer, State integer, CustomerID integer, CoID integer, RegionCode integer, Fare integer,
               Fee integer, OrderTime timestamp, Phone text, CustomerName text, StartPlace text, Destination text,
               Remarks text, UserID text, ReceiveTime timestamp, ProgressTime timestamp, EndTime timestamp,
               ChargeKind integer, CancelReason text, RName text, RNum integer, RHPNum text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();

    SELECT o.OrderID, o.State::integer, CASE WHEN ours THEN coalesce(o.CustomerID, 0) ELSE 0 END, o.CoID,
           o.RegionCode, o.Fare, o.Fee, o.OrderTime, CASE WHEN ours THEN o.Phone ELSE '' END,
           CASE WHEN ours THEN o.CustomerName ELSE '' END, o.StartPlace, o.Destination, o.Remarks, o.UserID,
           o.ReceiveTime, o.ProgressTime, o.EndTime, o.ChargeKind::integer, o.CancelReason, r.RName, r.RNum::integer,
           r.RHPNum
    FROM fn_Caller() me
    JOIN tbRider r ON r.RiderID = p_rider
    JOIN tbCompany c ON c.CoID = r.RCoID
    JOIN tbOrder o ON o.RiderID = r.RiderID
    CROSS JOIN LATERAL (SELECT fn_CallerReaches(me, o.CoID)) reach(ours)
    WHERE (o.State IN (0, 1, 2, 3, 6) OR o.OrderTime >= fn_BusinessDayStart())
      AND (fn_CallerReaches(me, r.RCoID) OR c.CoGroup = (SELECT CoGroup FROM tbCompany WHERE CoID = me.CoID))
    ORDER BY o.OrderTime DESC, o.OrderID DESC
$$;

-- The customer's last hundred orders that the company sees.
CREATE FUNCTION bp_SelectRCList2(p_company integer, p_centre integer, p_customer integer)
RETURNS TABLE (OrderID integer, State integer, CustomerID integer, CoID integer, RiderID integer, RName text,
               RNum integer, RHPNum text, RPdaNum text, RCoID integer, RegionCode integer, Fare integer, Fee integer,
               OrderTime timestamp, StartPlace text, Destination text, Remarks text, UserID text,
               ReceiveTime timestamp, ChargeKind integer, CancelReason text, ProgressTime timestamp, Phone text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company), fn_RequireUnit(p_centre);

    SELECT o.OrderID, o.State::integer, o.CustomerID, o.CoID, coalesce(o.RiderID, 0), coalesce(r.RName, ''),
           coalesce(r.RNum, 0)::integer, coalesce(r.RHPNum, ''), coalesce(r.RPdaNum, ''), coalesce(r.RCoID, 0),
           o.RegionCode, o.Fare, o.Fee, o.OrderTime, o.StartPlace, o.Destination, o.Remarks, o.UserID,
           o.ReceiveTime, o.ChargeKind::integer, o.CancelReason, o.ProgressTime, o.Phone
    FROM tbOrder o
    LEFT JOIN tbRider r ON r.RiderID = o.RiderID
    WHERE p_customer > 0
      AND o.CustomerID = p_customer
      AND (o.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = p_company)
           OR o.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = p_centre))
    ORDER BY o.OrderTime DESC, o.OrderID DESC
    LIMIT 100
$$;

-- The last fifty movements of the rider's balance, newest first.
CREATE FUNCTION bp_RiderTongjangSimple(p_rider integer)
RETURNS TABLE (tDate timestamp, CoUID text, Price integer, Remark text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();

    SELECT t.tDate, t.CoUID, t.Price, t.Remark
    FROM fn_Caller() me
    JOIN tbRider r ON r.RiderID = p_rider AND fn_CallerReaches(me, r.RCoID)
    JOIN tbTongjang t ON t.RiderID = r.RiderID
    ORDER BY t.NID DESC
    LIMIT 50
$$;
