-- Registered places: other names that operators give to base points.

-- Registers a name for a base point and answers the new place as the document loads it.
CREATE FUNCTION bp_AddPointUserData(p_point integer, p_name text, p_user_no integer)
RETURNS TABLE (UserPointID integer, Category text, PointName text, Location text, Latitude integer, Longitude integer,
               RegionIndex integer, PointID integer)
LANGUAGE plpgsql AS $$
DECLARE
    v_id integer;
BEGIN
    IF length(trim(p_name)) < 3 THEN
        RAISE EXCEPTION 'a registered place needs a name of 3 characters';
    END IF;
    INSERT INTO tbUserPoint (PointID, PointName, UserNo)
    VALUES (p_point, trim(p_name), (SELECT UserNo FROM tbUser WHERE UserNo = p_user_no))
    RETURNING tbUserPoint.UserPointID INTO v_id;
    RETURN QUERY
        SELECT u.UserPointID, p.Category, u.PointName, p.PointName, p.Latitude, p.Longitude, p.RegionIndex, p.PointID
        FROM tbUserPoint u JOIN tbPoint p USING (PointID)
        WHERE u.UserPointID = v_id;
END $$;

-- 1 when the place was deleted, 0 when there is none, -1 when the user may not: only who registered it, or a
-- company's administrator, may.
CREATE FUNCTION bp_DeletePointUserData(p_place integer, p_user_no integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_owner integer;
BEGIN
    SELECT coalesce(UserNo, 0) INTO v_owner FROM tbUserPoint WHERE UserPointID = p_place FOR UPDATE;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    IF v_owner <> p_user_no AND NOT EXISTS (SELECT FROM tbUser WHERE UserNo = p_user_no AND UserClass = 0) THEN
        RETURN -1;
    END IF;
    DELETE FROM tbUserPoint WHERE UserPointID = p_place;
    RETURN 1;
END $$;
