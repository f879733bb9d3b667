-- The customer screen's statistics: one call a tab, each for a caller who manages customers, for a company within
-- his reach. Days come and go as yyyymmdd integers and name business days (tbOrder.ODate); the last and first use
-- are the customer's own. An order counts as completed in 종료 (4) and as cancelled in 취소 (5); "all" holds every
-- state. The kind filter is 0 every customer, 1 개인 and 2 업소; the type says what the search text is: 0 the start
-- of the phone or its last four digits, 1 the start of the name, 2 the start of the business phone, 3 the use count
-- and 4 the pay balance, as "10" (10 or more) or "10~20"; an empty text leaves the customers as they are.

-- The bounds of a use count or pay balance search: "10" is 10 or more, "10~20" from 10 to 20, blanks and thousands
-- separators allowed; any other text is refused. Other types, and an empty text, take every value.
CREATE FUNCTION fn_StatsBounds(p_type integer, p_text text, OUT Low bigint, OUT High bigint)
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_bounds text := regexp_replace(coalesce(p_text, ''), '[\s,]', '', 'g');
BEGIN
    Low := -9223372036854775808;
    High := 9223372036854775807;
    IF coalesce(p_type, -1) NOT BETWEEN 0 AND 4 THEN
        RAISE EXCEPTION 'no customer search of type %', p_type USING ERRCODE = '22023';
    END IF;
    IF p_type IN (3, 4) AND v_bounds <> '' THEN
        IF v_bounds ~ '^\d{1,15}$' THEN
            Low := v_bounds::bigint;
        ELSIF v_bounds ~ '^\d{1,15}~\d{1,15}$' THEN
            Low := split_part(v_bounds, '~', 1)::bigint;
            High := split_part(v_bounds, '~', 2)::bigint;
        ELSE
            RAISE EXCEPTION '"%" is no count nor range', p_text USING ERRCODE = '22023';
        END IF;
    END IF;
END $$;

-- A search as every tab takes it: the text trimmed, its digits, and the bounds of a count or balance.
CREATE FUNCTION fn_StatsSearch(p_type integer, p_text text, OUT Text text, OUT Digits text, OUT Low bigint,
                               OUT High bigint)
LANGUAGE sql IMMUTABLE AS $$
    SELECT t.Text, fn_Digits(t.Text), b.Low, b.High
    FROM (SELECT trim(coalesce(p_text, '')) AS Text) t, fn_StatsBounds(p_type, t.Text) b
$$;

-- Whether a customer passes the kind filter and the search; plain SQL, so that it is planned inside the statement
-- that uses it. The text comes trimmed, with its digits and bounds beside it.
CREATE FUNCTION fn_StatsMatches(p_kind integer, p_type integer, p_text text, p_digits text, p_low bigint,
                                p_high bigint, c tbCustomer) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT (coalesce(p_kind, 0) = 0 OR c.CType = p_kind - 1)
       AND CASE
               WHEN p_type IN (0, 1, 2) AND p_text = '' THEN true
               WHEN p_type = 0 THEN p_digits <> '' AND (c.CHpDigits LIKE p_digits || '%'
                                                        OR (length(p_text) = 4 AND c.CHp4 = p_digits))
               WHEN p_type = 1 THEN c.CName LIKE fn_LikeLiteral(p_text) || '%'
               WHEN p_type = 2 THEN p_digits <> '' AND fn_Digits(c.CTel) LIKE p_digits || '%'
               WHEN p_type = 3 THEN c.CUseCnt BETWEEN p_low AND p_high
               ELSE c.CCash BETWEEN p_low AND p_high
           END
$$;

CREATE FUNCTION fn_StatsDay(p_day timestamp) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT to_char(p_day, 'YYYYMMDD')::integer
$$;

CREATE FUNCTION fn_StatsPercent(p_part bigint, p_whole bigint) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_whole > 0 AND p_part > 0 THEN (p_part * 100 / p_whole)::integer ELSE 0 END
$$;

