-- 기사정산: the riders of the companies whose riders the caller's company manages, their orders and their ledger over a
-- period. Every function needs 기사정산 at a company whose rider scope is not 0, as the desk's view does. Periods are
-- yyyymmdd, both days included: business days (07:00 to 07:00, the orders' ODate) for the orders, ledger days (12:00
-- to 12:00) for the rider ledger. A report never reads more than a year.

-- The companies whose riders the caller may settle, after his right and his company's rider scope.
CREATE FUNCTION fn_RequireRiderSettlement(p_caller tpCaller) RETURNS integer[]
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_RequireRight(p_caller, 'MayRiderSettle');
    IF (SELECT RiderScope FROM tbCompany WHERE CoID = p_caller.CoID) = 0 THEN
        PERFORM fn_RefuseCall('the caller''s company settles no riders');
    END IF;
    RETURN fn_RiderListCompanies(p_caller);
END $$;

-- The companies that a report names: all of the caller's for 0, else that one, which must be among them.
CREATE FUNCTION fn_RiderSettlementCompanies(p_caller tpCaller, p_company integer) RETURNS integer[]
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_companies integer[] := fn_RequireRiderSettlement(p_caller);
BEGIN
    IF p_company = 0 THEN
        RETURN v_companies;
    END IF;
    IF NOT p_company = ANY (v_companies) THEN
        PERFORM fn_RefuseCall(format('the caller''s company settles no riders of company %s', p_company));
    END IF;
    RETURN ARRAY[p_company];
END $$;

-- A rider that a report names must be one of the caller's; one who does not exist is no refusal, and has no rows.
CREATE FUNCTION fn_RequireSettledRider(p_caller tpCaller, p_rider integer) RETURNS void
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_companies integer[] := fn_RequireRiderSettlement(p_caller);
    v_company integer := (SELECT RCoID FROM tbRider WHERE RiderID = p_rider);
BEGIN
    IF v_company IS NOT NULL AND NOT v_company = ANY (v_companies) THEN
        PERFORM fn_RefuseCall(format('the caller''s company settles no riders of company %s', v_company));
    END IF;
END $$;

-- The period of a report on one rider, after the rider is found to be one of the caller's: the period is checked
-- first, so a bad period is refused before the rider is looked at.
CREATE FUNCTION fn_SettledRiderPeriod(p_caller tpCaller, p_rider integer, p_from text, p_to text) RETURNS daterange
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_period daterange := fn_SettlementPeriod(p_from, p_to);
BEGIN
    PERFORM fn_RequireSettledRider(p_caller, p_rider);
    RETURN v_period;
END $$;

-- The ledger day of a moment: the day whose noon it follows.
CREATE FUNCTION fn_LedgerDay(p_at timestamp) RETURNS date
LANGUAGE sql IMMUTABLE AS $$
    SELECT (p_at - interval '12 hours')::date
$$;

-- The rider ledger's kinds that a report's checks pick, one bit a check: 0 for none ticked, which picks every kind.
CREATE FUNCTION fn_TickedLedgerKinds(p_ticks integer, p_kinds integer[][]) RETURNS integer[]
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN coalesce(p_ticks, 0) = 0 THEN ARRAY(SELECT Type::integer FROM tbTongjangType)
                ELSE ARRAY(SELECT DISTINCT k
                           FROM generate_subscripts(p_kinds, 1) AS i,
                                LATERAL unnest(p_kinds[i:i]) AS k
                           WHERE p_ticks & (1 << (i - 1)) <> 0 AND k >= 0) END
$$;

