-- Restricts (p_stop 1) or releases (0) a rider's use of his terminal, and logs it in the rider log under the rider's
-- own company and id, by the caller at the PC of his sign-in, in the same transaction: a log row means the call ran.
-- The rider view and the insurance form both call it; an empty memo logs the rider view's.
--  1  changed and logged
--  0  he was so already: nothing changed, and the press logged all the same
-- -1  no such rider
-- -2  a release while a restriction by days is still in force: nothing changed
CREATE FUNCTION bp_SetRiderStop(p_rider integer, p_stop integer, p_memo text DEFAULT '')
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
    v_company integer;
    v_changed boolean;
    v_pc record;
BEGIN
    IF p_stop NOT IN (0, 1) THEN
        RAISE EXCEPTION USING ERRCODE = '22023', MESSAGE = format('제한 구분이 잘못되었습니다: %s', p_stop);
    END IF;
    PERFORM fn_RequireWidths(1000, '메모', p_memo);
    v_company := fn_RequireRider(v_caller, p_rider);
    IF v_company IS NULL THEN
        RETURN -1;
    END IF;

    -- Under the rider's lock, which a restriction by days takes as well, so none slips in between.
    PERFORM FROM tbRider WHERE RiderID = p_rider FOR NO KEY UPDATE;
    IF p_stop = 0 AND EXISTS (SELECT FROM tbRiderStop s
                              WHERE s.RiderID = p_rider AND s.CustomerID IS NULL
                                AND fn_RiderStopInForce(s.CustomerID, s.Days, s.WDate, s.ReleasedAt)) THEN
        RETURN -2;
    END IF;

    UPDATE tbRider SET RIsStop = p_stop WHERE RiderID = p_rider AND RIsStop <> p_stop;
    v_changed := FOUND;

    SELECT * INTO v_pc FROM fn_CallerPc(v_caller);
    INSERT INTO tbLogRider (CoID, RiderID, WorkType, UserID, PcName, HddSerial, Memo)
    VALUES (v_company, p_rider, CASE p_stop WHEN 1 THEN 3 ELSE 4 END, v_caller.UserID, coalesce(v_pc.PcName, ''),
            coalesce(v_pc.HddSerial, ''),
            coalesce(nullif(btrim(p_memo), ''), CASE p_stop WHEN 1 THEN '사용제한 버튼' ELSE '제한해제 버튼' END));
    RETURN CASE WHEN v_changed THEN 1 ELSE 0 END;
END $$;
