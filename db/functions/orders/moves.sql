-- What every state procedure shares: the lock, the comparison, the history row and the money that follows a move.
-- The change-log row is written by the order's trigger.

-- Locks the order, its customer and its riders, in the house order, when the order still has the state the caller saw.
-- NULL when it has another. The riders are the order's own and `p_riders`.
CREATE FUNCTION fn_LockOrder(p_order integer, p_state integer, p_riders integer[] DEFAULT '{}') RETURNS tbOrder
LANGUAGE plpgsql AS $$
DECLARE
    o tbOrder;
BEGIN
    SELECT * INTO o FROM tbOrder WHERE OrderID = p_order FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION '오더를 찾을 수 없습니다: %', p_order;
    END IF;
    IF p_state IS NOT NULL AND o.State <> p_state THEN
        RETURN NULL;
    END IF;
    PERFORM FROM tbCustomer WHERE CustomerID = o.CustomerID FOR NO KEY UPDATE;
    PERFORM FROM tbRider WHERE RiderID = ANY (array_append(p_riders, o.RiderID)) ORDER BY RiderID FOR NO KEY UPDATE;
    RETURN o;
END $$;

-- The rider who has paid the order's commission: the one who holds it dispatched, driving or finished.
CREATE FUNCTION fn_CommissionHolder(p_state integer, p_rider integer) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN p_state IN (2, 3, 4) THEN p_rider END
$$;

-- An order whose use, points and amounts have been counted: finished, or driven by another company (타사처리).
CREATE FUNCTION fn_IsCounted(p_state integer, p_cancel_code integer) RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT p_state = 4 OR (p_state = 5 AND p_cancel_code = 20)
$$;

-- The commission that a rider has paid for an order and not had back.
CREATE FUNCTION fn_CommissionHeld(p_order integer, p_rider integer) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT -coalesce(sum(Price), 0)::integer FROM tbTongjang WHERE OrderID = p_order AND RiderID = p_rider AND Type = 2
$$;