-- The finder: the riders of one company (0: of every company the caller settles) in a state of the rider list (0
-- working, 1 locked, 2 resigned, 3 all), by number when the text is digits, else by a part of the name; with the
-- balance now, whether the server and the daily fee let him work, and the balance with which the running ledger day
-- began, and his mobile number.
CREATE FUNCTION br_ReportRiderFind1(p_company integer, p_state integer, p_text text)
RETURNS TABLE (RiderID integer, RNum integer, RName text, Balance bigint, ServerOpen integer, DailyFeePaid integer,
               PreviousBalance bigint, RCoID integer, RHPNum text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_companies integer[] := fn_RiderSettlementCompanies(v_caller, p_company);
    v_text text := btrim(coalesce(p_text, ''));
    v_day_start timestamp := fn_LedgerDay(localtimestamp) + interval '12 hours';
BEGIN
    RETURN QUERY
    SELECT r.RiderID, r.RNum::integer, r.RName, r.MISU, r.permition::integer, r.DailyFeePaid::integer,
           coalesce((SELECT t.Balance FROM tbTongjang t WHERE t.RiderID = r.RiderID AND t.tDate < v_day_start
                     ORDER BY t.tDate DESC, t.NID DESC LIMIT 1), 0)::bigint,
           r.RCoID, r.RHPNum
    FROM tbRider r
    WHERE r.RCoID = ANY (v_companies) AND fn_RiderInState(r.RIsOut, r.RIsStop, r.permition, p_state)
      AND (v_text = ''
           OR (v_text ~ '^[0-9]{1,5}$' AND r.RNum = v_text::integer)
           OR (v_text !~ '^[0-9]+$' AND r.RName LIKE '%' || fn_LikeLiteral(v_text) || '%'))
    ORDER BY r.RCoID, r.RNum, r.RiderID;
END $$;

-- 접수 내역 조회: the rider's orders of the period's business days, newest first, filtered by the checks 완료 (state
-- 4), 취소 (5) and 픽업 (a pickup); none ticked lists all. A rider's report shows no customer, so the customer's phone
-- and name never leave the server.
CREATE FUNCTION br_ReportRiderOrderList2_ex(p_rider integer, p_from text, p_to text, p_finished integer,
                                            p_cancelled integer, p_pickup integer)
RETURNS TABLE (OrderID integer, State integer, Share integer, CallOption integer, CoID integer, Fare integer,
               Fee integer, StartPlace text, ChargeKind integer, OrderTime timestamp,
               ReserveTime timestamp, ReceiveTime timestamp, DispatchTime timestamp, ProgressTime timestamp,
               EndTime timestamp, RiderID integer, RNum integer, RName text, RHPNum text, RCoID integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_period daterange := fn_SettledRiderPeriod(v_caller, p_rider, p_from, p_to);
    v_all boolean := coalesce(p_finished, 0) = 0 AND coalesce(p_cancelled, 0) = 0 AND coalesce(p_pickup, 0) = 0;
BEGIN
    RETURN QUERY
    SELECT o.OrderID, o.State::integer, o.Share::integer, o.CallOption::integer, o.CoID, o.Fare, o.Fee, o.StartPlace,
           o.ChargeKind::integer, o.OrderTime, o.ReserveTime, o.ReceiveTime, o.DispatchTime, o.ProgressTime,
           o.EndTime, r.RiderID, r.RNum::integer, r.RName, r.RHPNum, r.RCoID
    FROM tbOrder o
    JOIN tbRider r ON r.RiderID = o.RiderID
    WHERE o.RiderID = p_rider
      AND o.ODate BETWEEN fn_FirstODate(v_period) AND fn_LastODate(v_period)
      AND (v_all OR (p_finished = 1 AND o.State = 4) OR (p_cancelled = 1 AND o.State = 5)
           OR (p_pickup = 1 AND o.Pickup = 1))
    ORDER BY o.OrderTime DESC, o.OrderID DESC;
END $$;

-- The orders that one of the caller's riders finished on the period's business days: what his sales and his months
-- count.
CREATE FUNCTION fn_SettledRiderFinished(p_caller tpCaller, p_rider integer, p_from text, p_to text)
RETURNS TABLE (ODate integer, Fare integer, Fee integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_period daterange := fn_SettledRiderPeriod(p_caller, p_rider, p_from, p_to);
BEGIN
    RETURN QUERY
    SELECT o.ODate, o.Fare, o.Fee
    FROM tbOrder o
    WHERE o.RiderID = p_rider AND o.State = 4
      AND o.ODate BETWEEN fn_FirstODate(v_period) AND fn_LastODate(v_period);
END $$;

-- The rider's sales: for each business day of the period on which he finished orders, how many, their fares and
-- their commissions.
CREATE FUNCTION br_RiderReport2(p_rider integer, p_from text, p_to text)
RETURNS TABLE (Day integer, Orders integer, Fares bigint, Fees bigint)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY
    SELECT f.ODate, count(*)::integer, sum(f.Fare)::bigint, sum(f.Fee)::bigint
    FROM fn_SettledRiderFinished(v_caller, p_rider, p_from, p_to) f
    GROUP BY f.ODate
    ORDER BY f.ODate;
END $$;

-- The ledger's kinds behind the checks of 입출금 내역, in the order they stand: 입출금 (현금, 송금, 출금), 가상계좌,
-- 사용료, 수수료, 재접 (재접비), 보험료, 기타 (the rest).
CREATE FUNCTION fn_StatementKinds() RETURNS integer[][]
LANGUAGE sql IMMUTABLE AS $$
    SELECT ARRAY[[0, 1, 6, -1, -1], [9, -1, -1, -1, -1], [7, -1, -1, -1, -1], [2, -1, -1, -1, -1],
                 [4, -1, -1, -1, -1], [3, -1, -1, -1, -1], [5, 8, 10, 11, 12]]
$$;

-- 입출금 내역: the rider's ledger rows of the period's ledger days, oldest first, of the kinds ticked (p_kinds, one
-- bit for each check of fn_StatementKinds; 0 for all), each with the balance it found.
CREATE FUNCTION bp_RiderTongjang(p_rider integer, p_from text, p_to text, p_kinds integer)
RETURNS TABLE (NID bigint, Kind text, Price integer, MovedAt timestamp, Worker text, Remark text, Item text,
               PreviousBalance bigint)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_period daterange := fn_SettledRiderPeriod(v_caller, p_rider, p_from, p_to);
    v_kinds integer[] := fn_TickedLedgerKinds(p_kinds, fn_StatementKinds());
BEGIN
    RETURN QUERY
    SELECT t.NID, k.Label, t.Price, t.tDate, t.CoUID, t.Remark,
           CASE WHEN t.OrderID IS NULL THEN '' ELSE '오더 ' || t.OrderID END, t.Balance - t.Price
    FROM tbTongjang t JOIN tbTongjangType k ON k.Type = t.Type
    WHERE t.RiderID = p_rider AND t.Type = ANY (v_kinds)
      AND t.tDate >= lower(v_period) + interval '12 hours' AND t.tDate < upper(v_period) + interval '12 hours'
    ORDER BY t.tDate, t.NID;
END $$;

-- 잔액 정산: one row for each ledger day of the period on which the rider's balance moved, newest first: what came in
-- (any kind but 수수료, 재접비 and 출금, when positive), 출금, 재접비, what else went out, 수수료, the day's movement in
-- all (the sum of those five) and the balance the day ended with, as the ledger recorded it.
CREATE FUNCTION bp_RiderBalanceAccounts2(p_rider integer, p_from text, p_to text)
RETURNS TABLE (Day text, Deposits bigint, Withdrawals bigint, Reorders bigint, OtherOut bigint, Fees bigint,
               Movement bigint, Balance bigint)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_period daterange := fn_SettledRiderPeriod(v_caller, p_rider, p_from, p_to);
BEGIN
    RETURN QUERY
    WITH moves AS (
        SELECT fn_LedgerDay(t.tDate) AS d, t.Type, t.Price, t.Balance,
               row_number() OVER (PARTITION BY fn_LedgerDay(t.tDate) ORDER BY t.tDate DESC, t.NID DESC) AS latest
        FROM tbTongjang t
        WHERE t.RiderID = p_rider
          AND t.tDate >= lower(v_period) + interval '12 hours' AND t.tDate < upper(v_period) + interval '12 hours')
    SELECT to_char(m.d, 'YYYY-MM-DD'),
           coalesce(sum(m.Price) FILTER (WHERE m.Type NOT IN (2, 4, 6) AND m.Price > 0), 0)::bigint,
           coalesce(sum(m.Price) FILTER (WHERE m.Type = 6), 0)::bigint,
           coalesce(sum(m.Price) FILTER (WHERE m.Type = 4), 0)::bigint,
           coalesce(sum(m.Price) FILTER (WHERE m.Type NOT IN (2, 4, 6) AND m.Price < 0), 0)::bigint,
           coalesce(sum(m.Price) FILTER (WHERE m.Type = 2), 0)::bigint,
           sum(m.Price)::bigint,
           max(m.Balance) FILTER (WHERE m.latest = 1)
    FROM moves m
    GROUP BY m.d
    ORDER BY m.d DESC;
END $$;

-- 기사별 실적: every rider of one company (0: of every company the caller settles) in a state of the rider list, with
-- the business days of the period on which he finished an order (출근), the balance the period began with, the
-- balance now, and the orders he finished and those cancelled in it.
CREATE FUNCTION bp_RiderCntReport(p_company integer, p_state integer, p_from text, p_to text)
RETURNS TABLE (RNum integer, RName text, WorkDays integer, RCar text, RHPNum text, PreviousBalance bigint,
               Balance bigint, Finished integer, Cancelled integer, RMemo text, RiderID integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_companies integer[] := fn_RiderSettlementCompanies(v_caller, p_company);
    v_period daterange := fn_SettlementPeriod(p_from, p_to);
    v_first integer := fn_FirstODate(v_period);
    v_last integer := fn_LastODate(v_period);
BEGIN
    RETURN QUERY
    SELECT r.RNum::integer, r.RName, coalesce(o.Days, 0), r.RCar, r.RHPNum,
           coalesce((SELECT t.Balance FROM tbTongjang t
                     WHERE t.RiderID = r.RiderID AND t.tDate < lower(v_period) + interval '12 hours'
                     ORDER BY t.tDate DESC, t.NID DESC LIMIT 1), 0)::bigint,
           r.MISU, coalesce(o.Finished, 0), coalesce(o.Cancelled, 0), r.RMemo, r.RiderID
    FROM tbRider r
    LEFT JOIN LATERAL (
        SELECT count(DISTINCT x.ODate) FILTER (WHERE x.State = 4)::integer AS Days,
               count(*) FILTER (WHERE x.State = 4)::integer AS Finished,
               count(*) FILTER (WHERE x.State = 5)::integer AS Cancelled
        FROM tbOrder x
        WHERE x.RiderID = r.RiderID AND x.ODate BETWEEN v_first AND v_last) o ON true
    WHERE r.RCoID = ANY (v_companies) AND fn_RiderInState(r.RIsOut, r.RIsStop, r.permition, p_state)
    ORDER BY r.RCoID, r.RNum, r.RiderID;
END $$;

-- The ledger's kinds behind the checks of 일별 상세 내역, in the order they stand: 입금 (현금, 송금), 가상 (가상계좌),
-- 출금, 사용료, 재접비, 보험료, 기타 (the rest).
CREATE FUNCTION fn_DetailLogKinds() RETURNS integer[][]
LANGUAGE sql IMMUTABLE AS $$
    SELECT ARRAY[[0, 1, -1, -1, -1, -1], [9, -1, -1, -1, -1, -1], [6, -1, -1, -1, -1, -1],
                 [7, -1, -1, -1, -1, -1], [4, -1, -1, -1, -1, -1], [3, -1, -1, -1, -1, -1], [2, 5, 8, 10, 11, 12]]
$$;

-- 일별 상세 내역: the ledger rows of the period's ledger days of one company's riders (0: of every company the caller
-- settles), oldest first, of the kinds ticked (one bit for each check of
-- fn_DetailLogKinds; 0 for all); with the balance each left and, for an order's row, its places, fare and commission.
CREATE FUNCTION bp_CompanyRiderDailyDetailLog1_1(p_company integer, p_from text, p_to text, p_kinds integer)
RETURNS TABLE (RNum integer, RName text, Kind text, Price integer, MovedAt text, Worker text, Remark text,
               RiderID integer, Balance bigint, StartPlace text, Destination text, Fare integer, Fee integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_companies integer[] := fn_RiderSettlementCompanies(v_caller, p_company);
    v_period daterange := fn_SettlementPeriod(p_from, p_to);
    v_kinds integer[] := fn_TickedLedgerKinds(p_kinds, fn_DetailLogKinds());
BEGIN
    RETURN QUERY
    SELECT r.RNum::integer, r.RName, k.Label, t.Price, to_char(t.tDate, 'YYYY-MM-DD HH24:MI'), t.CoUID, t.Remark,
           r.RiderID, t.Balance, coalesce(o.StartPlace, ''), coalesce(o.Destination, ''), coalesce(o.Fare, 0),
           coalesce(o.Fee, 0)
    FROM tbTongjang t
    JOIN tbRider r ON r.RiderID = t.RiderID
    JOIN tbTongjangType k ON k.Type = t.Type
    LEFT JOIN tbOrder o ON o.OrderID = t.OrderID
    WHERE r.RCoID = ANY (v_companies) AND t.Type = ANY (v_kinds)
      AND t.tDate >= lower(v_period) + interval '12 hours' AND t.tDate < upper(v_period) + interval '12 hours'
    ORDER BY t.tDate, t.NID;
END $$;

-- 월별 실적: for each month of the period's business days in which the rider finished orders, how many, their fares
-- and what he kept of them (the fares less the commissions).
CREATE FUNCTION bp_CoronaReport(p_rider integer, p_from text, p_to text)
RETURNS TABLE (Month integer, Orders integer, Fares bigint, Income bigint)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY
    SELECT f.ODate / 100, count(*)::integer, sum(f.Fare)::bigint, sum(f.Fare - f.Fee)::bigint
    FROM fn_SettledRiderFinished(v_caller, p_rider, p_from, p_to) f
    GROUP BY f.ODate / 100
    ORDER BY f.ODate / 100;
END $$;
