-- The operators' notice board. The change log tells the other desks of a new notice (kind 11). A desk reads the notices
-- of its own call group, its own in-group and the companies of its reach, and writes and edits only its company's.

CREATE FUNCTION bp_notice_type1(p_group integer, p_area integer)
RETURNS TABLE (MID integer, WCoID integer, UserID text, MSG text, WDate timestamp, Extra integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY
    SELECT n.MID, n.WCoID, n.UserID, n.MSG, n.WDate, 0 FROM tbNotice n
    WHERE n.MType = 0 AND n.GroupID = p_group AND n.COAREA = p_area
      AND p_group = (SELECT CoGroup FROM tbCompany WHERE CoID = v_caller.CoID)
    ORDER BY n.WDate DESC, n.MID DESC;
END $$;

CREATE FUNCTION bp_notice_type2(p_in_group integer)
RETURNS TABLE (MID integer, WCoID integer, UserID text, MSG text, WDate timestamp, Extra integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_seen boolean := p_in_group = v_caller.InGroupID OR fn_InReach(p_in_group);
BEGIN
    RETURN QUERY
    SELECT n.MID, n.WCoID, n.UserID, n.MSG, n.WDate, 0 FROM tbNotice n
    WHERE n.MType = 1 AND n.InGroupID = p_in_group AND v_seen
    ORDER BY n.WDate DESC, n.MID DESC;
END $$;

CREATE FUNCTION bp_notice_type3(p_company integer)
RETURNS TABLE (MID integer, WCoID integer, UserID text, MSG text, WDate timestamp, Extra integer)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_Caller();
    IF NOT fn_InReach(p_company) THEN
        RETURN;
    END IF;
    RETURN QUERY
    SELECT n.MID, n.WCoID, n.UserID, n.MSG, n.WDate, 0 FROM tbNotice n
    WHERE n.MType = 2 AND n.WCoID = p_company
    ORDER BY n.WDate DESC, n.MID DESC;
END $$;

-- Writes a notice of kind 0 (group and area), 1 (in-group) or 2 (suggestion) of the signed-in user, naming his own
-- company, in-group and call group. Only a company of level 1 writes group notices, as the desk offers them. Answers
-- its id.
CREATE FUNCTION bp_SetNotice(p_kind integer, p_company integer, p_in_group integer, p_group integer, p_user text,
                             p_text text, p_area integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireOwnCompany(p_company);
    notice integer;
BEGIN
    IF p_group IS DISTINCT FROM (SELECT CoGroup FROM tbCompany WHERE CoID = v_caller.CoID)
       OR (p_kind <> 0 AND p_in_group IS DISTINCT FROM v_caller.InGroupID) THEN
        PERFORM fn_RefuseCall(format('call group %s or in-group %s is not the caller''s', p_group, p_in_group));
    END IF;
    IF p_kind = 0 AND v_caller.OrgLevel <> 1 THEN
        PERFORM fn_RefuseCall(format('company %s may not write group notices', p_company));
    END IF;
    INSERT INTO tbNotice (MType, WCoID, GroupID, InGroupID, COAREA, UserID, MSG)
    VALUES (p_kind, p_company, p_group, p_in_group, p_area, v_caller.UserID, p_text)
    RETURNING tbNotice.MID INTO notice;
    RETURN notice;
END $$;

CREATE FUNCTION bp_SetNotice(p_kind integer, p_company integer, p_in_group integer, p_group integer, p_user text,
                             p_text text) RETURNS integer
LANGUAGE sql AS $$
    SELECT bp_SetNotice(p_kind, p_company, p_in_group, p_group, p_user, p_text, 0)
$$;

-- A new text for a notice of the signed-in company. 1 when it changed, 0 when there is no such notice.
CREATE FUNCTION bp_SetNoticeText(p_notice integer, p_text text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_company integer;
BEGIN
    SELECT WCoID INTO v_company FROM tbNotice WHERE MID = p_notice FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    IF v_company <> v_caller.CoID THEN
        PERFORM fn_RefuseCall(format('notice %s is not of the caller''s company', p_notice));
    END IF;
    UPDATE tbNotice SET MSG = p_text WHERE MID = p_notice;
    RETURN 1;
END $$;

-- One notice, for the pop-up that a new notice opens: only one that the caller's lists show (his call group's, his
-- in-group's or one in reach, and a suggestion of a company in reach); none otherwise.
CREATE FUNCTION bp_GetNotice(p_notice integer)
RETURNS TABLE (MType integer, WCoID integer, InGroupID integer, UserID text, MSG text, WDate timestamp,
               COAREA integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY
    SELECT n.MType::integer, n.WCoID, n.InGroupID, n.UserID, n.MSG, n.WDate, n.COAREA
    FROM tbNotice n
    WHERE n.MID = p_notice
      AND CASE n.MType
              WHEN 0 THEN n.GroupID = (SELECT c.CoGroup FROM tbCompany c WHERE c.CoID = v_caller.CoID)
              WHEN 1 THEN n.InGroupID = v_caller.InGroupID OR fn_CallerReaches(v_caller, n.InGroupID)
              ELSE fn_CallerReaches(v_caller, n.WCoID)
          END;
END $$;
