-- An operator books money that a rider paid in (or, when negative, was paid out).
-- For a rider outside the acting company's in-group the company pays from its call money, and may not deduct:
-- -1 refuses a deduction, -2 says the call money is short. Any other failure raises, as callers take other answers
-- for success. Only a user with the rider-charge right books, for his own company and in-group and a rider under his
-- top company, and under his own name.
CREATE FUNCTION bp_RSaveMoney(p_rider integer, p_kind integer, p_amount integer, p_company integer,
                              p_in_group integer, p_user text, p_memo text, p_code text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayChargeRiders');
    rider record;
    call_money bigint;
BEGIN
    IF p_company IS DISTINCT FROM v_caller.CoID OR p_in_group IS DISTINCT FROM v_caller.InGroupID
       OR EXISTS (SELECT FROM tbRider r JOIN tbCompany c ON c.CoID = r.RCoID
                  WHERE r.RiderID = p_rider AND c.TopID <> v_caller.TopID) THEN
        PERFORM fn_RefuseCall(format('rider %s, company %s or in-group %s is not the caller''s', p_rider, p_company,
                                     p_in_group));
    END IF;
    SELECT r.RCoID, r.RNum, r.RName, c.CoInGroup INTO rider
    FROM tbRider r JOIN tbCompany c ON c.CoID = r.RCoID
    WHERE r.RiderID = p_rider
    FOR NO KEY UPDATE OF r;
    IF NOT FOUND THEN
        RAISE EXCEPTION '기사를 찾을 수 없습니다.';
    END IF;

    IF rider.CoInGroup <> p_in_group THEN
        IF p_amount < 0 THEN
            RETURN -1;
        END IF;
        SELECT CallMoney INTO STRICT call_money FROM tbCompany WHERE CoID = p_company FOR NO KEY UPDATE;
        IF call_money < p_amount THEN
            RETURN -2;
        END IF;
        INSERT INTO tbCallMoney (CoID, Kind, Amount, OtherCoID, UserID, Memo)
        VALUES (p_company, 10 /* 기사충전 */, -p_amount, rider.RCoID, v_caller.UserID, format('%s-%s', rider.RNum, rider.RName));
    END IF;

    INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID, Remark, tCode)
    VALUES (p_rider, p_kind, p_amount, p_company, v_caller.UserID, p_memo, p_code);
    RETURN 1;
END $$;

-- The deposit as the desk retries it: a retry with the same `p_request` answers what the first try did, once.
CREATE FUNCTION bp_RSaveMoney(p_rider integer, p_kind integer, p_amount integer, p_company integer,
                              p_in_group integer, p_user text, p_memo text, p_code text, p_request text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_answer jsonb := fn_ClaimRequest(p_request, 'bp_RSaveMoney', row(p_rider, p_kind, p_amount, p_company,
                                                                       p_in_group, p_user, p_memo, p_code)::text);
BEGIN
    IF v_answer IS NULL THEN
        v_answer := to_jsonb(bp_RSaveMoney(p_rider, p_kind, p_amount, p_company, p_in_group, p_user, p_memo, p_code));
        PERFORM fn_AnswerRequest(p_request, 'bp_RSaveMoney', v_answer);
    END IF;
    RETURN v_answer::integer;
END $$;
