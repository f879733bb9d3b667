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
    v_caller tpCaller := fn_RequireRight(fn_RequireReach(p_company), 'MayCompanySettle');
    v_period daterange := fn_SettlementPeriod(p_from, p_to);
    v_from date := lower(v_period);
    v_to date := upper(v_period) - 1;
BEGIN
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

-- A company-settlement tab that the caller's report-tab rights name (bit 0 접수내역 … bit 7 SMS 건수), behind the
-- screen's own right; an administrator holds them all.
CREATE FUNCTION fn_RequireReportTab(p_caller tpCaller, p_bit integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_RequireRight(p_caller, 'MayCompanySettle');
    IF p_caller.UserClass <> 0 AND (p_caller.ReportTabs >> p_bit) & 1 = 0 THEN
        PERFORM fn_RefuseCall('report tab ' || p_bit);
    END IF;
    RETURN p_caller;
END $$;

-- 접수 내역 조회: the orders of the business days [p_from, p_to] (yyyymmdd) that p_company took or that its riders
-- drove, newest first, in the list's 40 columns. The arguments after the period are the ribbon's:
--   p_states   a bit for each state ticked (bit n for state n; 0 for all)   p_cover       1: 카바 orders only
--   p_pay      a payment kind, -1 for all                                    p_kind        a customer kind, -1 for all
--   p_weekly   1 riders paid weekly (주급), 0 by coins (코인), -1 all
--   p_search   0 연락처, 1 기사, 2 접수자, 3 출발정보, 4 접수회사, 5 고객명, 6 적요, with p_word as part of it ('' for all)
-- An order outside the caller's organisation (his own company, or one whose in-group, parent, centre or top company
-- he is) leaves without its customer's number, name, memo and use count, and a cancelled one shows its cancel reason
-- as remarks; column 38 tells the desk which rows those are, and a search never finds them by what they left out.
-- Within it, staff see a customer's number only for the customer kinds whose phone rights they hold.
-- A desk may fetch a big period in parts over several connections: part p_part of p_parts holds the orders whose id
-- leaves that remainder, so the parts together hold each order once. Without the last two arguments it is the whole.
CREATE FUNCTION bp_ReportReportOrderList_Ex(p_company integer, p_from text, p_to text, p_states integer,
                                            p_cover integer, p_pay integer, p_kind integer, p_weekly integer,
                                            p_search integer, p_word text, p_part integer DEFAULT 0,
                                            p_parts integer DEFAULT 1)
