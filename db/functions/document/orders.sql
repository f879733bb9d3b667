-- The one rule for which orders a desk holds: those of the companies in its reach or driven by their riders, narrowed
-- by the user's call branch and 오더보기, that are still open or ended this business day. Orders that ended in the last
-- six hours stay too, so the night's last ones do not vanish at 07:00. An administrator's own row narrows nothing.
-- A user without 완료건보기 is never shown a finished order: he still gets its row, so that the desk's counts stay
-- right, but without the customer, his number and the places.
CREATE FUNCTION fn_VisibleOrders(p_company integer, p_branch integer, p_user_no integer) RETURNS SETOF vwOrderRow
LANGUAGE sql STABLE AS $$
    SELECT v.OrderID, v.State, v.Share, v.CallOption, v.CustomerID, v.RiderID, v.CoID, v.Fare, v.Fee, v.UseCount,
           CASE WHEN hidden THEN '' ELSE v.Phone END, CASE WHEN hidden THEN '' ELSE v.CustomerName END,
           CASE WHEN hidden THEN '' ELSE v.StartPlace END, CASE WHEN hidden THEN '' ELSE v.Destination END,
           CASE WHEN hidden THEN '' ELSE v.Remarks END,
           v.UserID, v.InGroupID, v.CustomerKind, v.CarName, v.ChargeKind, v.CancelReason, v.OrderTime, v.ReserveTime,
           v.ReceiveTime, v.DispatchTime, v.ProgressTime, v.EndTime, v.RiderName, v.RiderNumber, v.RiderPhone,
           v.RiderCoID, v.RegionCode, v.ChID, v.RiderPda, v.Pickup,
           CASE WHEN hidden THEN '' ELSE v.SafeNumber END, v.PayKind, v.Distance,
           CASE WHEN hidden THEN 0 ELSE v.StartLatitude END, CASE WHEN hidden THEN 0 ELSE v.StartLongitude END,
           v.RiderPaidWeekly, CASE WHEN hidden THEN '' ELSE v.DestinationDetail END, v.CardTID, v.CardResult,
           v.TakenByCoID, v.Consign
    FROM tbOrder o
    JOIN vwOrderRow v USING (OrderID)
    CROSS JOIN LATERAL (
        SELECT o.State = 4 AND NOT (SELECT UserClass = 0 OR MayViewFinished = 1 FROM tbUser WHERE UserNo = p_user_no)
    ) shown(hidden)
    WHERE (o.State IN (0, 1, 2, 3, 6) OR o.EndTime >= least(fn_BusinessDayStart(), localtimestamp - interval '6 hours'))
      AND (o.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = p_company)
           OR v.RiderCoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = p_company))
      AND p_branch IN (0, v.ChID)
      AND (SELECT CASE WHEN UserClass = 0 THEN 0 ELSE OrderScope END FROM tbUser WHERE UserNo = p_user_no)
          IN (0, o.CustomerKind + 1)
$$;

-- The caller's desk's orders. The company, call branch and user come from the signed-in session, whatever the desk
-- passes; the level, in-group and centre follow from the company.
-- A desk may fetch them in parts over several connections: part p_part of p_parts holds the orders whose id leaves
-- that remainder, so the parts together hold each order once. Without the last two arguments it is the whole.
CREATE FUNCTION bp_GetAllOrder4(p_level integer, p_company integer, p_in_group integer, p_centre integer,
                                p_branch integer, p_user_no integer,
                                p_part integer DEFAULT 0, p_parts integer DEFAULT 1) RETURNS SETOF vwOrderRow
LANGUAGE plpgsql STABLE SET work_mem = '64MB' AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY SELECT * FROM fn_VisibleOrders(v_caller.CoID, fn_CallerBranch(v_caller), v_caller.UserNo) v
                 WHERE v.OrderID % p_parts = p_part;
END $$;

CREATE FUNCTION bp_GetOrderByID4(p_order integer, p_level integer, p_company integer, p_in_group integer,
                                 p_centre integer, p_branch integer, p_user_no integer) RETURNS SETOF vwOrderRow
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY SELECT * FROM fn_VisibleOrders(v_caller.CoID, fn_CallerBranch(v_caller), v_caller.UserNo) v
                 WHERE v.OrderID = p_order;
END $$;

-- The call branch whose orders the caller's desk holds, as the sign-in gives it: 0 for the head office and for an
-- administrator.
CREATE FUNCTION fn_CallerBranch(p_caller tpCaller) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_caller.UserClass = 0 THEN 0 ELSE coalesce(p_caller.ChID, 0) END
$$;
