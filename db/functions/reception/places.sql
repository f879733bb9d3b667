-- Registered places: other names that operators give to base points.

-- Registers a name for a base point and answers the new place as the document loads it. The place is the signed-in
-- user's, whoever the desk names, and needs his 거점등록 right.
CREATE FUNCTION bp_AddPointUserData(p_point integer, p_name text, p_user_no integer)
RETURNS TABLE (UserPointID integer, Category text, PointName text, Location text, Latitude integer, Longitude integer,
               RegionIndex integer, PointID integer)
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayRegisterPoints');
    v_id integer;
BEGIN
    IF length(trim(p_name)) < 3 THEN
        RAISE EXCEPTION 'a registered place needs a name of 3 characters';
    END IF;
    INSERT INTO tbUserPoint (PointID, PointName, UserNo)
    VALUES (p_point, trim(p_name), v_caller.UserNo)
    RETURNING tbUserPoint.UserPointID INTO v_id;
    RETURN QUERY
        SELECT u.UserPointID, p.Category, u.PointName, p.PointName, p.Latitude, p.Longitude, p.RegionIndex, p.PointID
        FROM tbUserPoint u JOIN tbPoint p USING (PointID)
        WHERE u.UserPointID = v_id;
END $$;

-- 1 when the place was deleted, 0 when there is none, -1 when the signed-in user may not: only who registered it may,
-- or an administrator of a company whose reach holds that user's. The desk's user number is not asked.
CREATE FUNCTION bp_DeletePointUserData(p_place integer, p_user_no integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayRegisterPoints');
    v_owner integer;
    v_owner_company integer;
BEGIN
    SELECT coalesce(p.UserNo, 0), u.CoID INTO v_owner, v_owner_company
    FROM tbUserPoint p LEFT JOIN tbUser u ON u.UserNo = p.UserNo
    WHERE p.UserPointID = p_place FOR UPDATE OF p;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    IF v_owner <> v_caller.UserNo
       AND NOT (v_caller.UserClass = 0 AND v_owner_company IS NOT NULL AND fn_InReach(v_owner_company)) THEN
        RETURN -1;
    END IF;
    DELETE FROM tbUserPoint WHERE UserPointID = p_place;
    RETURN 1;
END $$;
