-- Notices to riders' terminals (tbPdaMsg). The database only stores them; the terminals' side delivers them and sets
-- a recipient's ReadAt. Kinds: 0 전체그룹, 1 내부그룹, 2 회사공지, 3 개별공지 (the named riders), 4 출근자공지,
-- 5 온라인공지, 6 to 8 the call group's riders of one area. Kinds 0 and 6 to 8 reach beyond the company: only a company
-- of level 1 sends them, as it alone is offered them.

-- The terminals' area of the area kinds.
CREATE FUNCTION fn_PdaMsgArea(p_kind integer) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_kind WHEN 6 THEN 100 WHEN 7 THEN 300 WHEN 8 THEN 400 ELSE 0 END
$$;

-- Stores a notice of the caller's own company, from the signed-in user, valid for the amount of the unit (0 분, 1 시간,
-- 2 일, 3 개월, 4 년), with one recipient row for each named rider (an array literal such as '{3,7}', used by kind 3
-- alone) and, for those alone, the change-log row that tells the terminals, all in one transaction. The group is the
-- call group for the kinds beyond the in-group, else the in-group. Answers the notice's id and its number of recipient
-- rows.
CREATE FUNCTION bp_SendPdaMsg(p_kind integer, p_importance integer, p_valid_amount integer, p_valid_unit integer,
                              p_company integer, p_title text, p_content text, p_riders text)
RETURNS TABLE (MID integer, Recipients integer)
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireOwnCompany(p_company);
    v_riders integer[];
    v_group integer;
    v_notice integer;
    v_count integer := 0;
BEGIN
    IF p_kind NOT BETWEEN 0 AND 8 OR p_importance NOT BETWEEN 0 AND 2 OR p_valid_unit NOT BETWEEN 0 AND 4
       OR p_valid_amount NOT BETWEEN 1 AND 1000 THEN
        RAISE EXCEPTION USING ERRCODE = '22023',
            MESSAGE = format('공지 구분, 중요도 또는 유효시간이 잘못되었습니다: %s, %s, %s %s', p_kind, p_importance,
                             p_valid_amount, p_valid_unit);
    END IF;
    IF (p_kind = 0 OR p_kind >= 6) AND v_caller.OrgLevel <> 1 THEN
        PERFORM fn_RefuseCall(format('company %s may not send group notices', p_company));
    END IF;
    PERFORM fn_RequireWidths(80, '제목', p_title);
    PERFORM fn_RequireWidths(2000, '공지 내용', p_content);
    -- What the desk refuses first, in its words.
    IF coalesce(p_title, '') = '' THEN
        RAISE EXCEPTION USING ERRCODE = '22023', MESSAGE = '제목을 입력하세요!';
    END IF;
    IF coalesce(p_content, '') = '' THEN
        RAISE EXCEPTION USING ERRCODE = '22023', MESSAGE = '공지사항 내용을 입력해 주세요.';
    END IF;

    IF p_kind = 3 THEN
        BEGIN
            v_riders := ARRAY(SELECT DISTINCT unnest(p_riders::integer[]) ORDER BY 1);
        EXCEPTION WHEN invalid_text_representation OR numeric_value_out_of_range THEN
            RAISE EXCEPTION USING ERRCODE = '22023', MESSAGE = format('기사 목록이 잘못되었습니다: %s', p_riders);
        END;
        IF cardinality(v_riders) = 0 THEN
            RAISE EXCEPTION USING ERRCODE = '22023', MESSAGE = '기사를 선택해 주세요';
        END IF;
        IF EXISTS (SELECT FROM unnest(v_riders) AS named(id) LEFT JOIN tbRider r ON r.RiderID = named.id
                   WHERE r.RiderID IS NULL OR NOT fn_CallerReaches(v_caller, r.RCoID)) THEN
            PERFORM fn_RefuseCall(format('riders %s are not all within the reach of company %s', p_riders, p_company));
        END IF;
    END IF;

    SELECT CASE WHEN p_kind = 0 OR p_kind >= 6 THEN c.CoGroup ELSE v_caller.InGroupID END INTO v_group
    FROM tbCompany c WHERE c.CoID = v_caller.CoID;
    INSERT INTO tbPdaMsg (CoID, GroupID, Area, Kind, Importance, Title, MSG, Receivers, UserID, ExpiresAt)
    VALUES (v_caller.CoID, v_group, fn_PdaMsgArea(p_kind), p_kind, p_importance, p_title, p_content,
            coalesce(cardinality(v_riders), 0), v_caller.UserID,
            localtimestamp + CASE p_valid_unit WHEN 0 THEN make_interval(mins => p_valid_amount)
                                               WHEN 1 THEN make_interval(hours => p_valid_amount)
                                               WHEN 2 THEN make_interval(days => p_valid_amount)
                                               WHEN 3 THEN make_interval(months => p_valid_amount)
                                               ELSE make_interval(years => p_valid_amount) END)
    RETURNING tbPdaMsg.MID INTO v_notice;

    -- Only a notice to named riders is flagged in the change log; the terminals fetch the others themselves.
    IF p_kind = 3 THEN
        INSERT INTO tbPdaRider (MID, RIDERID, COID) SELECT v_notice, id, v_caller.CoID FROM unnest(v_riders) AS id;
        GET DIAGNOSTICS v_count = ROW_COUNT;
        INSERT INTO tbLog (tbKind, CoID, tbID, GroupID, isPda, IsSend)
        VALUES (1, v_caller.CoID, v_notice, v_group, 1, 0);
    END IF;
    RETURN QUERY SELECT v_notice, v_count;
END $$;

-- A notice to the call group's riders of one area (kinds 6 to 8), as the desk names it: the area of the kind and the
-- caller's own call group, valid for a day. The writer is the signed-in user, whatever the desk sends. Answers as
-- bp_SendPdaMsg does, which stores it and refuses it below the top company.
CREATE FUNCTION bp_SendPdaMsgArea(p_kind integer, p_importance integer, p_company integer, p_area integer,
                                  p_group integer, p_content text, p_user text, p_title text)
RETURNS TABLE (MID integer, Recipients integer)
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireOwnCompany(p_company);
BEGIN
    IF p_kind NOT BETWEEN 6 AND 8 OR p_area IS DISTINCT FROM fn_PdaMsgArea(p_kind) THEN
        RAISE EXCEPTION USING ERRCODE = '22023',
            MESSAGE = format('지역 공지의 구분 또는 지역이 잘못되었습니다: %s, %s', p_kind, p_area);
    END IF;
    IF p_group IS DISTINCT FROM (SELECT CoGroup FROM tbCompany WHERE CoID = v_caller.CoID) THEN
        PERFORM fn_RefuseCall(format('call group %s is not that of company %s', p_group, p_company));
    END IF;
    RETURN QUERY SELECT sent.MID, sent.Recipients
                 FROM bp_SendPdaMsg(p_kind, p_importance, 1, 2, p_company, p_title, p_content, '{}') sent;
END $$;

-- The company's latest 70 texts, each once, by when it was last sent, for the notice editor's past texts.
CREATE FUNCTION bp_SelectPdaMsgTexts(p_company integer)
RETURNS TABLE (MSG text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_RequireReach(p_company);
    RETURN QUERY
    SELECT m.MSG FROM tbPdaMsg m WHERE m.CoID = p_company
    GROUP BY m.MSG
    ORDER BY max(m.WDate) DESC, max(m.MID) DESC
    LIMIT 70;
END $$;
