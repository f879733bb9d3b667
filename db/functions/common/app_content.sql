-- What both apps show, kept in one table by place: the customers' banners, pop-up notices and questions, and the
-- riders' banners. The procedures of each app say who may change them; these only write the rows.

-- A day as the desk sends it, yyyymmdd or yyyy-mm-dd; NULL for none.
CREATE FUNCTION fn_AppDay(p_day text) RETURNS date
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE WHEN trim(coalesce(p_day, '')) = '' THEN NULL ELSE trim(p_day)::date END
$$;

-- Adds (id 0) or changes an entry of one place, in the caller's name whatever the desk sends. Answers its id, 0 for
-- an entry of that place that does not exist. A place shows only some of the texts; the others come empty.
CREATE FUNCTION fn_SetAppContent(p_caller tpCaller, p_place text, p_id integer, p_kind integer, p_shown integer,
                                 p_title text, p_content text, p_link text, p_image text, p_region text,
                                 p_first text, p_last text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_id integer;
BEGIN
    PERFORM fn_RequireWidths(80, '제목', p_title, '지역명', p_region);
    PERFORM fn_RequireWidths(500, '링크', p_link, '이미지', p_image);
    PERFORM fn_RequireWidths(4000, '내용', p_content);
    IF p_id = 0 THEN
        INSERT INTO tbAppContent (Place, Kind, Shown, Title, Content, Link, ImageFile, Region, FirstDay, LastDay,
                                  UserNo)
        VALUES (p_place, p_kind, CASE WHEN p_shown = 0 THEN 0 ELSE 1 END, p_title, p_content, p_link, p_image,
                p_region, fn_AppDay(p_first), fn_AppDay(p_last), p_caller.UserNo)
        RETURNING ContentID INTO v_id;
        RETURN v_id;
    END IF;
    UPDATE tbAppContent SET Kind = p_kind, Shown = CASE WHEN p_shown = 0 THEN 0 ELSE 1 END, Title = p_title,
                            Content = p_content, Link = p_link, ImageFile = p_image, Region = p_region,
                            FirstDay = fn_AppDay(p_first), LastDay = fn_AppDay(p_last), UserNo = p_caller.UserNo,
                            ChangedAt = localtimestamp
    WHERE ContentID = p_id AND Place = p_place
    RETURNING ContentID INTO v_id;
    RETURN coalesce(v_id, 0);
END $$;

-- 1 when the entry was deleted, 0 when that place had none.
CREATE FUNCTION fn_DelAppContent(p_place text, p_id integer) RETURNS integer
LANGUAGE plpgsql AS $$
BEGIN
    DELETE FROM tbAppContent WHERE ContentID = p_id AND Place = p_place;
    RETURN CASE WHEN FOUND THEN 1 ELSE 0 END;
END $$;
