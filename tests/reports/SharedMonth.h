#pragma once

#include "support/Office.h"

/// A month of settled business for the settlement views, beside the sample office's night: twelve orders a day for the
/// thirty days before today, of companies 1, 4, 6, 7 and 8 in every state, driven by the sample's riders, and each
/// day's call money of companies 1 and 4 (deposits, fees, centre fees that name their orders, re-reception money).
/// Company 9 stands outside the sample's organisation, and one of its orders a day is driven by one of company 1's
/// riders.
inline constexpr int kOutsideCompany = 9;

inline void AddMonthOfOrders(DatabaseTest& test)
{
    test.Sql("INSERT INTO tbCompany (CoID, ParentID, OrgLevel, CoGroup, CoName, CoTel) "
             "VALUES (?, NULL, 1, 10003, '바깥대리', '063-555-0900')",
             kOutsideCompany);
    test.Sql(R"(
        INSERT INTO tbOrder (CoID, GroupID, InGroupID, UserID, TakenByCoID, ODate, State, RiderID, Phone, CustomerName,
                             CustomerKind, UseCount, StartPlace, Destination, Remarks, Fare, Fee, SecondAmount,
                             OrderTime, ReserveTime, ReceiveTime, DispatchTime, ProgressTime, EndTime)
        SELECT co.CoID, co.CoGroup, co.CoInGroup, (ARRAY['operator', 'manager', 'admin'])[n % 3 + 1], co.CoID,
               to_char(t, 'YYYYMMDD')::integer, s,
               CASE WHEN s IN (2, 3, 4, 7, 8) OR co.CoID = ? THEN CASE WHEN co.CoID = ? THEN 1 ELSE (n + d) % 30 + 1 END
               END,
               '0107000' || lpad((d * 100 + n)::text, 4, '0'), '고객' || n, n % 3, n, '출발' || n, '도착' || n,
               '메모' || n, 10000 + n * 1000, 2000 + n * 100, n * 10, t, t, t, t + interval '1 minute',
               t + interval '2 minutes', t + interval '30 minutes'
        FROM generate_series(1, 30) d
        CROSS JOIN generate_series(1, 13) n
        CROSS JOIN LATERAL (SELECT current_date - d + time '20:00' + make_interval(mins => n) AS t,
                                   (ARRAY[4, 4, 4, 5, 4, 7, 9, 4, 8, 4, 5, 1, 4])[n] AS s) o
        JOIN tbCompany co ON co.CoID = CASE WHEN n = 13 THEN ? ELSE (ARRAY[1, 4, 6, 7, 8, 4])[n % 6 + 1] END
    )",
             kOutsideCompany, kOutsideCompany, kOutsideCompany);
    test.Sql(R"(
        INSERT INTO tbCallMoney (CoID, Kind, Amount, Memo, WDate)
        SELECT c, k, a, '정산 준비', current_date - d + time '22:00' + make_interval(mins => k)
        FROM generate_series(1, 30) d
        CROSS JOIN (VALUES (1), (4)) co (c)
        CROSS JOIN LATERAL (VALUES (0, 10000 * (d % 3)), (1, 7000), (2, -1500), (5, -300), (6, 200), (12, -100),
                                   (7, -50)) m (k, a)
    )");
    // The centre fee of company 4's completed orders, paid to centre 3 as a pair of rows.
    test.Sql(R"(
        INSERT INTO tbCallMoney (CoID, Kind, Amount, OtherCoID, OrderID, Memo, WDate)
        SELECT side.c, 3, side.a, side.other, o.OrderID, '센타비', o.EndTime
        FROM tbOrder o
        CROSS JOIN LATERAL (VALUES (4, -500, 3), (3, 500, 4)) side (c, a, other)
        WHERE o.CoID = 4 AND o.State = 4 AND o.Remarks LIKE '메모%'
        ORDER BY o.OrderID, side.c
    )");
}
