-- The lists beside the board: the orders that other companies received for our riders, the area's waiting calls, and
-- a customer's orders, texts and pay movements for the reception's history.

-- Each names the company (and the centre or call group) of the caller's desk, which must be the caller's.

-- Orders of other companies driven today by the company's riders. Times are texts "YYYY-MM-DD HH24:MI".
CREATE FUNCTION bp_GetTodayReceivedOrderList2(p_centre integer, p_company integer)
RETURNS TABLE (OrderNumber text, StateName text, CoName text, RName text, Fare integer, Fee integer,
               StartPlace text, Destination text, Remarks text, UserID text, OrderTime text, ReceiveTime text,
               DispatchTime text, ProgressTime text, EndTime text, LocateName text, State integer, RNum text,
               RHPNum text, RPdaNum text, RiderID integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);

    SELECT o.OrderID::text,
           (ARRAY['예약', '접수', '배차', '진행', '종료', '취소', '대기', '재접', '부과', '문의'])[o.State + 1],
           c.CoName, r.RName, o.Fare, o.Fee, o.StartPlace, o.Destination, o.Remarks, o.UserID,
           to_char(o.OrderTime, 'YYYY-MM-DD HH24:MI'), to_char(o.ReceiveTime, 'YYYY-MM-DD HH24:MI'),
           to_char(o.DispatchTime, 'YYYY-MM-DD HH24:MI'), to_char(o.ProgressTime, 'YYYY-MM-DD HH24:MI'),
           to_char(o.EndTime, 'YYYY-MM-DD HH24:MI'), coalesce(l.LocateName, ''), o.State::integer,
           r.RNum::text, r.RHPNum, r.RPdaNum, r.RiderID
    FROM tbOrder o
    JOIN tbRider r ON r.RiderID = o.RiderID
    JOIN tbCompany c ON c.CoID = o.CoID
    LEFT JOIN tbLocate l ON l.LocateCode = o.RegionCode
    WHERE r.RCoID = p_company
      AND o.CoID <> p_company
      AND o.OrderTime >= fn_BusinessDayStart()
      AND p_centre = (SELECT CenterID FROM tbCompany WHERE CoID = p_company)
    ORDER BY o.OrderTime, o.OrderID
$$;

-- The call group's calls that wait for a rider. Kind 0 counts 대기 too, kind 1 only 접수. The regions are those of
-- the monitor's selector: 1 전주 (전주, 완산, 덕진, 완주), 2 익산, 3 군산, 4 김제정읍, 5 시외; 0 every region.
CREATE FUNCTION bp_GetAllCallLocate2(p_group integer, p_company integer, p_kind integer, p_region integer)
RETURNS TABLE (StartPlace text, RegionCode integer, Destination text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireCallGroup(p_group), fn_RequireReach(p_company);

    SELECT left(o.StartPlace, 99), o.RegionCode, left(o.Destination, 99)
    FROM tbOrder o
    WHERE o.GroupID = p_group
      AND o.State IN (1, CASE WHEN p_kind = 0 THEN 6 ELSE 1 END)
      AND CASE p_region
              WHEN 0 THEN true
              WHEN 1 THEN o.RegionCode IN (0, 1, 2, 3)
              WHEN 2 THEN o.RegionCode = 4
              WHEN 3 THEN o.RegionCode = 5
              WHEN 4 THEN o.RegionCode = 6
              WHEN 5 THEN o.RegionCode = 8
              ELSE false
          END
      AND EXISTS (SELECT 1 FROM tbCompany c WHERE c.CoID = p_company AND c.CoGroup = p_group)
    ORDER BY o.StartPlace COLLATE "ko-x-icu"
$$;

-- The customer's last hundred orders that the company sees, newest first, for a company that the caller's reception
-- takes calls for. Columns 22-24 are the start position and the customer; the progress time and the order's company
-- follow the 24 that the history list keeps.
CREATE FUNCTION bp_get_past_order_list1_ex(p_company integer, p_customer integer)
RETURNS TABLE (OrderID integer, State integer, RiderID integer, RName text, RNum integer, RHPNum text,
               RPdaNum text, RCoID integer, RegionCode integer, PayKind integer, Fare integer, Fee integer,
               UseCount integer, OrderTime timestamp, StartPlace text, Destination text, Remarks text, UserID text,
               ReceiveTime timestamp, ChargeKind integer, CancelReason text, StartLatitude integer,
               StartLongitude integer, CustomerID integer, ProgressTime timestamp, CoID integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReceptionCompany(p_company);

    SELECT o.OrderID, o.State::integer, coalesce(o.RiderID, 0), coalesce(r.RName, ''), coalesce(r.RNum, 0)::integer,
           coalesce(r.RHPNum, ''), coalesce(r.RPdaNum, ''), coalesce(r.RCoID, 0), o.RegionCode, o.PayKind::integer,
           o.Fare, o.Fee, o.UseCount, o.OrderTime, o.StartPlace, o.Destination, o.Remarks, o.UserID, o.ReceiveTime,
           o.ChargeKind::integer, o.CancelReason, o.StartLatitude, o.StartLongitude, coalesce(o.CustomerID, 0),
           o.ProgressTime, o.CoID
    FROM tbOrder o
    LEFT JOIN tbRider r ON r.RiderID = o.RiderID
    WHERE p_customer > 0
      AND o.CustomerID = p_customer
      AND o.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = p_company)
    ORDER BY o.OrderTime DESC, o.OrderID DESC
    LIMIT 100
$$;

-- The texts sent by the company to the number of a customer whom the caller's reception takes calls for, newest first.
CREATE FUNCTION bp_FindCuSmsMsg(p_company integer, p_customer integer)
RETURNS TABLE (SentAt text, CustomerName text, Outcome text, Message text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);

    SELECT to_char(q.SendAt, 'YYYY-MM-DD HH24:MI'), c.CName,
           CASE q.ResultCode WHEN '0' THEN '대기' WHEN '1' THEN '전송중' WHEN '2' THEN '성공' ELSE 'Undeliverable' END,
           q.Msg
    FROM tbCustomer c
    JOIN tbSmsQueue q ON q.Phone = c.CHpDigits
    JOIN tbSmsMsg m ON m.MID = q.MID
    WHERE c.CustomerID = p_customer
      AND c.CHpDigits <> ''
      AND m.CoID = p_company
      AND fn_InReceptionReach(c.CoID)
    ORDER BY q.NID DESC
    LIMIT 200
$$;

-- The customer's Z페이 movements, newest first: the amount as a plain signed number, the balance before and after.
CREATE FUNCTION bp_FindCuMisu(p_company integer, p_customer integer)
RETURNS TABLE (MovedAt text, CustomerName text, Amount text, BalanceBefore text, BalanceAfter text, Memo text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);

    SELECT to_char(k.WDate, 'YYYY-MM-DD HH24:MI'), c.CName, trunc(k.Amount)::bigint::text,
           trunc(k.Balance - k.Amount)::bigint::text, trunc(k.Balance)::bigint::text, k.Memo
    FROM tbCash k
    JOIN tbCustomer c ON c.CustomerID = k.CustomerID
    WHERE k.CustomerID = p_customer
      AND k.Kind = 0
      AND c.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = p_company)
    ORDER BY k.NID DESC
$$;
