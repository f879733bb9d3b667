-- What the money screens read of the ledgers: a company's call-money movements and days, its riders' debts and
-- deposits, and the re-reception log. They only read.

-- The label of every kind of a rider's ledger row.
CREATE FUNCTION bp_GetTongjangTypes() RETURNS TABLE (Type integer, Label text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();

    SELECT Type::integer, Label FROM tbTongjangType ORDER BY Type
$$;

-- Which call-money kinds each filter of the deposit list picks: 센터재접수, 재접, 콜수수료, 센타비 (the centre's
-- fees, cover fee too) and 가상. 기타 picks every kind that none of the five does.
CREATE FUNCTION fn_CallMoneyFilterKinds(p_center_reorder integer, p_reorder integer, p_call_fee integer,
                                        p_center_fee integer, p_virtual integer, p_other integer) RETURNS smallint[]
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN greatest(p_center_reorder, p_reorder, p_call_fee, p_center_fee, p_virtual, p_other) = 0
                THEN (SELECT array_agg(Kind) FROM tbCallMoneyKind)
                ELSE (SELECT array_agg(Kind) FROM tbCallMoneyKind
                      WHERE (p_center_reorder <> 0 AND Kind = 6) OR (p_reorder <> 0 AND Kind = 5)
                         OR (p_call_fee <> 0 AND Kind = 2) OR (p_center_fee <> 0 AND Kind IN (3, 4))
                         OR (p_virtual <> 0 AND Kind = 1) OR (p_other <> 0 AND Kind NOT IN (1, 2, 3, 4, 5, 6)))
           END
$$;

-- A company's call-money movements over the days [p_from, p_to), oldest first, each with the other party of the
-- movement (the company itself when there is none).
CREATE FUNCTION bp_GetCallMoneyList_1(p_company integer, p_from text, p_to text, p_center_reorder integer,
                                      p_reorder integer, p_call_fee integer, p_center_fee integer,
                                      p_virtual integer, p_other integer)
RETURNS TABLE (Amount integer, Balance bigint, Memo text, MovedAt timestamp, OtherCoID integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_kinds smallint[] := fn_CallMoneyFilterKinds(p_center_reorder, p_reorder, p_call_fee, p_center_fee, p_virtual,
                                                  p_other);
BEGIN
    RETURN QUERY
    SELECT m.Amount, m.Balance, m.Memo, m.WDate, coalesce(m.OtherCoID, m.CoID)
    FROM tbCallMoney m
    WHERE m.CoID = p_company AND m.WDate >= p_from::date AND m.WDate < p_to::date AND m.Kind = ANY (v_kinds)
    ORDER BY m.WDate, m.NID;
END $$;

-- Refuses a period of days [p_from, p_to] longer than a year, 366 days with both ends counted: the settlement reports
-- read no more at once, and the desk's search gate stops the same periods first (`SearchGate::kYearOfDays`).
CREATE FUNCTION fn_RequirePeriodWithinYear(p_from date, p_to date) RETURNS void
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF p_to - p_from + 1 > 366 THEN
        RAISE EXCEPTION '조회 기간은 1년을 넘을 수 없습니다.' USING ERRCODE = 'invalid_parameter_value';
    END IF;
END $$;

-- One row a day from `p_from` to `p_to` (yyyymmdd, both included, of any length): the balance the day began with and
-- the day's movements by column, every call-money kind in exactly one, so that the balance and the columns add up to
-- the balance the day ended with. Each day's opening is a running sum over the days before it, so a long period
-- costs one pass over its movements.
--   프로그램료 7 사용료 | 센터비 3 | 카바비 4 | 접수 수익 2 수수료 | 기사 수행 11 오더정산 | 기사 재접수 5 재접비 |
--   재접수 수익 6 센터재접비 | 가상입금 1 | 보험료 9 | 일정산 (no kind yet) | 기타 every other kind
CREATE FUNCTION bp_CallMoneyDailyReport(p_company integer, p_from text, p_to text)
RETURNS TABLE (Day integer, Opening bigint, ProgramFee bigint, CenterFee bigint, CoverFee bigint,
               ReceptionIncome bigint, RiderDriving bigint, RiderReorder bigint, ReorderIncome bigint,
               VirtualDeposit bigint, Insurance bigint, DailySettlement bigint, Other bigint)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_period daterange := fn_ForwardPeriod(p_from, p_to);
    v_from date := lower(v_period);
    v_to date := upper(v_period) - 1;
BEGIN
    RETURN QUERY
    WITH days AS (SELECT d::date AS d FROM generate_series(v_from, v_to, interval '1 day') d),
         moves AS (
             SELECT m.WDate::date AS d, m.Kind, sum(m.Amount)::bigint AS Amount
             FROM tbCallMoney m
             WHERE m.CoID = p_company AND m.WDate >= v_from AND m.WDate < v_to + 1
             GROUP BY 1, 2),
         opening AS (
             SELECT coalesce(sum(m.Amount), 0)::bigint AS Amount
             FROM tbCallMoney m WHERE m.CoID = p_company AND m.WDate < v_from),
         daily AS (
             SELECT days.d,
                    coalesce(sum(mv.Amount), 0)::bigint AS Moved,
                    coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 7), 0)::bigint AS ProgramFee,
                    coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 3), 0)::bigint AS CenterFee,
                    coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 4), 0)::bigint AS CoverFee,
                    coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 2), 0)::bigint AS ReceptionIncome,
                    coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 11), 0)::bigint AS RiderDriving,
                    coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 5), 0)::bigint AS RiderReorder,
                    coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 6), 0)::bigint AS ReorderIncome,
                    coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 1), 0)::bigint AS VirtualDeposit,
                    coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind = 9), 0)::bigint AS Insurance,
                    coalesce(sum(mv.Amount) FILTER (WHERE mv.Kind NOT IN (1, 2, 3, 4, 5, 6, 7, 9, 11)), 0)::bigint
                        AS Other
             FROM days LEFT JOIN moves mv ON mv.d = days.d
             GROUP BY days.d)
    SELECT to_char(daily.d, 'YYYYMMDD')::integer,
           ((SELECT Amount FROM opening)
            + coalesce(sum(daily.Moved) OVER (ORDER BY daily.d ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING),
                       0))::bigint,
           daily.ProgramFee, daily.CenterFee, daily.CoverFee, daily.ReceptionIncome, daily.RiderDriving,
           daily.RiderReorder, daily.ReorderIncome, daily.VirtualDeposit, daily.Insurance, 0::bigint, daily.Other
    FROM daily
    ORDER BY daily.d;