-- Records a move and the money it moves. The ledgers say what was booked for the order, so what is returned is
-- exactly what was taken, however the order got where it was.
CREATE FUNCTION fn_RecordMove(p_old tbOrder, p_new tbOrder, p_user text, p_memo text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    old_holder integer := fn_CommissionHolder(p_old.State, p_old.RiderID);
    new_holder integer := fn_CommissionHolder(p_new.State, p_new.RiderID);
    held integer;
    points integer;
    deferred integer := 0;
    pay integer := 0;
    card integer := 0;
    owed integer;
    booked record;
BEGIN
    INSERT INTO tbLogOrder (OrderID, OldState, NewState, OldRiderID, NewRiderID, UserID, Memo)
    VALUES (p_new.OrderID, p_old.State, p_new.State, p_old.RiderID, p_new.RiderID, p_user, p_memo);
    PERFORM fn_BookOrderFees(p_old, p_new, p_user);

    -- The commission leaves the rider once when he takes the order and comes back once when he loses it.
    IF old_holder IS DISTINCT FROM new_holder THEN
        IF old_holder IS NOT NULL THEN
            held := fn_CommissionHeld(p_new.OrderID, old_holder);
            IF held <> 0 THEN
                INSERT INTO tbTongjang (RiderID, Type, Price, CoID, OrderID, CoUID, Remark)
                VALUES (old_holder, 2, held, p_new.CoID, p_new.OrderID, p_user, '수수료 반환');
            END IF;
        END IF;
        IF new_holder IS NOT NULL AND p_new.Fee > 0 AND fn_CommissionHeld(p_new.OrderID, new_holder) = 0 THEN
            INSERT INTO tbTongjang (RiderID, Type, Price, CoID, OrderID, CoUID, Remark)
            VALUES (new_holder, 2, -p_new.Fee, p_new.CoID, p_new.OrderID, p_user, '수수료');
        END IF;
    END IF;

    IF fn_IsCounted(p_old.State, p_old.CancelCode) = fn_IsCounted(p_new.State, p_new.CancelCode) THEN
        RETURN;
    END IF;

    IF fn_IsCounted(p_old.State, p_old.CancelCode) THEN
        -- Leaving: undo exactly what the ledgers hold for the order.
        UPDATE tbCustomer SET CUseCnt = greatest(CUseCnt - 1, 0) WHERE CustomerID = p_new.CustomerID;
        FOR booked IN
            SELECT CustomerID, sum(Amount)::integer AS Amount FROM tbCash
            WHERE OrderID = p_new.OrderID AND Kind = 0 GROUP BY CustomerID HAVING sum(Amount) <> 0 ORDER BY CustomerID
        LOOP
            INSERT INTO tbCash (CustomerID, Kind, Amount, CoID, OrderID, UserID, Memo)
            VALUES (booked.CustomerID, 0, -booked.Amount, p_new.CoID, p_new.OrderID, p_user, '정산 취소');
        END LOOP;
        FOR booked IN
            SELECT RiderID, sum(Price)::integer AS Amount FROM tbTongjang
            WHERE OrderID = p_new.OrderID AND Type = 5 GROUP BY RiderID HAVING sum(Price) <> 0 ORDER BY RiderID
        LOOP
            INSERT INTO tbTongjang (RiderID, Type, Price, CoID, OrderID, CoUID, Remark)
            VALUES (booked.RiderID, 5, -booked.Amount, p_new.CoID, p_new.OrderID, p_user, '정산 취소');
        END LOOP;
        RETURN;
    END IF;

    -- Arriving: the customer's use and points, and for a finished order the amounts that the rider did not take in
    -- cash, which the office owes him, and the pay that the customer spent.
    UPDATE tbCustomer SET CUseCnt = CUseCnt + 1, CLastUse = localtimestamp
    WHERE CustomerID = p_new.CustomerID
    RETURNING CPay INTO points;
    IF coalesce(points, 0) > 0 THEN
        INSERT INTO tbCash (CustomerID, Kind, Amount, CoID, OrderID, UserID, Memo)
        VALUES (p_new.CustomerID, 0, points, p_new.CoID, p_new.OrderID, p_user, '적립');
    END IF;
    IF p_new.State <> 4 THEN
        RETURN;
    END IF;

    CASE p_new.PayKind
        WHEN 1 THEN deferred := p_new.Fare;
        WHEN 2 THEN pay := p_new.Fare;
        WHEN 3 THEN card := p_new.Fare;
        WHEN 4 THEN deferred := p_new.SecondAmount;
        WHEN 5 THEN pay := p_new.SecondAmount;
        WHEN 6 THEN pay := p_new.SecondAmount; card := p_new.Fare - p_new.SecondAmount;
        ELSE NULL;
    END CASE;
    IF p_new.CustomerID IS NULL THEN
        pay := 0;
    END IF;
    IF pay <> 0 THEN
        INSERT INTO tbCash (CustomerID, Kind, Amount, CoID, OrderID, UserID, Memo)
        VALUES (p_new.CustomerID, 0, -pay, p_new.CoID, p_new.OrderID, p_user, '페이 결제');
    END IF;
    owed := deferred + pay + card;
    IF card > 0 THEN
        owed := owed - p_new.CardFee;
    END IF;
    IF p_new.RiderID IS NOT NULL AND owed <> 0 THEN
        INSERT INTO tbTongjang (RiderID, Type, Price, CoID, OrderID, CoUID, Remark)
        VALUES (p_new.RiderID, 5, owed, p_new.CoID, p_new.OrderID, p_user, '오더정산');
    END IF;
END $$;

-- Moves a locked order and records the move. `p_rider` is its rider afterwards, NULL for none. The step reached gets
-- the time now, and so do the steps after it, which have not happened yet.
CREATE FUNCTION fn_MoveOrder(p_old tbOrder, p_state integer, p_rider integer, p_user text, p_memo text,
                             p_reserve timestamp DEFAULT NULL, p_cancel_code integer DEFAULT NULL,
                             p_cancel_reason text DEFAULT NULL) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    n tbOrder;
BEGIN
    UPDATE tbOrder
    SET State = p_state,
        RiderID = p_rider,
        Distance = CASE WHEN p_rider IS NOT DISTINCT FROM p_old.RiderID THEN Distance ELSE 0 END,
        ReserveTime = coalesce(p_reserve, ReserveTime),
        CancelCode = coalesce(p_cancel_code, CancelCode),
        CancelReason = coalesce(p_cancel_reason, CancelReason),
        ReceiveTime = CASE WHEN p_state IN (1, 6, 9) THEN localtimestamp ELSE ReceiveTime END,
        DispatchTime = CASE WHEN p_state IN (1, 2, 6, 9) THEN localtimestamp ELSE DispatchTime END,
        ProgressTime = CASE WHEN p_state IN (1, 2, 3, 6, 9) THEN localtimestamp ELSE ProgressTime END,
        EndTime = CASE WHEN p_state <> 0 THEN localtimestamp ELSE EndTime END
    WHERE OrderID = p_old.OrderID
    RETURNING * INTO STRICT n;
    PERFORM fn_RecordMove(p_old, n, p_user, p_memo);
END $$;

-- Reservations whose time has come become 접수. The change-log read runs it, so nothing else has to.
CREATE FUNCTION fn_ReceiveDueReservations() RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    o tbOrder;
BEGIN
    -- A reservation has no rider, so no other row needs a lock; one that a desk is moving waits for the next read.
    FOR o IN
        SELECT * FROM tbOrder WHERE State = 0 AND ReserveTime <= localtimestamp
        ORDER BY OrderID FOR NO KEY UPDATE SKIP LOCKED
    LOOP
        PERFORM fn_MoveOrder(o, 1, NULL, '예약', '예약 시간');
    END LOOP;
END $$;
