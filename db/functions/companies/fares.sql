-- The fixed fares from one place to another. One table serves the fare window and the reception's fare pane.

-- The initial consonant of a place, as the fare window's buttons number them: 0 ㄱ .. 13 ㅎ, a double consonant with
-- its single one; NULL for a place that does not begin with a Hangul syllable.
CREATE FUNCTION fn_InitialConsonant(p_place text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT (ARRAY[0, 0, 1, 2, 2, 3, 4, 5, 5, 6, 6, 7, 8, 8, 9, 10, 11, 12, 13])[(code - 44032) / 588 + 1]
    FROM (SELECT ascii(left(p_place, 1)) AS code) c
    WHERE code BETWEEN 44032 AND 55203
$$;

-- The in-group whose fares a desk shares: its own, or one within its reach.
CREATE FUNCTION fn_RequireFareInGroup(p_in_group integer) RETURNS tpCaller
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN p_in_group IS NOT DISTINCT FROM (fn_Caller()).InGroupID THEN fn_Caller()
                ELSE fn_RequireReach(p_in_group) END
$$;

-- The fares of the in-group within the call group; consonant 14 is all of them.
CREATE FUNCTION bp_SearchCostList(p_group integer, p_in_group integer, p_consonant integer)
RETURNS TABLE (CostID integer, Departure text, Destination text, Cost integer, Handler text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireFareInGroup(p_in_group);
    SELECT f.CID, f.SMemo, f.Locate, f.Cost, coalesce(nullif(u.UserName, ''), u.UserID, '')
    FROM tbCostLocate f
    JOIN tbCompany c ON c.CoID = f.CoID
    LEFT JOIN tbUser u ON u.UserNo = f.UserNo
    WHERE f.GroupID = p_group AND c.CoInGroup = p_in_group
      AND (p_consonant = 14 OR fn_InitialConsonant(f.SMemo) = p_consonant)
    ORDER BY f.SMemo, f.Locate
$$;

-- Adds a fare (id 0) or changes one of the company's: the fare's id, 0 when there is nothing to change, -1 when the
-- company already has a fare for that pair of places. The company lies within the caller's reach and the call group
-- is his; the fare is in his name, whoever the desk names.
CREATE FUNCTION bp_SaveCostList(p_id integer, p_company integer, p_group integer, p_cost integer, p_user integer,
                                p_from text, p_to text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireCallGroup(fn_RequireReach(p_company), p_group);
    saved integer;
BEGIN
    IF p_from = '' OR p_cost <= 0 THEN
        RETURN 0;
    END IF;
    IF p_id = 0 THEN
        INSERT INTO tbCostLocate (CoID, GroupID, SMemo, Locate, Cost, UserNo)
        VALUES (p_company, p_group, p_from, p_to, p_cost, v_caller.UserNo)
        ON CONFLICT (CoID, SMemo, Locate) DO NOTHING
        RETURNING CID INTO saved;
        RETURN coalesce(saved, -1);
    END IF;
    IF EXISTS (SELECT FROM tbCostLocate WHERE CoID = p_company AND SMemo = p_from AND Locate = p_to AND CID <> p_id)
    THEN
        RETURN -1;
    END IF;
    UPDATE tbCostLocate SET SMemo = p_from, Locate = p_to, Cost = p_cost, UserNo = v_caller.UserNo
    WHERE CID = p_id AND CoID = p_company
    RETURNING CID INTO saved;
    RETURN coalesce(saved, 0);
EXCEPTION WHEN unique_violation THEN
    RETURN -1;
END $$;

-- Needs 요금표 삭제, and a fare of a company within the caller's reach.
CREATE FUNCTION bp_DelCostLocate(p_id integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    changed integer;
BEGIN
    PERFORM fn_RequireRight('MayDeleteFares');
    PERFORM fn_RequireReach(CoID) FROM tbCostLocate WHERE CID = p_id;
    DELETE FROM tbCostLocate WHERE CID = p_id;
    GET DIAGNOSTICS changed = ROW_COUNT;
    RETURN changed;
END $$;
