-- The working riders of the companies in a company's reach, with what they are doing.
CREATE FUNCTION bp_RiderObjRiderID(p_rider integer, p_company integer)
RETURNS TABLE (RiderID integer, CoID integer, RiderNumber integer, Balance bigint, RiderName text, Phone text,
               AtWork integer, OrdersInHand integer, GivenBack integer, ChangedAt timestamp, Destination text,
               Dress integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);

    SELECT r.RiderID, r.RCoID, r.RNum, r.MISU, r.RName, r.RHPNum, r.AtWork, work.InHand, work.GivenBack,
           greatest(r.SeenAt, work.ChangedAt), coalesce(work.Destination, ''), r.RDress
    FROM tbRider r
    CROSS JOIN LATERAL (
        SELECT count(*) FILTER (WHERE o.State IN (2, 3)) AS InHand,
               count(*) FILTER (WHERE o.State IN (7, 8) AND o.EndTime >= fn_BusinessDayStart()) AS GivenBack,
               max(greatest(o.DispatchTime, o.ProgressTime, o.EndTime)) AS ChangedAt,
               (array_agg(o.Destination ORDER BY o.DispatchTime DESC) FILTER (WHERE o.State IN (2, 3)))[1] AS Destination
        FROM tbOrder o
        WHERE o.RiderID = r.RiderID AND (o.State IN (2, 3) OR o.EndTime >= fn_BusinessDayStart())
    ) work
    WHERE (p_rider IS NULL OR r.RiderID = p_rider)
      AND r.RIsOut = 0
      AND r.RCoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = p_company)
$$;

CREATE FUNCTION bp_RiderPaneObj(p_company integer)
RETURNS TABLE (RiderID integer, CoID integer, RiderNumber integer, Balance bigint, RiderName text, Phone text,
               AtWork integer, OrdersInHand integer, GivenBack integer, ChangedAt timestamp, Destination text,
               Dress integer)
LANGUAGE sql STABLE AS $$
    SELECT * FROM bp_RiderObjRiderID(NULL, p_company)
$$;

-- The numbers of every working rider under the same top company, to recognise a rider who calls.
CREATE FUNCTION bp_TelRider2(p_company integer)
RETURNS TABLE (RiderID integer, CoID integer, RiderNumber integer, Phone text, Terminal text, CallGroup integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);

    SELECT r.RiderID, r.RCoID, r.RNum, fn_Digits(r.RHPNum), fn_Digits(r.RPdaNum), c.CoGroup
    FROM tbRider r JOIN tbCompany c ON c.CoID = r.RCoID
    WHERE r.RIsOut = 0 AND c.TopID = (SELECT TopID FROM tbCompany WHERE CoID = p_company)
    ORDER BY r.RiderID
$$;
