-- Riders, customers and orders, as many as :riders, :customers, :orders (tonight's) and :past_orders say.
-- Everything follows from the row's number, so the same sizes always give the same office.

CREATE FUNCTION pg_temp.person(n integer) RETURNS text LANGUAGE sql IMMUTABLE AS $$
    SELECT substr('김이박최정강조윤장임한', n % 11 + 1, 1) || substr('민서도하지준수현영태상미재', n % 13 + 1, 1)
        || substr('호연우진석희철', n % 7 + 1, 1)
$$;

-- Six in every ten belong to the top company, the rest to the companies below it.
CREATE FUNCTION pg_temp.company(n integer) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
    SELECT (ARRAY[1, 1, 1, 1, 1, 1, 4, 6, 7, 8])[(n - 1) % 10 + 1]
$$;

INSERT INTO tbRider (RiderID, RCoID, RNum, RName, RHPNum, RPdaNum, RDress, AtWork, Latitude, Longitude, PaidWeekly,
                     RBankCode, RAccount, RAccountHolder, Approval)
SELECT n, pg_temp.company(n), 100 + n, pg_temp.person(n + 500), '0105551' || lpad(n::text, 4, '0'),
       '0105552' || lpad(n::text, 4, '0'), n % 3, (n % 4 <> 0)::integer, 35800000 + n * 7919 % 70000,
       127090000 + n * 10473 % 80000, (n % 9 = 0)::integer, 37, '5551' || lpad(n::text, 6, '0'), pg_temp.person(n + 500), 2
FROM generate_series(1, :riders) n;
INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID, Remark, tDate)
SELECT RiderID, 1, 50000, RCoID, 'admin', '첫 충전', localtimestamp - interval '90 days' FROM tbRider ORDER BY RiderID;

-- Millions of generated rows load several times faster without triggers; the ledgers' rows need theirs.
SET LOCAL session_replication_role = replica;
INSERT INTO tbCustomer (CustomerID, CoID, CName, CHp, CType, CAdd1, CDong, CCarName, CUseCnt, CPay, CFirstUse)
SELECT n, pg_temp.company(n), pg_temp.person(n) || CASE n % 7 WHEN 5 THEN '식당' WHEN 6 THEN '상사' ELSE '' END,
       '010' || (60000000 + n), greatest(n % 7 - 4, 0), p.PointName, split_part(p.Location, ' ', 2),
       (ARRAY['흰색 세단', '검정 SUV', '은색 경차'])[n % 3 + 1], n % 12, 1000, localtimestamp - interval '90 days'
FROM generate_series(1, :customers) n
JOIN tbPoint p ON p.PointID = (n + 4) % 12 + 1;
INSERT INTO tbCuTel (CoID, CustomerID, Tel) VALUES (1, 1, '0635557001');

-- Orders 1 to 10 are the top company's, in the states 0 to 9. Later ones come in a night's proportions.
INSERT INTO tbOrder (OrderID, CoID, GroupID, InGroupID, TakenByCoID, UserID, ODate, State, RiderID, CustomerID, Phone,
                     CustomerName, CustomerKind, CarName, UseCount, RegionCode, StartPlace, StartLatitude, StartLongitude,
                     Destination, Remarks, Fare, Fee, Distance, CancelReason, OrderTime, ReserveTime, ReceiveTime,
                     DispatchTime, ProgressTime, EndTime)
SELECT n, co.CoID, co.CoGroup, co.CoInGroup, 1, (ARRAY['operator', 'manager', 'admin'])[n % 3 + 1],
       to_char(called - interval '7 hours', 'YYYYMMDD')::integer, state,
       CASE WHEN state IN (2, 3, 4, 7, 8) THEN CASE WHEN n <= 10 THEN n % 6 + 1 ELSE n % :riders + 1 END END,
       c.CustomerID, regexp_replace(c.CHp, '(...)(....)(....)', '\1-\2-\3'), c.CName, c.CType, c.CCarName, c.CUseCnt,
       p.RegionIndex, p.PointName, p.Latitude, p.Longitude, c.CAdd1,
       (ARRAY['', '도착하면 전화', '', '지하 주차장', ''])[n % 5 + 1], fare, fare / 5,
       CASE WHEN state IN (2, 3, 4) THEN 200 + n * 37 % 1500 ELSE 0 END,
       CASE state WHEN 5 THEN '[operator]고객취소' ELSE '' END,
       called, CASE state WHEN 0 THEN date_trunc('minute', localtimestamp) + interval '3 hours' ELSE called END, called,
       called + CASE WHEN state IN (2, 3, 4) THEN interval '1 minute' ELSE '0' END,
       called + CASE WHEN state IN (3, 4) THEN interval '2 minutes' WHEN state = 2 THEN '1 minute' ELSE '0' END,
       called + CASE WHEN state = 4 THEN interval '25 minutes' WHEN state BETWEEN 5 AND 8 THEN '2 minutes' ELSE '0' END
FROM generate_series(1, :orders + :past_orders) n
CROSS JOIN LATERAL (
    SELECT CASE WHEN n <= 10 THEN n - 1
                WHEN n > :orders THEN 4 + (n % 8 = 0)::integer
                ELSE (ARRAY[4, 4, 1, 4, 3, 4, 5, 4, 2, 4, 3, 1, 4, 6, 4, 0, 9])[n % 17 + 1] END AS state,
           15000 + n % 4 * 5000 AS fare
) kind
CROSS JOIN LATERAL (
    SELECT date_trunc('second', localtimestamp) - CASE
        WHEN n > :orders THEN make_interval(days => 2 + n % 80, mins => n % 300)
        WHEN state IN (4, 5) THEN make_interval(mins => 30 + n * 7 % 240)
        ELSE make_interval(mins => 3 + n % 11) END AS called
) times
JOIN tbCustomer c ON c.CustomerID = CASE WHEN n <= 10 THEN (n - 1) % 6 + 1 ELSE (n - 1) % :customers + 1 END
JOIN tbCompany co ON co.CoID = c.CoID
JOIN tbPoint p ON p.PointID = n % 12 + 1;
SET LOCAL session_replication_role = DEFAULT;

