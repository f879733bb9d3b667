-- The company search of the rider editor: the companies within the caller's reach whose name holds the typed text, of
-- the kind asked for and those below it (0 or less for every kind).
CREATE FUNCTION bp_FindCompany(p_company integer, p_kind integer, p_name text)
RETURNS TABLE (CoID integer, OrgLevel integer, CoName text, CoTel text, CoArea text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    RETURN QUERY
    SELECT c.CoID, c.OrgLevel::integer, c.CoName, c.CoTel, c.CoArea::text
    FROM tbCompany c
    JOIN vwCompanyReach reach ON reach.CoID = c.CoID AND reach.ViewerID = v_caller.CoID
    WHERE c.CoName LIKE '%' || fn_LikeLiteral(p_name) || '%'
      AND (p_kind <= 0 OR c.OrgLevel >= p_kind)
    ORDER BY c.CoName COLLATE "ko-x-icu", c.CoID
    LIMIT 500;
END $$;
