-- 일자별 콜비 내역: one row for each day of [p_from, p_to] (yyyymmdd) on which a company within the reach of
-- p_company moved call money or completed an order, ordered by company and day. The day's columns: the balance it
-- began with, then its movements by kind (가상계좌 1, 입출금 0, 사용료 7, 수수료 2, 센타비 3, SMS 8, 재접비 5 and 6,
-- 카바비 4, 기타 every other kind), so that the balance and the movements add up to the day's closing balance, and the
-- orders the company completed that business day. A day is a calendar day of the ledger's times and the business day
-- of the orders.
CREATE FUNCTION bp_CallMoneyDailyReport_Ex3(p_company integer, p_from text, p_to text)
RETURNS TABLE (CoName text, CoID integer, Day integer, Opening bigint, VirtualDeposit bigint, Deposits bigint,
               UsageFee bigint, CallFee bigint, CentreFee bigint, Sms bigint, ReorderFee bigint, CoverFee bigint,
               Other bigint, Completed bigint)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_from date := to_date(p_from, 'YYYYMMDD');
    v_to date := to_date(p_to, 'YYYYMMDD');
BEGIN
    PERFORM fn_RequirePeriodWithinYear(v_from, v_to);
    RETURN QUERY
    WITH companies AS (
             SELECT c.CoID, c.CoName FROM vwCompanyReach r JOIN tbCompany c ON c.CoID = r.CoID
             WHERE r.ViewerID = p_company),
         moves AS (
             SELECT m.CoID, m.WDate::date AS d, m.Kind, sum(m.Amount)::bigint AS Amount
             FROM tbCallMoney m JOIN companies USING (CoID)
             WHERE m.WDate >= v_from AND m.WDate < v_to + 1
             GROUP BY 1, 2, 3),
         completed AS (
             SELECT o.CoID, to_date(o.ODate::text, 'YYYYMMDD') AS d, count(*)::bigint AS Orders
             FROM tbOrder o JOIN companies USING (CoID)
             WHERE o.State = 4 AND o.ODate BETWEEN p_from::integer AND p_to::integer
             GROUP BY 1, 2),
         days AS (SELECT mv.CoID, mv.d FROM moves mv UNION SELECT cd.CoID, cd.d FROM completed cd),
         opening AS (
             SELECT m.CoID, sum(m.Amount)::bigint AS Amount
             FROM tbCallMoney m JOIN companies USING (CoID)
             WHERE m.WDate < v_from
             GROUP BY 1)
    SELECT c.CoName, c.CoID, to_char(days.d, 'YYYYMMDD')::integer,
           coalesce((SELECT op.Amount FROM opening op WHERE op.CoID = days.CoID), 0)
               + coalesce((SELECT sum(p.Amount) FROM moves p WHERE p.CoID = days.CoID AND p.d < days.d), 0)::bigint,
           coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 1), 0)::bigint,
           coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 0), 0)::bigint,
           coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 7), 0)::bigint,
           coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 2), 0)::bigint,
           coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 3), 0)::bigint,
           coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 8), 0)::bigint,
           coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind IN (5, 6)), 0)::bigint,
           coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 4), 0)::bigint,
           coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind NOT IN (0, 1, 2, 3, 4, 5, 6, 7, 8)), 0)::bigint,
           coalesce((SELECT cd.Orders FROM completed cd WHERE cd.CoID = days.CoID AND cd.d = days.d), 0)::bigint
    FROM days JOIN companies c ON c.CoID = days.CoID
    LEFT JOIN moves mv ON mv.CoID = days.CoID AND mv.d = days.d
    GROUP BY c.CoName, c.CoID, days.CoID, days.d
    ORDER BY c.CoName COLLATE "ko-x-icu", c.CoID, days.d;
END $$;
