-- A company's call branches (콜지사) and its cancel reasons, which the signed-in company's administrator or deputy
-- keeps for it, as the desk offers them.

-- The caller, when the company is his own and he is its administrator or deputy.
CREATE FUNCTION fn_RequireOwnAdministration(p_company integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireOwnCompany(p_company);
BEGIN
    IF v_caller.UserClass > 1 THEN
        PERFORM fn_RefuseCall('only the company''s administrator or deputy may do this');
    END IF;
    RETURN v_caller;
END $$;

CREATE FUNCTION bp_SelectChild(p_company integer)
RETURNS TABLE (ChID integer, ChName text, ChMemo text, bUse integer, TelGroup text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireOwnAdministration(p_company);
BEGIN
    RETURN QUERY
    SELECT c.ChID, c.ChName, c.ChMemo, c.bUse::integer, c.TelGroup
    FROM tbChild c WHERE c.CoID = v_caller.CoID
    ORDER BY c.ChID;
END $$;

-- Adds a branch of the signed-in company (id 0) or changes one of its own. Answers the branch's id, 0 for an id that
-- is not the company's. Nothing deletes a branch: orders and users name it.
CREATE FUNCTION bp_SaveChild(p_company integer, p_branch integer, p_name text, p_memo text, p_use integer,
                             p_lines text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireOwnAdministration(p_company);
    v_id integer;
BEGIN
    IF btrim(coalesce(p_name, '')) = '' THEN
        RAISE EXCEPTION '지사명을 입력해 주세요' USING ERRCODE = '22023';
    ELSIF p_use NOT IN (0, 1) THEN
        RAISE EXCEPTION 'the in-use flag is 0 or 1, not %', p_use USING ERRCODE = '22023';
    END IF;
    PERFORM fn_RequireWidths(80, '콜지사명', p_name, '지사설명', p_memo, '전화회선', p_lines);
    IF p_branch = 0 THEN
        INSERT INTO tbChild (CoID, ChName, ChMemo, bUse, TelGroup)
        VALUES (v_caller.CoID, p_name, coalesce(p_memo, ''), p_use, coalesce(p_lines, ''))
        RETURNING ChID INTO v_id;
    ELSE
        UPDATE tbChild SET ChName = p_name, ChMemo = coalesce(p_memo, ''), bUse = p_use, TelGroup = coalesce(p_lines, '')
        WHERE ChID = p_branch AND CoID = v_caller.CoID
        RETURNING ChID INTO v_id;
    END IF;
    RETURN coalesce(v_id, 0);
END $$;

-- Stores the signed-in company's nine cancel reasons; the company's change-log row has every desk reload them.
CREATE FUNCTION bp_SetCancelReasons(p_company integer, p_reason1 text, p_reason2 text, p_reason3 text,
                                    p_reason4 text, p_reason5 text, p_reason6 text, p_reason7 text, p_reason8 text,
                                    p_reason9 text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireOwnAdministration(p_company);
BEGIN
    PERFORM fn_RequireWidths(80, '사유1', p_reason1, '사유2', p_reason2, '사유3', p_reason3, '사유4', p_reason4,
                             '사유5', p_reason5, '사유6', p_reason6, '사유7', p_reason7, '사유8', p_reason8,
                             '사유9', p_reason9);
    UPDATE tbCompany
    SET Cancel1 = coalesce(p_reason1, ''), Cancel2 = coalesce(p_reason2, ''), Cancel3 = coalesce(p_reason3, ''),
        Cancel4 = coalesce(p_reason4, ''), Cancel5 = coalesce(p_reason5, ''), Cancel6 = coalesce(p_reason6, ''),
        Cancel7 = coalesce(p_reason7, ''), Cancel8 = coalesce(p_reason8, ''), Cancel9 = coalesce(p_reason9, '')
    WHERE CoID = v_caller.CoID;
    RETURN 1;
END $$;
