-- Sets a rider's score, with the operator's memo, and writes the change into his history when the score moved. The
-- fourth argument is the user's number as the desk sends it; the history names the signed-in user whatever it says.
-- 1 when set, 0 for no such rider.
CREATE FUNCTION bp_SetRiderScore(p_rider integer, p_score integer, p_memo text, p_user text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
    v_old integer;
BEGIN
    PERFORM fn_RequireWidths(1000, '메모', p_memo);
    IF fn_RequireRider(v_caller, p_rider) IS NULL THEN
        RETURN 0;
    END IF;
    SELECT Score INTO v_old FROM tbRider WHERE RiderID = p_rider FOR NO KEY UPDATE;
    UPDATE tbRider SET Score = p_score WHERE RiderID = p_rider;
    PERFORM fn_LogRiderChange(v_caller, p_rider,
                              left('기사점수' || coalesce(': ' || nullif(btrim(p_memo), ''), ''), 1000),
                              v_old::text, p_score::text);
    RETURN 1;
END $$;
