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

-- The ids of the list's riders, by company and number, in one array. State 0 the working riders, 1 the locked ones (restricted, or shut out
-- of the server), 2 the resigned, 3 all. With a search text, kind 0 keeps the riders of the number that the text begins
-- with, blanks dropped (0 when it begins with no digit; a number beyond any rider's matches none), kind 1 those whose
-- name holds the text, kind 2 those whose mobile number holds it, as typed. Each kind is a query of its own, planned for
-- the text at hand, so that a part of a name or number is found through its trigram index (a plan made for any text
-- would read every rider of the scope). It reads tbRider alone: what the list shows of a rider costs more, and is read
-- only for the riders on the operator's screen.
CREATE FUNCTION fn_RiderListIds(p_companies integer[], p_state integer, p_kind integer, p_text text)
RETURNS integer[]
LANGUAGE plpgsql STABLE
SET plan_cache_mode = force_custom_plan AS $$
DECLARE
    v_pattern text := '%' || fn_LikeLiteral(coalesce(p_text, '')) || '%';
    v_digits text := ltrim(coalesce(substring(translate(coalesce(p_text, ''), E' \t', '') FROM '^[0-9]+'), ''), '0');
    v_number integer := CASE WHEN v_digits = '' THEN 0 WHEN length(v_digits) <= 9 THEN v_digits::integer END;
    v_riders integer[];
BEGIN
    IF coalesce(p_text, '') = '' THEN
        SELECT array_agg(r.RiderID ORDER BY r.RCoID, r.RNum, r.RiderID) INTO v_riders
        FROM tbRider r
        WHERE r.RCoID = ANY (p_companies) AND fn_RiderInState(r.RIsOut, r.RIsStop, r.permition, p_state);
    ELSIF p_kind = 0 THEN
        SELECT array_agg(r.RiderID ORDER BY r.RCoID, r.RNum, r.RiderID) INTO v_riders
        FROM tbRider r
        WHERE r.RCoID = ANY (p_companies) AND r.RNum = v_number
          AND fn_RiderInState(r.RIsOut, r.RIsStop, r.permition, p_state);
    ELSIF p_kind = 1 THEN
        SELECT array_agg(r.RiderID ORDER BY r.RCoID, r.RNum, r.RiderID) INTO v_riders
        FROM tbRider r
        WHERE r.RCoID = ANY (p_companies) AND r.RName LIKE v_pattern
          AND fn_RiderInState(r.RIsOut, r.RIsStop, r.permition, p_state);
    ELSE
        SELECT array_agg(r.RiderID ORDER BY r.RCoID, r.RNum, r.RiderID) INTO v_riders
        FROM tbRider r
        WHERE r.RCoID = ANY (p_companies) AND r.RHPNum LIKE v_pattern
          AND fn_RiderInState(r.RIsOut, r.RIsStop, r.permition, p_state);
    END IF;
    RETURN coalesce(v_riders, '{}');
END $$;

-- The whole rows of those riders, in the same order.
CREATE FUNCTION fn_RiderListRows(p_companies integer[], p_state integer, p_kind integer, p_text text)
RETURNS SETOF vwRiderListRow
LANGUAGE sql STABLE AS $$
    SELECT v.* FROM vwRiderListRow v
    WHERE v.RiderID = ANY (fn_RiderListIds(p_companies, p_state, p_kind, p_text))
    ORDER BY v.RCoID, v.RNum, v.RiderID
$$;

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

-- The screen's listing: the ids of the riders that bp_RiderSearchTypeGroup2 (company 0) or bp_RiderSearchType2 would
-- list, in their order, without their rows, as one text ('7,17,27'; '' for none): one value crosses the driver faster
-- than ten thousand rows of one. The screen reads the rows of those it shows through bp_RiderListRows.
CREATE FUNCTION bp_RiderSearchIds(p_company integer, p_state integer, p_kind integer DEFAULT 0, p_text text DEFAULT '')
RETURNS TABLE (Riders text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
    v_companies integer[] := fn_RiderListCompanies(v_caller);
BEGIN
    IF p_company <> 0 THEN
        IF NOT p_company = ANY (v_companies) THEN
            PERFORM fn_RefuseCall(format('the caller''s company manages no riders of company %s', p_company));
        END IF;
        v_companies := ARRAY[p_company];
    END IF;
    RETURN QUERY SELECT array_to_string(fn_RiderListIds(v_companies, p_state, p_kind, p_text), ',');
END $$;

-- The list's rows of the riders named ('{7,12,30}'), whatever their state, of those whose company's riders the caller's
-- company manages; the others are left out. In no particular order.
CREATE FUNCTION bp_RiderListRows(p_riders text)
RETURNS SETOF vwRiderListRow
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
    v_companies integer[] := fn_RiderListCompanies(v_caller);
BEGIN
    RETURN QUERY
    SELECT v.* FROM vwRiderListRow v WHERE v.RiderID = ANY (p_riders::integer[]) AND v.RCoID = ANY (v_companies);
END $$;
