-- The state commands. Each compares and sets: 0 when the order no longer has the state the desk saw (or, for the
-- share, the scope), 1 when it moved. Anything else they cannot do raises.
-- Each acts only on an order that the caller's desk holds, and its history names the signed-in user, whatever login
-- id the desk passes.

-- To 예약 at a time that already has the reservation lead taken off.
CREATE FUNCTION bp_StateTo0(p_company integer, p_order integer, p_state integer, p_unused integer,
                            p_reserve timestamp, p_user text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    o tbOrder;
BEGIN
    PERFORM fn_RequireOrder(v_caller, p_order);
    PERFORM fn_RequireReach(v_caller, p_company);
    o := fn_LockOrder(p_order, p_state);
    IF o.OrderID IS NULL THEN
        RETURN 0;
    END IF;
    PERFORM fn_MoveOrder(o, 0, NULL, v_caller.UserID, to_char(p_reserve, 'MM-DD HH24:MI') || ' 예약', p_reserve);
    RETURN 1;
END $$;

-- To 접수 (1), 배차 (2), 진행 (3), 종료 (4) or 문의 (9). From 배차 on, the order keeps its rider unless `p_new_rider`
-- names another, one of the call group's. Only the operator's own 배차 is 강제 배차, which takes its right.
CREATE FUNCTION bp_State1_4_ex(p_order integer, p_state integer, p_new_state integer, p_rider integer,
                               p_new_rider integer, p_user text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    o tbOrder;
    rider integer;
BEGIN
    IF p_new_state NOT IN (1, 2, 3, 4, 9) THEN
        RAISE EXCEPTION '이 상태로는 바꿀 수 없습니다: %', p_new_state;
    END IF;
    PERFORM fn_RequireOrder(v_caller, p_order);
    IF p_new_state = 2 THEN
        PERFORM fn_RequireRight(v_caller, 'MayForceDispatch');
    END IF;
    PERFORM fn_RequireGroupRider(nullif(p_new_rider, 0));
    o := fn_LockOrder(p_order, p_state, ARRAY[nullif(p_new_rider, 0)]);
    IF o.OrderID IS NULL THEN
        RETURN 0;
    END IF;
    IF p_new_state IN (2, 3, 4) THEN
        rider := coalesce(nullif(p_new_rider, 0), o.RiderID);
        IF rider IS NULL THEN
            RAISE EXCEPTION '기사가 없습니다.';
        END IF;
        IF NOT EXISTS (SELECT FROM tbRider WHERE RiderID = rider AND RIsOut = 0) THEN
            RAISE EXCEPTION '없는 기사 번호 입니다: %', rider;
        END IF;
    END IF;
    PERFORM fn_MoveOrder(o, p_new_state, rider, v_caller.UserID, '');
    RETURN 1;
END $$;

-- To 대기: the order waits for a rider again.
CREATE FUNCTION bp_StateTo6(p_order integer, p_state integer, p_six integer, p_rider integer, p_user text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    o tbOrder;
BEGIN
    PERFORM fn_RequireOrder(v_caller, p_order);
    o := fn_LockOrder(p_order, p_state);
    IF o.OrderID IS NULL THEN
        RETURN 0;
    END IF;
    PERFORM fn_MoveOrder(o, 6, NULL, v_caller.UserID, '');
    RETURN 1;
END $$;

-- The rider gives a dispatched, driving or even finished order back (재접); the desk then copies it for another rider.
CREATE FUNCTION bp_StateTo7(p_order integer, p_state integer, p_seven integer, p_rider integer, p_memo text,
                            p_user text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    o tbOrder;
BEGIN
    PERFORM fn_RequireOrder(v_caller, p_order);
    o := fn_LockOrder(p_order, p_state);
    IF o.OrderID IS NULL OR o.State NOT IN (2, 3, 4) THEN
        RETURN 0;
    END IF;
    PERFORM fn_MoveOrder(o, 7, o.RiderID, v_caller.UserID, p_memo);
    RETURN 1;
END $$;

-- 신규 접수: a waiting order is closed as 재접 and taken again as a copy. The desk passes no state, so the order's own
-- is checked here: not picked up, 접수 or 대기, and not paid by card.
CREATE FUNCTION bp_StateTo7_1(p_order integer, p_user text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    o tbOrder;
BEGIN
    PERFORM fn_RequireOrder(v_caller, p_order);
    o := fn_LockOrder(p_order, NULL);
    IF o.Pickup <> 0 OR o.State NOT IN (1, 6) OR o.PayKind = 3 THEN
        RETURN 0;
    END IF;
    PERFORM fn_MoveOrder(o, 7, NULL, v_caller.UserID, '신규 접수');
    RETURN 1;
END $$;

-- Cancels with one of the company's reasons (0-8), a typed one (9), or as driven by another company (20), which
-- still counts as the customer's use.
CREATE FUNCTION bp_StateTo5_ex(p_order integer, p_state integer, p_five integer, p_rider integer, p_code integer,
                               p_reason text, p_user text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    o tbOrder;
BEGIN
    IF NOT (p_code BETWEEN 0 AND 9 OR p_code = 20) THEN
        RAISE EXCEPTION '없는 취소 사유입니다: %', p_code;
    END IF;
    PERFORM fn_RequireOrder(v_caller, p_order);
    o := fn_LockOrder(p_order, p_state);
    IF o.OrderID IS NULL THEN
        RETURN 0;
    END IF;
    -- The cancelled order remembers who had it; he no longer holds it, so his commission returns.
    PERFORM fn_MoveOrder(o, 5, o.RiderID, v_caller.UserID, p_reason, NULL, p_code, p_reason);
    RETURN 1;
END $$;

CREATE FUNCTION bp_StateTo520_ex(p_order integer, p_state integer, p_five integer, p_rider integer, p_code integer,
                                 p_reason text, p_user text) RETURNS integer
LANGUAGE sql AS $$
    SELECT bp_StateTo5_ex(p_order, p_state, 5, p_rider, 20, p_reason, p_user)
$$;

-- Shares the order with the whole call group (통합, 2). Only the board's row menu shares, which needs 콜 접수.
CREATE FUNCTION bp_ShareTo2(p_company integer, p_order integer, p_share integer, p_new_share integer,
                            p_rider integer, p_unused integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    o tbOrder;
BEGIN
    PERFORM fn_RequireOrder(p_order);
    PERFORM fn_RequireReach(p_company);
    PERFORM fn_RequireRight('MayTakeCalls');
    -- Any state will do: a share compares the share scope instead.
    o := fn_LockOrder(p_order, NULL);
    IF o.Share <> p_share THEN
        RETURN 0;
    END IF;
    UPDATE tbOrder SET Share = 2 WHERE OrderID = p_order;
    -- The call names no user; the history names the company that shared it.
    INSERT INTO tbLogOrder (OrderID, OldState, NewState, OldRiderID, NewRiderID, UserID, Memo)
    VALUES (o.OrderID, o.State, o.State, o.RiderID, o.RiderID,
            coalesce((SELECT CoName FROM tbCompany WHERE CoID = p_company), ''), '공유하기');
    RETURN 1;
END $$;
