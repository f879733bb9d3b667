-- The operators' notice board. The change log tells the other desks of a new notice (kind 11).

CREATE FUNCTION bp_notice_type1(p_group integer, p_area integer)
RETURNS TABLE (MID integer, WCoID integer, UserID text, MSG text, WDate timestamp, Extra integer)
LANGUAGE sql STABLE AS $$
    SELECT MID, WCoID, UserID, MSG, WDate, 0 FROM tbNotice
    WHERE MType = 0 AND GroupID = p_group AND COAREA = p_area
    ORDER BY WDate DESC, MID DESC
$$;

CREATE FUNCTION bp_notice_type2(p_in_group integer)
RETURNS TABLE (MID integer, WCoID integer, UserID text, MSG text, WDate timestamp, Extra integer)
LANGUAGE sql STABLE AS $$
    SELECT MID, WCoID, UserID, MSG, WDate, 0 FROM tbNotice
    WHERE MType = 1 AND InGroupID = p_in_group
    ORDER BY WDate DESC, MID DESC
$$;

CREATE FUNCTION bp_notice_type3(p_company integer)
RETURNS TABLE (MID integer, WCoID integer, UserID text, MSG text, WDate timestamp, Extra integer)
LANGUAGE sql STABLE AS $$
    SELECT MID, WCoID, UserID, MSG, WDate, 0 FROM tbNotice
    WHERE MType = 2 AND WCoID = p_company
    ORDER BY WDate DESC, MID DESC
$$;

-- Writes a notice of kind 0 (group and area), 1 (in-group) or 2 (suggestion). Answers its id.
CREATE FUNCTION bp_SetNotice(p_kind integer, p_company integer, p_in_group integer, p_group integer, p_user text,
                             p_text text, p_area integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    notice integer;
BEGIN
    IF p_kind = 0 AND NOT EXISTS (SELECT FROM tbCompany WHERE CoID = p_company AND OrgLevel = 1) THEN
        RAISE EXCEPTION 'company % may not write group notices', p_company;
    END IF;
    INSERT INTO tbNotice (MType, WCoID, GroupID, InGroupID, COAREA, UserID, MSG)
    VALUES (p_kind, p_company, p_group, p_in_group, p_area, p_user, p_text)
    RETURNING tbNotice.MID INTO notice;
    RETURN notice;
END $$;

CREATE FUNCTION bp_SetNotice(p_kind integer, p_company integer, p_in_group integer, p_group integer, p_user text,
                             p_text text) RETURNS integer
LANGUAGE sql AS $$
    SELECT bp_SetNotice(p_kind, p_company, p_in_group, p_group, p_user, p_text, 0)
$$;