END $$;

-- The caller, when he may see the riders' money of that company: his company's money setting shows the deposits of
-- the joined companies (2, those that his in-group's head reaches) or of all (3, his top company's), and he manages
-- riders.
CREATE FUNCTION fn_RequireDepositCompany(p_company integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
BEGIN
    RETURN fn_RequireDepositCompany(fn_RequireRight('MayManageRiders'), p_company);
END $$;

CREATE FUNCTION fn_RequireDepositCompany(p_caller tpCaller, p_company integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight(p_caller, 'MayManageRiders');
BEGIN
    IF NOT EXISTS (SELECT FROM tbCompany own JOIN tbCompany seen ON seen.CoID = p_company
                   WHERE own.CoID = v_caller.CoID
                     AND ((own.RiderMoneyMode = 3 AND seen.TopID = own.TopID)
                          OR (own.RiderMoneyMode = 2 AND EXISTS (SELECT FROM vwCompanyReach joined
                                                                  WHERE joined.ViewerID = own.CoInGroup
                                                                    AND joined.CoID = seen.CoID)))) THEN
        PERFORM fn_RefuseCall(format('the riders'' money of company %s is not company %s''s to see', p_company,
                                     v_caller.CoID));
    END IF;
    RETURN v_caller;
END $$;

-- A company's riders who have not left, with what each owes (his balance negated: credit shows below 0), and the
-- mobile that a text from his row goes to.
CREATE FUNCTION bp_GetRiderDebts(p_company integer)
RETURNS TABLE (RiderID integer, RName text, RNum integer, Owed bigint, RCoID integer, RHPNum text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireDepositCompany(p_company);
BEGIN
    RETURN QUERY
    SELECT r.RiderID, r.RName, r.RNum::integer, -r.MISU, r.RCoID, r.RHPNum
    FROM tbRider r WHERE r.RCoID = p_company AND r.RIsOut = 0
    ORDER BY r.RCoID, r.RNum;
END $$;

-- What one rider owes now.
CREATE FUNCTION bp_GetRiderDebt(p_rider integer) RETURNS TABLE (RiderID integer, Owed bigint)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
BEGIN
    -- A rider who does not exist is no refusal: he has no row to answer.
    PERFORM fn_RequireDepositCompany(v_caller, r.RCoID) FROM tbRider r WHERE r.RiderID = p_rider;
    RETURN QUERY SELECT r.RiderID, -r.MISU FROM tbRider r WHERE r.RiderID = p_rider;
END $$;

-- The rider ledger's rows of a company's riders from `p_from` up to `p_to` (timestamps), left riders' too.
CREATE FUNCTION bp_GetRiderDeposits(p_company integer, p_from timestamp, p_to timestamp)
RETURNS TABLE (RNum integer, RName text, Type integer, Price integer, TDate timestamp, CoUID text, Remark text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireDepositCompany(p_company);
BEGIN
    RETURN QUERY
    SELECT r.RNum::integer, r.RName, t.Type::integer, t.Price, t.tDate, t.CoUID, t.Remark
    FROM tbTongjang t JOIN tbRider r ON r.RiderID = t.RiderID
    WHERE t.tDate >= p_from AND t.tDate < p_to AND r.RCoID = p_company
    ORDER BY t.tDate, t.NID;
END $$;

-- The re-receptions of the caller's in-group in the business day that begins at 07:00 of `p_day` (yyyymmdd), for
-- its head's administrator: who gave each order back and who took its copy. A re-reception that nobody took yet
-- has its own time as the time taken, and is settled (1), which the two times, to the microsecond, tell.
CREATE FUNCTION rp_ReportReorderHistory(p_day text)
RETURNS TABLE (NID integer, OrderID integer, Kind integer, Amount integer, RiderCoID integer, RiderCoName text,
               RiderID integer, RiderNumber integer, RiderName text, TakerCoID integer, TakerCoName text,
               TakerID integer, TakerNumber integer, TakerName text, ReorderedAt timestamp, TakenAt timestamp,
               Settled integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireInGroupHead((fn_Caller()).InGroupID);
    v_start timestamp := to_date(p_day, 'YYYYMMDD') + interval '7 hours';
BEGIN
    RETURN QUERY
    SELECT x.NID, x.OrderID, x.Kind::integer, x.Amount, r.RCoID, rc.CoName, r.RiderID, r.RNum::integer, r.RName,
           coalesce(t.RCoID, 0), coalesce(tc.CoName, ''), coalesce(t.RiderID, 0), coalesce(t.RNum::integer, 0),
           coalesce(t.RName, ''), x.WDate, coalesce(x.TakenAt, x.WDate),
           (coalesce(x.TakenAt, x.WDate) = x.WDate)::integer
    FROM tbReorder x
    JOIN tbOrder o ON o.OrderID = x.OrderID
    JOIN tbRider r ON r.RiderID = x.RiderID
    JOIN tbCompany rc ON rc.CoID = r.RCoID
    LEFT JOIN tbRider t ON t.RiderID = x.TakerRiderID
    LEFT JOIN tbCompany tc ON tc.CoID = t.RCoID
    WHERE o.InGroupID = v_caller.InGroupID AND x.WDate >= v_start AND x.WDate < v_start + interval '1 day'
    ORDER BY x.WDate, x.NID;
END $$;
