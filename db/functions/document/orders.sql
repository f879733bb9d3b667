-- The one rule for which orders a desk holds: those of the companies in its reach or driven by their riders, narrowed
-- by the user's call branch and 오더보기, that are still open or ended this business day. Orders that ended in the last
-- six hours stay too, so the night's last ones do not vanish at 07:00.
CREATE FUNCTION fn_VisibleOrders(p_company integer, p_branch integer, p_user_no integer) RETURNS SETOF vwOrderRow
LANGUAGE sql STABLE AS $$
    SELECT v.*
    FROM tbOrder o JOIN vwOrderRow v USING (OrderID)
    WHERE (o.State IN (0, 1, 2, 3, 6) OR o.EndTime >= least(fn_BusinessDayStart(), localtimestamp - interval '6 hours'))
      AND (o.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = p_company)
           OR v.RiderCoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = p_company))
      AND p_branch IN (0, v.ChID)
      AND (SELECT OrderScope FROM tbUser WHERE UserNo = p_user_no) IN (0, o.CustomerKind + 1)
$$;

-- The level, in-group and centre follow from the company; the stored ones count.
-- A desk may fetch them in parts over several connections: part p_part of p_parts holds the orders whose id leaves
-- that remainder, so the parts together hold each order once. Without the last two arguments it is the whole.
CREATE FUNCTION bp_GetAllOrder4(p_level integer, p_company integer, p_in_group integer, p_centre integer,
                                p_branch integer, p_user_no integer,
                                p_part integer DEFAULT 0, p_parts integer DEFAULT 1) RETURNS SETOF vwOrderRow
LANGUAGE sql STABLE SET work_mem = '64MB' AS $$
    SELECT * FROM fn_VisibleOrders(p_company, p_branch, p_user_no)
    WHERE OrderID % p_parts = p_part
$$;

CREATE FUNCTION bp_GetOrderByID4(p_order integer, p_level integer, p_company integer, p_in_group integer,
                                 p_centre integer, p_branch integer, p_user_no integer) RETURNS SETOF vwOrderRow
LANGUAGE sql STABLE AS $$
    SELECT * FROM fn_VisibleOrders(p_company, p_branch, p_user_no) WHERE OrderID = p_order
$$;
