-- 공유 정산: the shared settlement of a company and those within its reach, over business days yyyymmdd to yyyymmdd,
-- both included, at most a year. An order counts in 전체 whatever its state; 완료 is 종료, 취소 취소, 문의 문의 and 재접
-- 재접. The calls by customer kind (개인, 업소, 법인) and the amounts (발주금액 the fares, 수수료 the commissions) are
-- those of the completed orders. The cancel rate is 취소 ÷ 전체 in whole percent, cut down to the whole (2 in 3 is 66).

-- The company named, within the caller's reach, for a caller who holds 공유 정산 in a company that settles shared.
CREATE FUNCTION fn_RequireSharedSettlement(p_company integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MaySharedSettle');
    IF NOT EXISTS (SELECT FROM tbCompany WHERE CoID = v_caller.CoID AND SharedSettlement = 1) THEN
        PERFORM fn_RefuseCall('the company does not settle shared');
    END IF;
    RETURN v_caller;
END $$;

CREATE FUNCTION fn_CancelRate(p_cancelled bigint, p_total bigint) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_total <= 0 OR p_cancelled <= 0 THEN 0
                ELSE (p_cancelled * 100 / p_total)::integer END
$$;

-- The orders of the companies within `p_company`'s reach over the period, with what the reports count of each.
CREATE FUNCTION fn_SharedOrders(p_company integer, p_from text, p_to text)
RETURNS TABLE (OrderID integer, CoID integer, TakenByCoID integer, UserID text, ODate integer, RiderCoID integer,
               IsAll integer, IsCompleted integer, IsCancelled integer, IsInquiry integer, IsReordered integer,
               IsPrivate integer, IsBusiness integer, IsCorporate integer, Fare bigint, Fee bigint)
LANGUAGE sql STABLE AS $$
    SELECT fn_SettlementPeriod(p_from, p_to);

    SELECT o.OrderID, o.CoID, o.TakenByCoID, o.UserID, o.ODate, coalesce(r.RCoID, 0), 1,
           (o.State = 4)::integer, (o.State = 5)::integer, (o.State = 9)::integer, (o.State = 7)::integer,
           (o.State = 4 AND o.CustomerKind = 0)::integer, (o.State = 4 AND o.CustomerKind = 1)::integer,
           (o.State = 4 AND o.CustomerKind = 2)::integer,
           CASE WHEN o.State = 4 THEN o.Fare ELSE 0 END::bigint, CASE WHEN o.State = 4 THEN o.Fee ELSE 0 END::bigint
    FROM tbOrder o
    JOIN vwCompanyReach reach ON reach.ViewerID = p_company AND reach.CoID = o.CoID
    LEFT JOIN tbRider r ON r.RiderID = o.RiderID
    WHERE o.ODate BETWEEN p_from::integer AND p_to::integer
$$;

-- 회사별 정산: one row for each company within the reach of `p_company`, by name. 기사건, 수주금액 and 기사수수료 are the
-- orders that the company's riders completed, of whichever company; 콜비잔액 and 문자잔액 its balances now, and
-- 가상계좌 the deposit account issued to it, or ''.
CREATE FUNCTION bp_ReportComapny2(p_company integer, p_from text, p_to text)
RETURNS TABLE (CoName text, Total integer, Completed integer, Cancelled integer, Reordered integer, CancelRate integer,
               Private integer, Business integer, Corporate integer, OrderAmount bigint, Fee bigint,
               RiderOrders integer, RiderAmount bigint, RiderFee bigint, CallMoney bigint, SmsMoney bigint,
               VirtualAccount text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireSharedSettlement(p_company);
BEGIN
    RETURN QUERY
    WITH orders AS (SELECT * FROM fn_SharedOrders(p_company, p_from, p_to)),
         own AS (
             SELECT o.CoID, sum(o.IsAll) AS Total, sum(o.IsCompleted) AS Completed, sum(o.IsCancelled) AS Cancelled,
                    sum(o.IsReordered) AS Reordered, sum(o.IsPrivate) AS Private, sum(o.IsBusiness) AS Business,
                    sum(o.IsCorporate) AS Corporate, sum(o.Fare) AS Fare, sum(o.Fee) AS Fee
             FROM orders o GROUP BY o.CoID),
         driven AS (
             SELECT r.RCoID AS CoID, count(*) AS Orders, sum(o.Fare) AS Fare, sum(o.Fee) AS Fee
             FROM tbOrder o JOIN tbRider r ON r.RiderID = o.RiderID
             JOIN vwCompanyReach reach ON reach.ViewerID = p_company AND reach.CoID = r.RCoID
             WHERE o.State = 4 AND o.ODate BETWEEN p_from::integer AND p_to::integer
             GROUP BY r.RCoID)
    SELECT c.CoName, coalesce(own.Total, 0)::integer, coalesce(own.Completed, 0)::integer,
           coalesce(own.Cancelled, 0)::integer, coalesce(own.Reordered, 0)::integer,
           fn_CancelRate(coalesce(own.Cancelled, 0), coalesce(own.Total, 0)),
           coalesce(own.Private, 0)::integer, coalesce(own.Business, 0)::integer, coalesce(own.Corporate, 0)::integer,
           coalesce(own.Fare, 0)::bigint, coalesce(own.Fee, 0)::bigint,
           coalesce(driven.Orders, 0)::integer, coalesce(driven.Fare, 0)::bigint, coalesce(driven.Fee, 0)::bigint,
           c.CallMoney::bigint, c.smsMoney::bigint, coalesce(va.Account, '')
    FROM vwCompanyReach reach
    JOIN tbCompany c ON c.CoID = reach.CoID
    LEFT JOIN own ON own.CoID = c.CoID
    LEFT JOIN driven ON driven.CoID = c.CoID
    LEFT JOIN tbVirtualAccount va ON va.CoID = c.CoID
    WHERE reach.ViewerID = p_company
    ORDER BY c.CoName COLLATE "ko-x-icu", c.CoID;
END $$;

-- 일자별영업통계: one row for each company within the reach of `p_company` and business day on which it took orders,
-- by company name and id, then day. 센타비 is what the company paid its centre for that day's orders (its ledger's
-- 센타비 rows that name them, as a positive amount).
CREATE FUNCTION bp_ReportDailyCompany2(p_company integer, p_from text, p_to text)
RETURNS TABLE (CoID integer, CoName text, Day integer, Total integer, Completed integer, Cancelled integer,
               Inquiries integer, Reordered integer, CancelRate integer, Private integer, Business integer,
               Corporate integer, OrderAmount bigint, Fee bigint, CentreFee bigint)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireSharedSettlement(p_company);
BEGIN
    RETURN QUERY
    WITH orders AS (SELECT * FROM fn_SharedOrders(p_company, p_from, p_to)),
         days AS (
             SELECT o.CoID, o.ODate, sum(o.IsAll) AS Total, sum(o.IsCompleted) AS Completed,
                    sum(o.IsCancelled) AS Cancelled, sum(o.IsInquiry) AS Inquiries, sum(o.IsReordered) AS Reordered,
                    sum(o.IsPrivate) AS Private, sum(o.IsBusiness) AS Business, sum(o.IsCorporate) AS Corporate,
                    sum(o.Fare) AS Fare, sum(o.Fee) AS Fee
             FROM orders o GROUP BY o.CoID, o.ODate),
         fees AS (
             SELECT o.CoID, o.ODate, -sum(m.Amount) AS Amount
             FROM orders o JOIN tbCallMoney m ON m.OrderID = o.OrderID AND m.CoID = o.CoID AND m.Kind = 3
             GROUP BY o.CoID, o.ODate)
    SELECT c.CoID, c.CoName, d.ODate, d.Total::integer, d.Completed::integer, d.Cancelled::integer,
           d.Inquiries::integer, d.Reordered::integer, fn_CancelRate(d.Cancelled, d.Total), d.Private::integer,
           d.Business::integer, d.Corporate::integer, d.Fare::bigint, d.Fee::bigint,
           coalesce(f.Amount, 0)::bigint
    FROM days d
    JOIN tbCompany c ON c.CoID = d.CoID
    LEFT JOIN fees f ON f.CoID = d.CoID AND f.ODate = d.ODate
    ORDER BY c.CoName COLLATE "ko-x-icu", c.CoID, d.ODate;
END $$;

-- 접수자별 정산: one row for each receptionist who took orders of the companies within the reach of `p_company`, by
-- the company he took them for (its id and name) and his login id.
CREATE FUNCTION bp_ReportUsers_ex(p_company integer, p_from text, p_to text)
RETURNS TABLE (CoID integer, CoName text, UserID text, Total integer, Completed integer, Cancelled integer,
               Inquiries integer, Reordered integer, CancelRate integer, Private integer, Business integer,
               Corporate integer, OrderAmount bigint, Fee bigint)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireSharedSettlement(p_company);
BEGIN
    RETURN QUERY
    SELECT c.CoID, c.CoName, o.UserID, sum(o.IsAll)::integer, sum(o.IsCompleted)::integer,
           sum(o.IsCancelled)::integer, sum(o.IsInquiry)::integer, sum(o.IsReordered)::integer,
           fn_CancelRate(sum(o.IsCancelled), sum(o.IsAll)), sum(o.IsPrivate)::integer, sum(o.IsBusiness)::integer,
           sum(o.IsCorporate)::integer, sum(o.Fare)::bigint, sum(o.Fee)::bigint
    FROM fn_SharedOrders(p_company, p_from, p_to) o
    JOIN tbCompany c ON c.CoID = o.TakenByCoID
    GROUP BY c.CoID, c.CoName, o.UserID
    ORDER BY c.CoName COLLATE "ko-x-icu", c.CoID, o.UserID COLLATE "ko-x-icu";
END $$;

-- 내부공유 정산: one row for each day of the period, of `p_company` alone. The ledger's columns are the call money
-- of that calendar day: the balance it began with, 수수료 (kind 2), 콜비입출금 (0 and 1), 센터재접금액 (6), 기사재접금액
-- (5) and 기타 (every other kind), which add up to the balance it ended with. The order columns are that business
-- day's completed orders: the company's own, those of them that its own riders drove (자체처리) and those of other
-- companies that its riders drove (소속기사), with their commissions; 수정건수 its orders of the day put back from 종료.
-- The second column is the day as yyyymmdd.
CREATE FUNCTION rp_IngroupReportDaily(p_company integer, p_from text, p_to text)
RETURNS TABLE (DayText text, Day integer, Opening bigint, Completed integer, Fee bigint, OwnDriven integer,
               OwnDrivenFee bigint, RiderDriven integer, RiderDrivenFee bigint, Deposits bigint, CentreReorder bigint,
               RiderReorder bigint, Other bigint, Closing bigint, Corrected integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireSharedSettlement(p_company);
    v_period daterange := fn_SettlementPeriod(p_from, p_to);
    v_from date := lower(v_period);
    v_to date := upper(v_period) - 1;
BEGIN
    RETURN QUERY
    WITH days AS (SELECT d::date AS d, to_char(d, 'YYYYMMDD')::integer AS n
                  FROM generate_series(v_from, v_to, interval '1 day') d),
         moves AS (
             SELECT m.WDate::date AS d,
                    sum(m.Amount) FILTER (WHERE m.Kind = 2) AS Fee,
                    sum(m.Amount) FILTER (WHERE m.Kind IN (0, 1)) AS Deposits,
                    sum(m.Amount) FILTER (WHERE m.Kind = 6) AS CentreReorder,
                    sum(m.Amount) FILTER (WHERE m.Kind = 5) AS RiderReorder,
                    sum(m.Amount) FILTER (WHERE m.Kind NOT IN (0, 1, 2, 5, 6)) AS Other,
                    sum(m.Amount) AS Amount
             FROM tbCallMoney m
             WHERE m.CoID = p_company AND m.WDate >= v_from AND m.WDate < v_to + 1
             GROUP BY 1),
         opening AS (SELECT coalesce(sum(m.Amount), 0) AS Amount FROM tbCallMoney m
                     WHERE m.CoID = p_company AND m.WDate < v_from),
         finished AS (
             SELECT o.ODate, true AS Own, coalesce(r.RCoID = p_company, false) AS OwnRider, o.Fee
             FROM tbOrder o LEFT JOIN tbRider r ON r.RiderID = o.RiderID
             WHERE o.CoID = p_company AND o.State = 4 AND o.ODate BETWEEN p_from::integer AND p_to::integer
             UNION ALL
             SELECT o.ODate, false, true, o.Fee
             FROM tbRider r JOIN tbOrder o ON o.RiderID = r.RiderID
             WHERE r.RCoID = p_company AND o.CoID <> p_company AND o.State = 4
               AND o.ODate BETWEEN p_from::integer AND p_to::integer),
         orders AS (
             SELECT f.ODate,
                    count(*) FILTER (WHERE f.Own) AS Completed,
                    count(*) FILTER (WHERE f.Own AND f.OwnRider) AS OwnDriven,
                    sum(f.Fee) FILTER (WHERE f.Own AND f.OwnRider) AS OwnDrivenFee,
                    count(*) FILTER (WHERE NOT f.Own AND f.OwnRider) AS RiderDriven,
                    sum(f.Fee) FILTER (WHERE NOT f.Own AND f.OwnRider) AS RiderDrivenFee
             FROM finished f GROUP BY f.ODate),
         corrected AS (
             SELECT o.ODate, count(DISTINCT o.OrderID) AS Orders
             FROM tbOrder o JOIN tbLogOrder l ON l.OrderID = o.OrderID AND l.OldState = 4 AND l.NewState <> 4
             WHERE o.CoID = p_company AND o.ODate BETWEEN p_from::integer AND p_to::integer
             GROUP BY o.ODate),
         running AS (
             SELECT days.d, days.n, mv.Fee, mv.Deposits, mv.CentreReorder, mv.RiderReorder, mv.Other,
                    (SELECT op.Amount FROM opening op)
                        + coalesce(sum(mv.Amount) OVER (ORDER BY days.d ROWS BETWEEN UNBOUNDED PRECEDING
                                                                         AND 1 PRECEDING), 0) AS Opening,
                    coalesce(mv.Amount, 0) AS Amount
             FROM days LEFT JOIN moves mv ON mv.d = days.d)
    SELECT to_char(rn.d, 'YYYY-MM-DD'), rn.n, rn.Opening::bigint, coalesce(od.Completed, 0)::integer,
           coalesce(rn.Fee, 0)::bigint, coalesce(od.OwnDriven, 0)::integer, coalesce(od.OwnDrivenFee, 0)::bigint,
           coalesce(od.RiderDriven, 0)::integer, coalesce(od.RiderDrivenFee, 0)::bigint,
           coalesce(rn.Deposits, 0)::bigint, coalesce(rn.CentreReorder, 0)::bigint,
           coalesce(rn.RiderReorder, 0)::bigint, coalesce(rn.Other, 0)::bigint,
           (rn.Opening + rn.Amount)::bigint, coalesce(cr.Orders, 0)::integer
    FROM running rn
    LEFT JOIN orders od ON od.ODate = rn.n
    LEFT JOIN corrected cr ON cr.ODate = rn.n
    ORDER BY rn.d;
END $$;
