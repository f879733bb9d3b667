#pragma once

#include "support/Office.h"

/// A company outside the sample office's organisation, beside its month: company 9, at the top of company 8's call
/// group, and one of its orders of yesterday's business day, which company 1's rider 1 drove.
inline constexpr int kOutsideCompany = 9;

inline void AddOutsideCompany(DatabaseTest& test)
{
    test.Sql("INSERT INTO tbCompany (CoID, ParentID, OrgLevel, CoGroup, CoName, CoTel) "
             "VALUES (?, NULL, 1, 10003, '바깥대리', '063-555-0900')",
             kOutsideCompany);
    test.Sql(R"(
        INSERT INTO tbOrder (CoID, GroupID, InGroupID, UserID, TakenByCoID, ODate, State, RiderID, Phone, CustomerName,
                             CustomerKind, UseCount, StartPlace, Destination, Remarks, Fare, Fee, OrderTime,
                             ReserveTime, ReceiveTime, DispatchTime, ProgressTime, EndTime)
        SELECT CoID, CoGroup, CoInGroup, 'outsider', CoID, to_char(t - interval '7 hours', 'YYYYMMDD')::integer, 4, 1,
               '01070009999', '바깥손님', 0, 3, '바깥출발', '바깥도착', '바깥 메모', 20000, 4000, t, t, t,
               t + interval '1 minute', t + interval '2 minutes', t + interval '30 minutes'
        FROM tbCompany CROSS JOIN (SELECT localtimestamp - interval '1 day' AS t) x WHERE CoID = ?
    )",
             kOutsideCompany);
}