-- 문자거부고객: the company's customers who refuse SMS, with their orders of every day.
CREATE FUNCTION bp_CNSmsCustomer(p_company integer, p_kind integer, p_type integer, p_text text)
RETURNS TABLE (CustomerID integer, LastUse integer, CName text, CHp text, CType integer, AllCount integer,
               DoneCount integer, CancelCount integer, CNSms integer, Place text, Details text, FirstUse text,
               GroupName text, Dong text, Memo text, Address text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_search record;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    SELECT * INTO v_search FROM fn_StatsSearch(p_type, p_text);
    RETURN QUERY
        SELECT c.CustomerID, fn_StatsDay(c.CLastUse), c.CName, c.CHp, c.CType::integer,
               coalesce(n.AllCount, 0), coalesce(n.DoneCount, 0), coalesce(n.CancelCount, 0), c.CNSms::integer,
               c.CAdd1, c.CMemo, to_char(c.CFirstUse, 'YYYY-MM-DD'), c.GroupName, c.CDong, c.CPriMemo, c.CAdd
        FROM tbCustomer c
        LEFT JOIN LATERAL (SELECT count(*)::integer AS AllCount,
                                  (count(*) FILTER (WHERE o.State = 4))::integer AS DoneCount,
                                  (count(*) FILTER (WHERE o.State = 5))::integer AS CancelCount
                           FROM tbOrder o WHERE o.CustomerID = c.CustomerID) n ON true
        WHERE c.CoID = p_company AND c.CNSms = 1 AND fn_StatsMatches(p_kind, p_type, v_search.Text, v_search.Digits, v_search.Low, v_search.High, c)
        ORDER BY c.CLastUse DESC, c.CustomerID;
END $$;

-- A desk may read a tab of one row a customer in parts over several connections: part p_part of p_parts holds the
-- customers whose id leaves that remainder, each part in the tab's own order, so the parts together hold each
-- customer once. Without the last two arguments a tab is whole. Any other part is refused.
CREATE FUNCTION fn_StatsRequirePart(p_part integer, p_parts integer) RETURNS void
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF p_parts IS NULL OR p_parts < 1 OR p_part IS NULL OR p_part NOT BETWEEN 0 AND p_parts - 1 THEN
        RAISE EXCEPTION 'no part % of %', p_part, p_parts USING ERRCODE = '22023';
    END IF;
END $$;

-- The company's orders of the business days from p_start to p_end (both included) that name a customer of the part:
-- what every count of the statistics is taken over.
CREATE FUNCTION fn_StatsOrders(p_company integer, p_start integer, p_end integer, p_part integer DEFAULT 0,
                               p_parts integer DEFAULT 1)
RETURNS TABLE (CustomerID integer, State smallint, ODate integer, OrderTime timestamp)
LANGUAGE sql STABLE AS $$
    SELECT o.CustomerID, o.State, o.ODate, o.OrderTime
    FROM tbOrder o
    WHERE o.CoID = p_company AND o.ODate BETWEEN p_start AND p_end AND o.CustomerID IS NOT NULL
      AND o.CustomerID % p_parts = p_part
$$;

-- The orders of the company's customers over the period, one row a customer, for the tabs below.
CREATE FUNCTION fn_StatsCounts(p_company integer, p_start integer, p_end integer, p_part integer DEFAULT 0,
                               p_parts integer DEFAULT 1)
RETURNS TABLE (CustomerID integer, AllCount integer, DoneCount integer, CancelCount integer)
LANGUAGE sql STABLE AS $$
    SELECT o.CustomerID, count(*)::integer, (count(*) FILTER (WHERE o.State = 4))::integer,
           (count(*) FILTER (WHERE o.State = 5))::integer
    FROM fn_StatsOrders(p_company, p_start, p_end, p_part, p_parts) o
    GROUP BY o.CustomerID
$$;

-- 고객등급: the customers who called in the period, with their grade; the grade filter is 0 all, 1 일반, 2 VIP.
CREATE FUNCTION bp_CustomerLevel(p_company integer, p_kind integer, p_type integer, p_text text, p_start integer,
                                 p_end integer, p_grade integer, p_part integer DEFAULT 0, p_parts integer DEFAULT 1)
RETURNS TABLE (CustomerID integer, LastUse integer, Vip integer, CName text, CHp text, CType integer,
               AllCount integer, DoneCount integer, CancelCount integer, CNSms integer, Place text, Details text,
               FirstUse text, GroupName text, Dong text, Memo text, Address text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_search record;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    PERFORM fn_StatsRequirePart(p_part, p_parts);
    SELECT * INTO v_search FROM fn_StatsSearch(p_type, p_text);
    RETURN QUERY
        SELECT c.CustomerID, fn_StatsDay(c.CLastUse), c.Vip::integer, c.CName, c.CHp, c.CType::integer,
               n.AllCount, n.DoneCount, n.CancelCount, c.CNSms::integer, c.CAdd1, c.CMemo,
               to_char(c.CFirstUse, 'YYYY-MM-DD'), c.GroupName, c.CDong, c.CPriMemo, c.CAdd
        FROM fn_StatsCounts(p_company, p_start, p_end, p_part, p_parts) n
        JOIN tbCustomer c ON c.CustomerID = n.CustomerID AND c.CoID = p_company
        WHERE fn_StatsMatches(p_kind, p_type, v_search.Text, v_search.Digits, v_search.Low, v_search.High, c)
          AND (coalesce(p_grade, 0) = 0 OR (p_grade = 1 AND c.Vip = 0) OR (p_grade = 2 AND c.Vip <> 0))
        ORDER BY n.AllCount DESC, c.CustomerID;
END $$;

-- 이용건수: the customers who called in the period; the SMS filter is 0 all, 1 those who take SMS, 2 those who
-- refuse them.
CREATE FUNCTION bp_ReportUseCnt(p_company integer, p_start integer, p_end integer, p_kind integer, p_type integer,
                                p_text text, p_sms integer, p_part integer DEFAULT 0, p_parts integer DEFAULT 1)
RETURNS TABLE (CustomerID integer, LastUse integer, CName text, CHp text, CType integer, AllCount integer,
               DoneCount integer, CancelCount integer, CNSms integer, Place text, Details text, FirstUse text,
               GroupName text, Dong text, Memo text, Address text, Vip integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_search record;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    PERFORM fn_StatsRequirePart(p_part, p_parts);
    SELECT * INTO v_search FROM fn_StatsSearch(p_type, p_text);
    RETURN QUERY
        SELECT c.CustomerID, fn_StatsDay(c.CLastUse), c.CName, c.CHp, c.CType::integer, n.AllCount, n.DoneCount,
               n.CancelCount, c.CNSms::integer, c.CAdd1, c.CMemo, to_char(c.CFirstUse, 'YYYY-MM-DD'), c.GroupName,
               c.CDong, c.CPriMemo, c.CAdd, c.Vip::integer
        FROM fn_StatsCounts(p_company, p_start, p_end, p_part, p_parts) n
        JOIN tbCustomer c ON c.CustomerID = n.CustomerID AND c.CoID = p_company
        WHERE fn_StatsMatches(p_kind, p_type, v_search.Text, v_search.Digits, v_search.Low, v_search.High, c)
          AND (coalesce(p_sms, 0) = 0 OR c.CNSms = CASE p_sms WHEN 1 THEN 0 ELSE 1 END)
        ORDER BY n.AllCount DESC, c.CustomerID;
END $$;

-- 완료건수: the customers with completed orders in the period.
CREATE FUNCTION bp_ReportsuccessCnt(p_company integer, p_start integer, p_end integer, p_kind integer,
                                    p_type integer, p_text text, p_sms integer, p_part integer DEFAULT 0,
                                    p_parts integer DEFAULT 1)
RETURNS TABLE (CustomerID integer, LastUse integer, CName text, CHp text, CType integer, DoneCount integer,
               Place text, GroupName text, Vip integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_search record;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    PERFORM fn_StatsRequirePart(p_part, p_parts);
    SELECT * INTO v_search FROM fn_StatsSearch(p_type, p_text);
    RETURN QUERY
        SELECT c.CustomerID, fn_StatsDay(c.CLastUse), c.CName, c.CHp, c.CType::integer, n.DoneCount, c.CAdd1,
               c.GroupName, c.Vip::integer
        FROM fn_StatsCounts(p_company, p_start, p_end, p_part, p_parts) n
        JOIN tbCustomer c ON c.CustomerID = n.CustomerID AND c.CoID = p_company
        WHERE n.DoneCount > 0 AND fn_StatsMatches(p_kind, p_type, v_search.Text, v_search.Digits, v_search.Low, v_search.High, c)
          AND (coalesce(p_sms, 0) = 0 OR c.CNSms = CASE p_sms WHEN 1 THEN 0 ELSE 1 END)
        ORDER BY n.DoneCount DESC, c.CustomerID;
END $$;

-- 요일별건수: each customer's orders of the period by the weekday of their business day, Monday first, each day's
-- count beside its share of all his orders.
CREATE FUNCTION bp_ReportWeekCnt(p_company integer, p_start integer, p_end integer, p_kind integer, p_type integer,
                                 p_text text, p_part integer DEFAULT 0, p_parts integer DEFAULT 1)
RETURNS TABLE (CustomerID integer, LastUse integer, CName text, CHp text, CType integer, AllCount integer,
               DoneCount integer, CancelCount integer, Mon integer, MonShare integer, Tue integer,
               TueShare integer, Wed integer, WedShare integer, Thu integer, ThuShare integer, Fri integer,
               FriShare integer, Sat integer, SatShare integer, Sun integer, SunShare integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_search record;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    PERFORM fn_StatsRequirePart(p_part, p_parts);
    SELECT * INTO v_search FROM fn_StatsSearch(p_type, p_text);
    RETURN QUERY
        SELECT c.CustomerID, fn_StatsDay(c.CLastUse), c.CName, c.CHp, c.CType::integer, n.AllCount,
               n.DoneCount, n.CancelCount,
               n.Counts[1], fn_StatsPercent(n.Counts[1], n.AllCount),
               n.Counts[2], fn_StatsPercent(n.Counts[2], n.AllCount),
               n.Counts[3], fn_StatsPercent(n.Counts[3], n.AllCount),
               n.Counts[4], fn_StatsPercent(n.Counts[4], n.AllCount),
               n.Counts[5], fn_StatsPercent(n.Counts[5], n.AllCount),
               n.Counts[6], fn_StatsPercent(n.Counts[6], n.AllCount),
               n.Counts[7], fn_StatsPercent(n.Counts[7], n.AllCount)
        FROM fn_StatsBucketCounts(p_company, p_start, p_end, false, p_part, p_parts) n
        JOIN tbCustomer c ON c.CustomerID = n.CustomerID AND c.CoID = p_company
        WHERE fn_StatsMatches(p_kind, p_type, v_search.Text, v_search.Digits, v_search.Low, v_search.High, c)
        ORDER BY n.AllCount DESC, c.CustomerID;
END $$;

-- The hour band of an order's call: 0 07~18시, 1 to 6 each hour from 18 to 24, 7 to 9 each hour from 0 to 3,
-- 10 03~05시 and 11 05~07시. One expression, so that the statement that uses it takes it in: called once an order,
-- it cost four times the whole count.
CREATE FUNCTION fn_StatsHourBand(p_time timestamp) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT (ARRAY[7, 8, 9, 10, 10, 11, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6])
           [extract(hour FROM p_time)::integer + 1]
$$;

-- The orders of the company's customers over the period, one row a customer, counted also in buckets: by the weekday
-- of their business day (1 Monday to 7 Sunday), or by the hour band of their call (1 to 12, fn_StatsHourBand's 0 to
-- 11). What 요일별건수 and 시간별건수 share.
CREATE FUNCTION fn_StatsBucketCounts(p_company integer, p_start integer, p_end integer, p_by_hour boolean,
                                     p_part integer DEFAULT 0, p_parts integer DEFAULT 1)
RETURNS TABLE (CustomerID integer, AllCount integer, DoneCount integer, CancelCount integer, Counts integer[])
LANGUAGE sql STABLE AS $$
    SELECT o.CustomerID, count(*)::integer, (count(*) FILTER (WHERE o.State = 4))::integer,
           (count(*) FILTER (WHERE o.State = 5))::integer,
           ARRAY[count(*) FILTER (WHERE o.Bucket = 1), count(*) FILTER (WHERE o.Bucket = 2),
                 count(*) FILTER (WHERE o.Bucket = 3), count(*) FILTER (WHERE o.Bucket = 4),
                 count(*) FILTER (WHERE o.Bucket = 5), count(*) FILTER (WHERE o.Bucket = 6),
                 count(*) FILTER (WHERE o.Bucket = 7), count(*) FILTER (WHERE o.Bucket = 8),
                 count(*) FILTER (WHERE o.Bucket = 9), count(*) FILTER (WHERE o.Bucket = 10),
                 count(*) FILTER (WHERE o.Bucket = 11), count(*) FILTER (WHERE o.Bucket = 12)]::integer[]
    -- Each order's bucket is worked out once, not once a bucket.
    FROM (SELECT o.CustomerID, o.State,
                 CASE WHEN p_by_hour THEN fn_StatsHourBand(o.OrderTime) + 1
                      ELSE extract(isodow FROM make_date(o.ODate / 10000, o.ODate / 100 % 100, o.ODate % 100))::integer
                 END AS Bucket
          FROM fn_StatsOrders(p_company, p_start, p_end, p_part, p_parts) o
          OFFSET 0) o
    GROUP BY o.CustomerID
$$;

-- 시간별건수: as 요일별건수, by the hour band in which each order was called in.
CREATE FUNCTION bp_ReportHourlyCnt(p_company integer, p_start integer, p_end integer, p_kind integer,
                                   p_type integer, p_text text, p_part integer DEFAULT 0, p_parts integer DEFAULT 1)
RETURNS TABLE (CustomerID integer, LastUse integer, CName text, CHp text, CType integer, AllCount integer,
               DoneCount integer, CancelCount integer, B0 integer, S0 integer, B1 integer, S1 integer, B2 integer,
               S2 integer, B3 integer, S3 integer, B4 integer, S4 integer, B5 integer, S5 integer, B6 integer,
               S6 integer, B7 integer, S7 integer, B8 integer, S8 integer, B9 integer, S9 integer, B10 integer,
               S10 integer, B11 integer, S11 integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_search record;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    PERFORM fn_StatsRequirePart(p_part, p_parts);
    SELECT * INTO v_search FROM fn_StatsSearch(p_type, p_text);
    RETURN QUERY
        SELECT c.CustomerID, fn_StatsDay(c.CLastUse), c.CName, c.CHp, c.CType::integer, n.AllCount,
               n.DoneCount, n.CancelCount,
               n.Counts[1], fn_StatsPercent(n.Counts[1], n.AllCount),
               n.Counts[2], fn_StatsPercent(n.Counts[2], n.AllCount),
               n.Counts[3], fn_StatsPercent(n.Counts[3], n.AllCount),
               n.Counts[4], fn_StatsPercent(n.Counts[4], n.AllCount),
               n.Counts[5], fn_StatsPercent(n.Counts[5], n.AllCount),
               n.Counts[6], fn_StatsPercent(n.Counts[6], n.AllCount),
               n.Counts[7], fn_StatsPercent(n.Counts[7], n.AllCount),
               n.Counts[8], fn_StatsPercent(n.Counts[8], n.AllCount),
               n.Counts[9], fn_StatsPercent(n.Counts[9], n.AllCount),
               n.Counts[10], fn_StatsPercent(n.Counts[10], n.AllCount),
               n.Counts[11], fn_StatsPercent(n.Counts[11], n.AllCount),
               n.Counts[12], fn_StatsPercent(n.Counts[12], n.AllCount)
        FROM fn_StatsBucketCounts(p_company, p_start, p_end, true, p_part, p_parts) n
        JOIN tbCustomer c ON c.CustomerID = n.CustomerID AND c.CoID = p_company
        WHERE fn_StatsMatches(p_kind, p_type, v_search.Text, v_search.Digits, v_search.Low, v_search.High, c)
        ORDER BY n.AllCount DESC, c.CustomerID;
END $$;

-- 신규고객율: each business day of the period on which the company took orders, with those of its new customers,
-- whose first use fell on that day.
CREATE FUNCTION bp_NewCustomerPer(p_company integer, p_start integer, p_end integer)
RETURNS TABLE (Day text, Company text, AllCount integer, NewDone integer, NewCancelled integer, NewCalls integer,
               NewShare integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    RETURN QUERY
        SELECT to_char(to_date(d.ODate::text, 'YYYYMMDD'), 'YYYY-MM-DD'), co.CoName, d.AllCount::integer,
               d.NewDone::integer, d.NewCancelled::integer, d.NewCalls::integer,
               fn_StatsPercent(d.NewCalls, d.AllCount)
        FROM (SELECT o.ODate, count(*) AS AllCount,
                     count(*) FILTER (WHERE n.IsNew AND o.State = 4) AS NewDone,
                     count(*) FILTER (WHERE n.IsNew AND o.State = 5) AS NewCancelled,
                     count(*) FILTER (WHERE n.IsNew) AS NewCalls
              FROM tbOrder o
              LEFT JOIN LATERAL (SELECT to_char(c.CFirstUse - interval '7 hours', 'YYYYMMDD')::integer = o.ODate
                                            AS IsNew
                                 FROM tbCustomer c WHERE c.CustomerID = o.CustomerID) n ON true
              WHERE o.CoID = p_company AND o.ODate BETWEEN p_start AND p_end
              GROUP BY o.ODate) d
        JOIN tbCompany co ON co.CoID = p_company
        ORDER BY d.ODate;
END $$;

-- 이용증감: each customer's orders before and after the reference day, over two spans of equal length: from the
-- reference day to the running business day, and as many days before it. The change filter is 0 all, 1 those who
-- called more after it, 2 those who called less.
CREATE FUNCTION bp_ReportUsePM(p_company integer, p_reference integer, p_kind integer, p_change integer,
                               p_part integer DEFAULT 0, p_parts integer DEFAULT 1)
RETURNS TABLE (CustomerID integer, LastUse integer, CName text, CHp text, CType integer, AllCount integer,
               DoneCount integer, CancelCount integer, FirstUse text, LastSms text, Before integer, After integer,
               Vip integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_reference date := to_date(p_reference::text, 'YYYYMMDD');
    v_today date := fn_BusinessDayStart()::date;
    v_span integer := greatest(v_today - v_reference, 1);
    v_from integer := to_char(v_reference - v_span, 'YYYYMMDD')::integer;
    v_to integer := to_char(greatest(v_today, v_reference), 'YYYYMMDD')::integer;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    PERFORM fn_StatsRequirePart(p_part, p_parts);
    RETURN QUERY
        SELECT c.CustomerID, fn_StatsDay(c.CLastUse), c.CName, c.CHp, c.CType::integer, n.AllCount::integer,
               n.DoneCount::integer, n.CancelCount::integer, to_char(c.CFirstUse, 'YYYY-MM-DD'),
               coalesce(to_char(c.LastSms, 'YYYY-MM-DD'), ''), n.Before::integer, n.After::integer, c.Vip::integer
        FROM (SELECT o.CustomerID, count(*) AS AllCount, count(*) FILTER (WHERE o.State = 4) AS DoneCount,
                     count(*) FILTER (WHERE o.State = 5) AS CancelCount,
                     count(*) FILTER (WHERE o.ODate < p_reference) AS Before,
                     count(*) FILTER (WHERE o.ODate >= p_reference) AS After
              FROM fn_StatsOrders(p_company, v_from, v_to, p_part, p_parts) o
              GROUP BY o.CustomerID) n
        JOIN tbCustomer c ON c.CustomerID = n.CustomerID AND c.CoID = p_company
        WHERE fn_StatsMatches(p_kind, 0, '', '', 0, 0, c)
          AND (coalesce(p_change, 0) = 0 OR (p_change = 1 AND n.After > n.Before)
               OR (p_change = 2 AND n.After < n.Before))
        ORDER BY n.After - n.Before DESC, c.CustomerID;
END $$;

-- 이용중단: the customers who called in the period and never after it.
CREATE FUNCTION bp_ReportUseStop(p_company integer, p_start integer, p_end integer, p_kind integer, p_type integer,
                                 p_text text)
RETURNS TABLE (CustomerID integer, LastUse integer, CName text, CHp text, CType integer, AllCount integer,
               DoneCount integer, CancelCount integer, FirstUse text, LastSms text, Vip integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_search record;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    SELECT * INTO v_search FROM fn_StatsSearch(p_type, p_text);
    RETURN QUERY
        SELECT c.CustomerID, fn_StatsDay(c.CLastUse), c.CName, c.CHp, c.CType::integer, n.AllCount, n.DoneCount,
               n.CancelCount, to_char(c.CFirstUse, 'YYYY-MM-DD'), coalesce(to_char(c.LastSms, 'YYYY-MM-DD'), ''),
               c.Vip::integer
        FROM fn_StatsCounts(p_company, p_start, p_end) n
        JOIN tbCustomer c ON c.CustomerID = n.CustomerID AND c.CoID = p_company
        WHERE fn_StatsMatches(p_kind, p_type, v_search.Text, v_search.Digits, v_search.Low, v_search.High, c)
          AND NOT EXISTS (SELECT FROM tbOrder later
                          WHERE later.CustomerID = c.CustomerID AND later.CoID = p_company AND later.ODate > p_end)
        ORDER BY c.CLastUse DESC, c.CustomerID;
END $$;

-- 최근접수내역: the company's orders of the period whose customer passes the filters, newest first, in 41 columns.
-- The customer's number leaves the server only for a caller entitled to it; anyone else gets the mask. In the
-- caller's call group his company's administrator and a company that shows full numbers see every number, his staff
-- those of the customer kinds whose phone rights they hold (bits 0 개인, 1 업소, 2 법인); another group's order
-- shows its number only to the company that took it, when that company shows full numbers.
CREATE FUNCTION bp_ReportOrderList(p_company integer, p_start integer, p_end integer, p_kind integer,
                                   p_type integer, p_text text, p_sms integer)
RETURNS TABLE (OrderID integer, State integer, Share integer, CallOption integer, CustomerID integer,
               RiderID integer, CoID integer, Fare integer, Fee integer, UseCount integer, Phone text,
               CustomerName text, StartPlace text, Destination text, Remarks text, UserID text, GroupID integer,
               CustomerKind integer, CarName text, ChargeKind integer, CancelReason text, OrderTime text,
               ReserveTime text, ReceiveTime text, DispatchTime text, ProgressTime text, EndTime text,
               RiderName text, RiderNumber integer, RiderPhone text, RiderCoID integer, RegionCode integer,
               ChID integer, PayKind integer, CustomerMemo text, RiderPaidWeekly integer, PayAmount integer,
               Unused38 integer, TakenByCoID integer, CardFee integer, RiderPda text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_search record;
    v_group integer;
    v_full boolean;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    SELECT * INTO v_search FROM fn_StatsSearch(p_type, p_text);
    SELECT co.CoGroup, co.ShowsFullNumbers = 1 INTO v_group, v_full FROM tbCompany co WHERE co.CoID = v_caller.CoID;
    RETURN QUERY
        SELECT o.OrderID, o.State::integer, o.Share::integer, o.CallOption::integer, coalesce(o.CustomerID, 0),
               coalesce(o.RiderID, 0), o.CoID, o.Fare, o.Fee, o.UseCount,
               CASE
                   WHEN o.GroupID = v_group THEN
                       CASE
                           WHEN v_caller.UserClass = 0 OR v_full THEN o.Phone
                           WHEN o.CustomerKind NOT BETWEEN 0 AND 2 THEN ''
                           WHEN (v_caller.PhoneRights >> o.CustomerKind) & 1 = 1 THEN o.Phone
                           ELSE '***-****-****'
                       END
                   WHEN o.TakenByCoID = v_caller.CoID AND v_full THEN o.Phone
                   ELSE '***-****-****'
               END,
               o.CustomerName, o.StartPlace, o.Destination, o.Remarks, o.UserID, o.GroupID,
               o.CustomerKind::integer, o.CarName, o.ChargeKind::integer, o.CancelReason,
               to_char(o.OrderTime, 'YYYY-MM-DD HH24:MI:SS'), to_char(o.ReserveTime, 'YYYY-MM-DD HH24:MI:SS'),
               to_char(o.ReceiveTime, 'YYYY-MM-DD HH24:MI:SS'), to_char(o.DispatchTime, 'YYYY-MM-DD HH24:MI:SS'),
               to_char(o.ProgressTime, 'YYYY-MM-DD HH24:MI:SS'), to_char(o.EndTime, 'YYYY-MM-DD HH24:MI:SS'),
               coalesce(r.RName, ''), coalesce(r.RNum, 0), coalesce(r.RHPNum, ''), coalesce(r.RCoID, 0),
               o.RegionCode, coalesce(o.ChID, 0), o.PayKind::integer, coalesce(c.CPriMemo, ''),
               coalesce(r.PaidWeekly, 0)::integer,
               CASE o.PayKind WHEN 2 THEN o.Fare WHEN 5 THEN o.SecondAmount WHEN 6 THEN o.SecondAmount ELSE 0 END, 0,
               o.TakenByCoID, o.CardFee, coalesce(r.RPdaNum, '')
        FROM tbOrder o
        LEFT JOIN tbCustomer c ON c.CustomerID = o.CustomerID
        LEFT JOIN tbRider r ON r.RiderID = o.RiderID
        WHERE o.CoID = p_company AND o.ODate BETWEEN p_start AND p_end
          AND (coalesce(p_kind, 0) = 0 OR o.CustomerKind = p_kind - 1)
          AND (coalesce(p_sms, 0) = 0 OR c.CNSms = CASE p_sms WHEN 1 THEN 0 ELSE 1 END)
          AND CASE
                  WHEN p_type IN (0, 1, 2) AND v_search.Text = '' THEN true
                  WHEN p_type = 0 THEN v_search.Digits <> '' AND fn_Digits(o.Phone) LIKE v_search.Digits || '%'
                  WHEN p_type = 1 THEN o.CustomerName LIKE fn_LikeLiteral(v_search.Text) || '%'
                  WHEN p_type = 2 THEN v_search.Digits <> '' AND fn_Digits(c.CTel) LIKE v_search.Digits || '%'
                  WHEN p_type = 3 THEN c.CUseCnt BETWEEN v_search.Low AND v_search.High
                  ELSE c.CCash BETWEEN v_search.Low AND v_search.High
              END
        ORDER BY o.OrderID DESC;
END $$;

-- 고객문자 from a row of 최근접수내역: one SMS to the order's own customer, whose number the caller's desk may only
-- have as the mask. The number is read here and never answered; the message is queued and paid as any single SMS,
-- by the caller's company, through bp_sms_single2 under the desk's request id. Answers the message id, 0 when it
-- could not be sent (no such order, no number, no credit).
CREATE FUNCTION bp_SmsOrderCustomer(p_order integer, p_message text, p_reply text, p_request text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageCustomers');
    v_company integer;
    v_phone text;
BEGIN
    SELECT o.CoID, o.Phone INTO v_company, v_phone FROM tbOrder o WHERE o.OrderID = p_order;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    PERFORM fn_RequireReach(v_caller, v_company);
    RETURN bp_sms_single2(p_message, coalesce(v_phone, ''), p_reply, v_caller.CoID, p_request);
END $$;
