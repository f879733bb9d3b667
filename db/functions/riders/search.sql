-- The rider management list: the riders of one company, or of every company whose riders the caller's company
-- manages, in the columns of vwRiderListRow, by company and number. Every search needs 기사관리.

-- The companies whose riders the caller's company manages, as its company chooser lists them: those in its reach, and
-- as far as its rider scope goes its in-group's (2) or its centre's (3), all under its top company.
CREATE FUNCTION fn_RiderListCompanies(p_caller tpCaller) RETURNS integer[]
LANGUAGE sql STABLE AS $$
    SELECT coalesce(array_agg(c.CoID), '{}')
    FROM tbCompany c, tbCompany own
    WHERE own.CoID = p_caller.CoID AND c.TopID = p_caller.TopID
      AND (c.CoID IN (SELECT r.CoID FROM vwCompanyReach r WHERE r.ViewerID = p_caller.CoID)
           OR (own.RiderScope = 2 AND c.CoInGroup = p_caller.InGroupID)
           OR (own.RiderScope = 3 AND c.CenterID = p_caller.CenterID))
$$;

-- The rows of the list. State 0 the working riders, 1 the locked ones (restricted, or shut out of the server), 2 the
-- resigned, 3 all. With a search text, kind 0 keeps the riders of the number that the text begins with (blanks
-- dropped; 0 when it begins with no digit), kind 1 those whose name holds the text, kind 2 those whose mobile number
-- holds it, as typed. Each kind is a query of its own, planned for the text at hand, so that a part of a name or
-- number is found through its trigram index (a plan made for any text would read every rider of the scope).
CREATE FUNCTION fn_RiderListRows(p_companies integer[], p_state integer, p_kind integer, p_text text)
RETURNS SETOF vwRiderListRow
LANGUAGE plpgsql STABLE
SET plan_cache_mode = force_custom_plan AS $$
DECLARE
    v_pattern text := '%' || fn_LikeLiteral(coalesce(p_text, '')) || '%';
    v_number integer := coalesce(substring(translate(coalesce(p_text, ''), E' \t', '') FROM '^[0-9]{1,5}'),
                                 '0')::integer;
BEGIN
    IF coalesce(p_text, '') = '' THEN
        RETURN QUERY SELECT r.* FROM vwRiderListRow r
                     WHERE r.RCoID = ANY (p_companies) AND fn_RiderInState(r.RIsOut, r.RIsStop, r.Permission, p_state)
                     ORDER BY r.RCoID, r.RNum, r.RiderID;
    ELSIF p_kind = 0 THEN
        RETURN QUERY SELECT r.* FROM vwRiderListRow r
                     WHERE r.RCoID = ANY (p_companies) AND r.RNum = v_number
                       AND fn_RiderInState(r.RIsOut, r.RIsStop, r.Permission, p_state)
                     ORDER BY r.RCoID, r.RNum, r.RiderID;
    ELSIF p_kind = 1 THEN
        RETURN QUERY SELECT r.* FROM vwRiderListRow r
                     WHERE r.RCoID = ANY (p_companies) AND r.RName LIKE v_pattern
                       AND fn_RiderInState(r.RIsOut, r.RIsStop, r.Permission, p_state)
                     ORDER BY r.RCoID, r.RNum, r.RiderID;
    ELSE
        RETURN QUERY SELECT r.* FROM vwRiderListRow r
                     WHERE r.RCoID = ANY (p_companies) AND r.RHPNum LIKE v_pattern
                       AND fn_RiderInState(r.RIsOut, r.RIsStop, r.Permission, p_state)
                     ORDER BY r.RCoID, r.RNum, r.RiderID;
    END IF;
END $$;

CREATE FUNCTION fn_RiderInState(p_out integer, p_stopped integer, p_permitted integer, p_state integer)
RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_state
               WHEN 0 THEN p_out = 0 AND p_stopped = 0 AND p_permitted = 1
               WHEN 1 THEN p_out = 0 AND (p_stopped = 1 OR p_permitted = 0)
               WHEN 2 THEN p_out = 1
               ELSE true
           END
$$;

-- Every company whose riders the caller's company manages. The group, in-group, centre, scope and company are the
-- session's, whatever the desk sends.
CREATE FUNCTION bp_RiderSearchTypeGroup2(p_group integer, p_in_group integer, p_centre integer, p_state integer,
                                         p_scope integer, p_company integer, p_kind integer DEFAULT 0,
                                         p_text text DEFAULT '')
RETURNS SETOF vwRiderListRow
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
BEGIN
    RETURN QUERY SELECT * FROM fn_RiderListRows(fn_RiderListCompanies(v_caller), p_state, p_kind, p_text);
END $$;

-- One company's riders, for a company whose riders the caller's company manages.
CREATE FUNCTION bp_RiderSearchType2(p_company integer, p_state integer, p_kind integer DEFAULT 0,
                                    p_text text DEFAULT '')
RETURNS SETOF vwRiderListRow
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
BEGIN
    IF NOT p_company = ANY (fn_RiderListCompanies(v_caller)) THEN
        PERFORM fn_RefuseCall(format('the caller''s company manages no riders of company %s', p_company));
    END IF;
    RETURN QUERY SELECT * FROM fn_RiderListRows(ARRAY[p_company], p_state, p_kind, p_text);
END $$;

-- One rider's row of the list, whatever his state, when the caller's company manages his company's riders; none
-- otherwise. The list reloads it when the change log names him.
CREATE FUNCTION bp_RiderListRow(p_rider integer)
RETURNS SETOF vwRiderListRow
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
BEGIN
    RETURN QUERY
    SELECT v.* FROM vwRiderListRow v
    WHERE v.RiderID = p_rider AND v.RCoID = ANY (fn_RiderListCompanies(v_caller));
END $$;
