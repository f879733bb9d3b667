-- Call money that an administrator moves between companies and riders: the head of an in-group taking from its
-- members, and a transfer from a company of his reach to a company or a rider. Each is one call, with every account
-- locked in the house order (riders by id, then companies by id) before any balance is read.

-- The caller, when he is the administrator of the company that heads the in-group named.
CREATE FUNCTION fn_RequireInGroupHead(p_in_group integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
BEGIN
    IF p_in_group IS DISTINCT FROM v_caller.CoID OR v_caller.CoID <> v_caller.InGroupID THEN
        PERFORM fn_RefuseCall(format('company %s does not head in-group %s', v_caller.CoID, p_in_group));
    END IF;
    RETURN v_caller;
END $$;

-- The in-group's members, its head left out, with their call money.
CREATE FUNCTION bp_ImposeCallmoneyIngroupCompanyList(p_in_group integer)
RETURNS TABLE (CoID integer, CoName text, CallMoney bigint, CoTel text, CoHp text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireInGroupHead(p_in_group);
BEGIN
    RETURN QUERY
    SELECT c.CoID, c.CoName, c.CallMoney, c.CoTel, c.CoHp
    FROM tbCompany c
    WHERE c.CoInGroup = v_caller.InGroupID AND c.CoID <> v_caller.CoID
    ORDER BY c.CoName COLLATE "ko-x-icu", c.CoID;
END $$;

-- Takes `p_amount` from each member named (ids separated by commas) to the head, all or nothing: 1 when every member
-- paid, -1 with the first member (by id) whose call money is short, and nobody pays. Another company than a member
-- is refused, the head itself too.
CREATE FUNCTION bp_ImposeCallmoneyIngroupCompanies(p_in_group integer, p_companies text, p_amount integer,
                                                   p_memo text)
RETURNS TABLE (Result integer, ShortCompany integer)
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireInGroupHead(p_in_group);
    v_members integer[];
    v_short integer;
    v_member integer;
BEGIN
    IF p_companies !~ '^\s*\d+(\s*,\s*\d+)*\s*$' THEN
        RAISE EXCEPTION '출금할 소속사를 1개사 이상 선택하십시오.' USING ERRCODE = 'invalid_parameter_value';
    END IF;
    SELECT array_agg(DISTINCT id ORDER BY id) INTO v_members
    FROM unnest(string_to_array(regexp_replace(p_companies, '\s', '', 'g'), ',')::integer[]) id;
    IF EXISTS (SELECT FROM unnest(v_members) id
               WHERE NOT EXISTS (SELECT FROM tbCompany c
                                 WHERE c.CoID = id AND c.CoInGroup = v_caller.CoID AND c.CoID <> v_caller.CoID)) THEN
        PERFORM fn_RefuseCall(format('%s are not all members of in-group %s', p_companies, v_caller.CoID));
    END IF;
    IF p_amount IS NULL OR p_amount <= 0 THEN
        RAISE EXCEPTION '출금 금액을 바르게 입력하십시오.' USING ERRCODE = 'invalid_parameter_value';
    END IF;
    PERFORM fn_CheckMovement(p_amount);

    PERFORM FROM tbCompany c WHERE c.CoID = ANY (array_append(v_members, v_caller.CoID))
    ORDER BY c.CoID FOR NO KEY UPDATE;
    SELECT c.CoID INTO v_short FROM tbCompany c
    WHERE c.CoID = ANY (v_members) AND c.CallMoney < p_amount ORDER BY c.CoID LIMIT 1;
    IF v_short IS NOT NULL THEN
        RETURN QUERY SELECT -1, v_short;
        RETURN;
    END IF;
    FOREACH v_member IN ARRAY v_members LOOP
        PERFORM fn_MoveCallMoney(v_member, v_caller.CoID, 13, p_amount, NULL, v_caller.UserID, p_memo);
    END LOOP;
    RETURN QUERY SELECT 1, 0;
END $$;

-- The withdrawal as the desk retries it: the same `p_request` again answers what the first try did, once.
CREATE FUNCTION bp_ImposeCallmoneyIngroupCompanies(p_in_group integer, p_companies text, p_amount integer,
                                                   p_memo text, p_request text)
RETURNS TABLE (Result integer, ShortCompany integer)
LANGUAGE plpgsql AS $$
DECLARE
    v_answer jsonb := fn_ClaimRequest(p_request, 'bp_ImposeCallmoneyIngroupCompanies',
                                      row(p_in_group, p_companies, p_amount, p_memo)::text);
BEGIN
    IF v_answer IS NULL THEN
        SELECT to_jsonb(answer) INTO v_answer
        FROM bp_ImposeCallmoneyIngroupCompanies(p_in_group, p_companies, p_amount, p_memo) answer;
        PERFORM fn_AnswerRequest(p_request, 'bp_ImposeCallmoneyIngroupCompanies', v_answer);
    END IF;
    RETURN QUERY SELECT (v_answer ->> 'result')::integer, (v_answer ->> 'shortcompany')::integer;
END $$;

-- Whom a transfer of kind `p_kind` may reach: 0 자사, a company of the caller's reach; 1 타사, another company of his
-- call group; 2 자기사, a rider of his reach; 3 타기사, another rider of his call group.
CREATE FUNCTION fn_TransferTargets(p_caller tpCaller, p_kind integer)
RETURNS TABLE (ID integer, Name text, Phone text, CoID integer)
LANGUAGE sql STABLE AS $$
    WITH own AS (SELECT CoGroup FROM tbCompany WHERE CoID = p_caller.CoID),
         candidates AS (
             SELECT c.CoID AS ID, c.CoName AS Name, c.CoTel AS Phone, c.CoID, 0 AS Kind
             FROM tbCompany c JOIN own ON own.CoGroup = c.CoGroup
             WHERE p_kind IN (0, 1)
             UNION ALL
             SELECT r.RiderID, format('%s-%s (%s)', r.RNum, r.RName, c.CoName), r.RHPNum, c.CoID, 2
             FROM tbRider r JOIN tbCompany c ON c.CoID = r.RCoID JOIN own ON own.CoGroup = c.CoGroup
             WHERE p_kind IN (2, 3) AND r.RIsOut = 0)
    SELECT c.ID, c.Name, c.Phone, c.CoID
    FROM candidates c LEFT JOIN vwCompanyReach reach ON reach.ViewerID = p_caller.CoID AND reach.CoID = c.CoID
    WHERE (reach.CoID IS NOT NULL) = (p_kind IN (0, 2))
$$;

-- The partners of a transfer whose name, or phone by its digits, holds the text; for the transfer dialog's lookup.
CREATE FUNCTION bp_FindTransferObject1(p_kind integer, p_text text, p_company integer)
RETURNS TABLE (ID integer, Name text, Phone text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireOwnCompany(p_company);
BEGIN
    IF p_kind NOT BETWEEN 0 AND 3 THEN
        RAISE EXCEPTION '없는 이체 대상입니다: %', p_kind USING ERRCODE = 'invalid_parameter_value';
    END IF;
    RETURN QUERY
    SELECT t.ID, t.Name, t.Phone
    FROM fn_TransferTargets(v_caller, p_kind) t
    WHERE t.Name LIKE '%' || fn_LikeLiteral(p_text) || '%'
       OR (fn_Digits(p_text) <> '' AND fn_Digits(t.Phone) LIKE '%' || fn_Digits(p_text) || '%')
    ORDER BY t.Name COLLATE "ko-x-icu", t.ID
    LIMIT 200;
END $$;

-- Moves call money from a company of the caller's reach to the target of kind `p_kind` (as fn_TransferTargets): 1
-- when moved, -1 when the source's call money is short, -2 for a negative amount, 0 for none. The source 0
-- ("전체회사") names no company and is refused, as is a target outside the kind, or the source itself.
CREATE FUNCTION bp_TransCallMoney(p_kind integer, p_source integer, p_target integer, p_amount integer,
                                  p_memo text, p_reason text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
    v_target record;
    v_balance bigint;
    -- The reason is the sender's: the source's row keeps it with the receiver's memo, within the memo's width, and
    -- the receiver's row gets the memo alone.
    v_memo text := left(concat_ws(' / ', nullif(p_reason, ''), nullif(p_memo, '')), 1000);
    v_receiver_memo text := left(coalesce(p_memo, ''), 1000);
BEGIN
    PERFORM fn_RequireReach(v_caller, p_source);
    SELECT * INTO v_target FROM fn_TransferTargets(v_caller, p_kind) t WHERE t.ID = p_target;
    IF NOT FOUND OR (p_kind IN (0, 1) AND p_target = p_source) THEN
        PERFORM fn_RefuseCall(format('target %s of kind %s lies outside what company %s may transfer to', p_target,
                                     p_kind, v_caller.CoID));
    END IF;
    IF p_amount < 0 THEN
        RETURN -2;
    ELSIF p_amount = 0 THEN
        RETURN 0;
    END IF;
    PERFORM fn_CheckMovement(p_amount);

    IF p_kind IN (2, 3) THEN
        PERFORM FROM tbRider WHERE RiderID = p_target FOR NO KEY UPDATE;
        SELECT CallMoney INTO STRICT v_balance FROM tbCompany WHERE CoID = p_source FOR NO KEY UPDATE;
        IF v_balance < p_amount THEN
            RETURN -1;
        END IF;
        INSERT INTO tbCallMoney (CoID, Kind, Amount, OtherCoID, UserID, Memo)
        VALUES (p_source, 14, -p_amount, v_target.CoID, v_caller.UserID, left(format('%s %s', v_target.Name, v_memo), 1000));
        INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID, Remark)
        VALUES (p_target, 11, p_amount, p_source, v_caller.UserID, v_receiver_memo);
        RETURN 1;
    END IF;

    PERFORM FROM tbCompany WHERE CoID IN (p_source, p_target) ORDER BY CoID FOR NO KEY UPDATE;
    SELECT CallMoney INTO STRICT v_balance FROM tbCompany WHERE CoID = p_source;
    IF v_balance < p_amount THEN
        RETURN -1;
    END IF;
    INSERT INTO tbCallMoney (CoID, Kind, Amount, OtherCoID, UserID, Memo)
    SELECT side.CoID, 14, side.Amount, side.OtherCoID, v_caller.UserID, side.Memo
    FROM (VALUES (p_source, p_target, -p_amount, v_memo),
                 (p_target, p_source, p_amount, v_receiver_memo)) AS side (CoID, OtherCoID, Amount, Memo)
    ORDER BY side.CoID;
    RETURN 1;
END $$;

-- The transfer as the desk retries it: the same `p_request` again answers what the first try did, once.
CREATE FUNCTION bp_TransCallMoney(p_kind integer, p_source integer, p_target integer, p_amount integer,
                                  p_memo text, p_reason text, p_request text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_answer jsonb := fn_ClaimRequest(p_request, 'bp_TransCallMoney',
                                      row(p_kind, p_source, p_target, p_amount, p_memo, p_reason)::text);
BEGIN
    IF v_answer IS NULL THEN
        v_answer := to_jsonb(bp_TransCallMoney(p_kind, p_source, p_target, p_amount, p_memo, p_reason));
        PERFORM fn_AnswerRequest(p_request, 'bp_TransCallMoney', v_answer);
    END IF;
    RETURN v_answer::integer;
END $$;