-- The past days' money. Each finished past order cost its rider his commission when he took it, and an order of a
-- company below a centre cost the company 500 won of centre fee when it ended; every company paid 1,000 won a day
-- for the program. Once a week, on a day of its own, every account was settled: a rider paid in what his
-- commissions had taken, a company topped up what it had paid, and a centre took out what it had received. So each
-- balance stands where it began, as tonight finds it. The rows go in in the order they happened, before tonight's,
-- so that each row's balance is the balance of its time. Only the first 2,000 past orders (all of them at the usual
-- size) have their money booked: every row rewrites its account's balance, and a bigger office's thousands of
-- rewrites of one company's balance, all in the one transaction that builds the office, would take minutes.
WITH ledger AS (SELECT (localtimestamp - interval '12 hours')::date AS day), -- riders' days run from noon to noon
commissions AS (
    SELECT o.RiderID, -o.Fee AS Price, o.CoID, o.OrderID, o.UserID, o.DispatchTime AS At,
           (ledger.day - (o.DispatchTime - interval '12 hours')::date + o.RiderID) / 7 AS Week
    FROM tbOrder o, ledger
    WHERE o.OrderID BETWEEN :orders + 1 AND :orders + 2000 AND o.State = 4
),
deposits AS (
    -- The week's last day is its most recent one; the rider pays in at the start of the next.
    SELECT c.RiderID, (ARRAY[0, 1, 9])[c.Week % 3 + 1] AS Type, -sum(c.Price) AS Price, r.RCoID AS CoID,
           CASE r.RCoID WHEN 1 THEN 'admin' ELSE 'admin' || r.RCoID END AS UserID,
           ledger.day - greatest(7 * c.Week - c.RiderID, 2) + 1 + time '13:00' AS At
    FROM commissions c JOIN tbRider r USING (RiderID), ledger
    GROUP BY c.RiderID, c.Week, r.RCoID, ledger.day
)
INSERT INTO tbTongjang (RiderID, Type, Price, CoID, OrderID, CoUID, Remark, tDate)
SELECT RiderID, 2, Price, CoID, OrderID, UserID, '콜수수료', At FROM commissions
UNION ALL
SELECT RiderID, Type, Price, CoID, NULL, UserID, '주간 입금', At FROM deposits
ORDER BY 8, 1, 5;

WITH past AS (SELECT min(EndTime)::date AS first, max(EndTime)::date AS last FROM tbOrder WHERE OrderID > :orders),
moves AS (
    SELECT side.CoID, 3 AS Kind, side.Amount, side.OtherCoID, o.OrderID, o.UserID, o.OrderID || ' 센타비' AS Memo,
           o.EndTime AS At
    FROM tbOrder o
    JOIN tbCompany c ON c.CoID = o.CoID
    CROSS JOIN LATERAL (VALUES (c.CoID, -500, c.CenterID), (c.CenterID, 500, c.CoID)) side (CoID, Amount, OtherCoID)
    WHERE o.OrderID BETWEEN :orders + 1 AND :orders + 2000 AND o.State = 4 AND c.CenterID <> c.CoID
    UNION ALL
    SELECT c.CoID, 7, -1000, NULL, NULL, '', '일 사용료', d::date + time '00:10'
    FROM tbCompany c, past, generate_series(past.first, past.last, interval '1 day') d
),
weeks AS (SELECT m.*, (current_date - m.At::date + m.CoID) / 7 AS Week FROM moves m),
settled AS (
    SELECT CoID, CASE WHEN sum(Amount) < 0 THEN 1 ELSE 0 END AS Kind, -sum(Amount) AS Amount,
           CASE WHEN sum(Amount) < 0 THEN '' WHEN CoID = 1 THEN 'admin' ELSE 'admin' || CoID END AS UserID,
           current_date - greatest(7 * Week - CoID, 2) + 1 + time '10:00' AS At
    FROM weeks
    GROUP BY CoID, Week
    HAVING sum(Amount) <> 0
)
INSERT INTO tbCallMoney (CoID, Kind, Amount, OtherCoID, OrderID, UserID, Memo, WDate)
SELECT CoID, Kind, Amount, OtherCoID, OrderID, UserID, Memo, At FROM weeks
UNION ALL
SELECT CoID, Kind, Amount, NULL, NULL, UserID, '주간 정산', At FROM settled
ORDER BY 8, 1, 5;

INSERT INTO tbCash (CustomerID, Amount, CoID, UserID, Memo)
SELECT CustomerID, 20000, CoID, 'admin', '가입 적립' FROM tbCustomer WHERE CustomerID <= 20;
INSERT INTO tbLogOrder (OrderID, OldState, NewState, NewRiderID, UserID, Memo, WDate)
SELECT OrderID, 1, State, RiderID, UserID, '', greatest(ProgressTime, EndTime) FROM tbOrder WHERE OrderID <= least(:orders, 200);
INSERT INTO tbTongjang (RiderID, Type, Price, CoID, OrderID, CoUID, Remark, tDate)
SELECT RiderID, 2, -Fee, CoID, OrderID, UserID, '콜수수료', DispatchTime
FROM tbOrder WHERE State IN (2, 3, 4) AND OrderID <= least(:orders, 200) ORDER BY DispatchTime;