RETURNS TABLE (OrderID integer, State integer, Share integer, CallOption integer, CustomerID integer,
               RiderID integer, CoID integer, Fare integer, Fee integer, UseCount integer, Phone text,
               CustomerName text, StartPlace text, Destination text, Remarks text, UserID text, GroupID integer,
               CustomerKind integer, CarName text, ChargeKind integer, CancelReason text, OrderTime text,
               ReserveTime text, ReceiveTime text, DispatchTime text, ProgressTime text, EndTime text,
               RiderName text, RiderNumber integer, RiderPhone text, RiderCoID integer, RegionCode integer,
               ChID integer, PayKind integer, CustomerMemo text, RiderPaidWeekly integer, Points integer,
               InOrganisation integer, TakenByCoID integer, CardFee integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReportTab(fn_RequireReach(p_company), 0);
    v_period daterange := fn_SettlementPeriod(p_from, p_to);
    v_from integer := fn_FirstODate(v_period);
    v_to integer := fn_LastODate(v_period);
    v_word text := fn_LikeLiteral(coalesce(p_word, ''));
    v_digits text := fn_Digits(coalesce(p_word, ''));
BEGIN
    RETURN QUERY
    WITH picked AS (
             SELECT o.* FROM tbOrder o
             WHERE o.CoID = p_company AND o.ODate BETWEEN v_from AND v_to AND o.OrderID % p_parts = p_part
             UNION ALL
             -- Another company's orders that the company's riders drove: they ended after the first day began.
             SELECT o.* FROM tbRider r JOIN tbOrder o ON o.RiderID = r.RiderID
             WHERE r.RCoID = p_company AND o.CoID <> p_company
               AND o.EndTime >= lower(v_period) + interval '7 hours'
               AND o.ODate BETWEEN v_from AND v_to AND o.OrderID % p_parts = p_part),
         shown AS (
             SELECT o.*, oc.CoName AS OrderCompany,
                    -- The top company has no parent, which must not leave the test unknown.
                    v_caller.CoID IN (o.CoID, oc.CoInGroup, coalesce(oc.ParentID, 0), oc.CenterID, oc.TopID)
                        AS Inside,
                    r.RName, r.RNum, r.RHPNum, r.RCoID, r.PaidWeekly, c.CPriMemo
             FROM picked o
             JOIN tbCompany oc ON oc.CoID = o.CoID
             LEFT JOIN tbRider r ON r.RiderID = o.RiderID
             LEFT JOIN tbCustomer c ON c.CustomerID = o.CustomerID
             WHERE (coalesce(p_states, 0) = 0 OR (p_states >> o.State) & 1 = 1)
               AND (coalesce(p_cover, 0) = 0 OR o.Cover = 1)
               AND (coalesce(p_pay, -1) < 0 OR o.PayKind = p_pay)
               AND (coalesce(p_kind, -1) < 0 OR o.CustomerKind = p_kind)
               AND (coalesce(p_weekly, -1) < 0 OR coalesce(r.PaidWeekly, 0) = p_weekly))
    SELECT s.OrderID, s.State::integer, s.Share::integer, s.CallOption::integer,
           CASE WHEN s.Inside THEN coalesce(s.CustomerID, 0) ELSE 0 END,
           coalesce(s.RiderID, 0), s.CoID, s.Fare, s.Fee,
           CASE WHEN s.Inside THEN s.UseCount ELSE 0 END,
           CASE
               WHEN NOT s.Inside THEN ''
               WHEN v_caller.UserClass = 0 THEN s.Phone
               WHEN s.CustomerKind BETWEEN 0 AND 2 AND (v_caller.PhoneRights >> s.CustomerKind) & 1 = 1 THEN s.Phone
               ELSE '***-****-****'
           END,
           CASE WHEN s.Inside THEN s.CustomerName ELSE '' END,
           s.StartPlace, s.Destination,
           CASE WHEN s.State = 5 AND NOT s.Inside THEN s.CancelReason ELSE s.Remarks END,
           s.UserID, s.GroupID, s.CustomerKind::integer, s.CarName, s.ChargeKind::integer, s.CancelReason,
           to_char(s.OrderTime, 'YYYY-MM-DD HH24:MI:SS'), to_char(s.ReserveTime, 'YYYY-MM-DD HH24:MI:SS'),
           to_char(s.ReceiveTime, 'YYYY-MM-DD HH24:MI:SS'), to_char(s.DispatchTime, 'YYYY-MM-DD HH24:MI:SS'),
           to_char(s.ProgressTime, 'YYYY-MM-DD HH24:MI:SS'), to_char(s.EndTime, 'YYYY-MM-DD HH24:MI:SS'),
           coalesce(s.RName, ''), coalesce(s.RNum, 0), coalesce(s.RHPNum, ''), coalesce(s.RCoID, 0),
           s.RegionCode, coalesce(s.ChID, 0), s.PayKind::integer,
           CASE WHEN s.Inside THEN coalesce(s.CPriMemo, '') ELSE '' END,
           coalesce(s.PaidWeekly, 0)::integer,
           -- The points that the order earned its customer while it counts (종료, or 타사처리).
           CASE WHEN s.State = 4 OR (s.State = 5 AND s.CancelCode = 20) THEN
               coalesce((SELECT sum(h.Amount)::integer FROM tbCash h
                         WHERE h.OrderID = s.OrderID AND h.Kind = 0 AND h.Memo = '적립'), 0)
           ELSE 0 END,
           s.Inside::integer, s.TakenByCoID, s.CardFee
    FROM shown s
    WHERE coalesce(p_word, '') = ''
       OR CASE p_search
              -- Only where the caller is shown the number: a masked one is not found by what it hides.
              WHEN 0 THEN s.Inside AND v_digits <> '' AND fn_Digits(s.Phone) LIKE '%' || v_digits || '%'
                          AND (v_caller.UserClass = 0 OR (s.CustomerKind BETWEEN 0 AND 2
                                                          AND (v_caller.PhoneRights >> s.CustomerKind) & 1 = 1))
              WHEN 1 THEN s.RName LIKE '%' || v_word || '%' OR s.RNum::text = p_word
              WHEN 2 THEN s.UserID LIKE '%' || v_word || '%'
              WHEN 3 THEN s.StartPlace LIKE '%' || v_word || '%'
              WHEN 4 THEN s.OrderCompany LIKE '%' || v_word || '%'
              WHEN 5 THEN s.Inside AND s.CustomerName LIKE '%' || v_word || '%'
              WHEN 6 THEN CASE WHEN s.State = 5 AND NOT s.Inside THEN s.CancelReason ELSE s.Remarks END
                              LIKE '%' || v_word || '%'
              ELSE false
          END
    ORDER BY s.OrderID DESC;
END $$;

-- 기사건수 조회: each rider of a company within p_company's reach who drove or moved money in the business days
-- [p_from, p_to] (yyyymmdd), by company and number: his completed and cancelled orders, plain and 카바, their sums,
-- then his balance before the period, the charges he paid in (현금, 송금, 가상계좌), his balance at its end, and what
-- the period took of him as 수수료, 카바비, 사용료 and 관리비. The orders count by their business day; the ledger's by
-- the riders' day, noon to noon, and the balances are the ledger's own.
CREATE FUNCTION bp_ReportCaba2(p_company integer, p_from text, p_to text)
RETURNS TABLE (CoName text, RiderNumber integer, RiderName text, Completed bigint, Cancelled bigint,
               Orders bigint, CoverCompleted bigint, CoverCancelled bigint, CoverOrders bigint, AllOrders bigint,
               OpeningBalance bigint, ChargedIn bigint, ClosingBalance bigint, CallFee bigint, CoverFee bigint,
               UsageFee bigint, ManagementFee bigint)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight(fn_RequireReach(p_company), 'MayCompanySettle');
    v_period daterange := fn_SettlementPeriod(p_from, p_to);
    v_first date := lower(v_period);
    v_begin timestamp := lower(v_period) + interval '12 hours';
    v_end timestamp := upper(v_period) + interval '12 hours';
BEGIN
    RETURN QUERY
    WITH riders AS (
             SELECT r.RiderID, r.RNum, r.RName, c.CoID, c.CoName
             FROM vwCompanyReach cr JOIN tbCompany c ON c.CoID = cr.CoID JOIN tbRider r ON r.RCoID = c.CoID
             WHERE cr.ViewerID = p_company),
         driven AS (
             SELECT o.RiderID,
                    count(*) FILTER (WHERE o.State = 4 AND o.Cover = 0)::bigint AS Completed,
                    count(*) FILTER (WHERE o.State = 5 AND o.Cover = 0)::bigint AS Cancelled,
                    count(*) FILTER (WHERE o.State = 4 AND o.Cover = 1)::bigint AS CoverCompleted,
                    count(*) FILTER (WHERE o.State = 5 AND o.Cover = 1)::bigint AS CoverCancelled
             FROM riders JOIN tbOrder o ON o.RiderID = riders.RiderID
             WHERE o.State IN (4, 5) AND o.EndTime >= v_first + interval '7 hours'
               AND o.ODate BETWEEN p_from::integer AND p_to::integer
             GROUP BY o.RiderID),
         moved AS (
             SELECT t.RiderID,
                    sum(t.Price) FILTER (WHERE t.Type IN (0, 1, 9))::bigint AS ChargedIn,
                    (-sum(t.Price) FILTER (WHERE t.Type = 2))::bigint AS CallFee,
                    (-sum(t.Price) FILTER (WHERE t.Type = 10))::bigint AS CoverFee,
                    (-sum(t.Price) FILTER (WHERE t.Type = 7))::bigint AS UsageFee,
                    (-sum(t.Price) FILTER (WHERE t.Type = 8))::bigint AS ManagementFee
             FROM riders JOIN tbTongjang t ON t.RiderID = riders.RiderID
             WHERE t.tDate >= v_begin AND t.tDate < v_end
             GROUP BY t.RiderID)
    SELECT rd.CoName, rd.RNum::integer, rd.RName,
           coalesce(d.Completed, 0), coalesce(d.Cancelled, 0), coalesce(d.Completed + d.Cancelled, 0),
           coalesce(d.CoverCompleted, 0), coalesce(d.CoverCancelled, 0),
           coalesce(d.CoverCompleted + d.CoverCancelled, 0),
           coalesce(d.Completed + d.Cancelled + d.CoverCompleted + d.CoverCancelled, 0),
           coalesce((SELECT t.Balance FROM tbTongjang t WHERE t.RiderID = rd.RiderID AND t.tDate < v_begin
                     ORDER BY t.NID DESC LIMIT 1), 0)::bigint,
           coalesce(m.ChargedIn, 0),
           coalesce((SELECT t.Balance FROM tbTongjang t WHERE t.RiderID = rd.RiderID AND t.tDate < v_end
                     ORDER BY t.NID DESC LIMIT 1), 0)::bigint,
           coalesce(m.CallFee, 0), coalesce(m.CoverFee, 0), coalesce(m.UsageFee, 0), coalesce(m.ManagementFee, 0)
    FROM riders rd
    LEFT JOIN driven d ON d.RiderID = rd.RiderID
    LEFT JOIN moved m ON m.RiderID = rd.RiderID
    WHERE d.RiderID IS NOT NULL OR m.RiderID IS NOT NULL
    ORDER BY rd.CoName COLLATE "ko-x-icu", rd.CoID, rd.RNum;
END $$;
