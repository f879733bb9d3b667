-- Charges (a positive amount) or deducts (a negative one) the same amount with the same memo on several riders, in the
-- order given (an array literal such as '{3,7}'), each through the one rider charge, in one transaction under one
-- request id: a retry after a lost link answers what the first try did. It needs the rider-management right beside
-- the charge's own, and the amount lies within 10,000,000 won either way, as the desk asks. A deduction from another
-- in-group's rider is refused and the batch goes on; when the call money runs short it stops there, and that rider and
-- the rest count as refused. Answers how many were charged and refused, and 1 in Short when it stopped for the call
-- money.
CREATE FUNCTION bp_RSaveMoneyBatch(p_riders text, p_kind integer, p_amount integer, p_company integer,
                                   p_in_group integer, p_memo text, p_request text)
RETURNS TABLE (Charged integer, Refused integer, Short integer)
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
    v_answer jsonb;
    v_riders integer[];
    v_charged integer := 0;
    v_refused integer := 0;
    v_short integer := 0;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayChargeRiders');
    v_answer := fn_ClaimRequest(p_request, 'bp_RSaveMoneyBatch',
                                row(p_riders, p_kind, p_amount, p_company, p_in_group, p_memo)::text);
    IF v_answer IS NOT NULL THEN
        RETURN QUERY SELECT (v_answer->>0)::integer, (v_answer->>1)::integer, (v_answer->>2)::integer;
        RETURN;
    END IF;

    IF p_kind NOT IN (0, 1) OR p_amount = 0 OR abs(p_amount::bigint) > 10000000 THEN
        RAISE EXCEPTION USING ERRCODE = '22023',
            MESSAGE = format('금액은 10,000,000원 이내로 입력하십시오: %s', p_amount);
    END IF;
    PERFORM fn_RequireWidths(1000, '메모', p_memo);
    IF btrim(p_memo) = '' THEN
        RAISE EXCEPTION USING ERRCODE = '22023', MESSAGE = '메모를 반드시 입력하십시오.';
    END IF;
    BEGIN
        v_riders := p_riders::integer[];
    EXCEPTION WHEN invalid_text_representation OR numeric_value_out_of_range THEN
        RAISE EXCEPTION USING ERRCODE = '22023', MESSAGE = format('기사 목록이 잘못되었습니다: %s', p_riders);
    END;
    IF cardinality(v_riders) IS DISTINCT FROM cardinality(ARRAY(SELECT DISTINCT unnest(v_riders))) THEN
        RAISE EXCEPTION USING ERRCODE = '22023', MESSAGE = format('같은 기사가 두 번 있습니다: %s', p_riders);
    END IF;

    -- Riders before companies, each in id order, whatever order they are charged in.
    PERFORM FROM tbRider WHERE RiderID = ANY (v_riders) ORDER BY RiderID FOR NO KEY UPDATE;
    FOR i IN 1 .. coalesce(cardinality(v_riders), 0) LOOP
        CASE bp_RSaveMoney(v_riders[i], p_kind, p_amount, p_company, p_in_group, v_caller.UserID, btrim(p_memo), '')
            WHEN 1 THEN
                v_charged := v_charged + 1;
            WHEN -2 THEN
                v_short := 1;
                v_refused := v_refused + cardinality(v_riders) - i + 1;
                EXIT;
            ELSE
                v_refused := v_refused + 1;
        END CASE;
    END LOOP;

    PERFORM fn_AnswerRequest(p_request, 'bp_RSaveMoneyBatch', jsonb_build_array(v_charged, v_refused, v_short));
    RETURN QUERY SELECT v_charged, v_refused, v_short;
END $$;
