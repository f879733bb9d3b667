-- The user's own font: face 0-3, weight 0 thin or 1 bold, size 10-15. 1 when it was stored, 0 for no such user or a
-- choice outside those.
CREATE FUNCTION bp_FontChange(p_user_no integer, p_face integer, p_bold integer, p_size integer) RETURNS integer
LANGUAGE sql AS $$
    WITH changed AS (
        UPDATE tbUser SET FontFace = p_face, FontBold = p_bold, FontSize = p_size
        WHERE UserNo = p_user_no AND p_face BETWEEN 0 AND 3 AND p_bold IN (0, 1) AND p_size BETWEEN 10 AND 15
        RETURNING 1
    )
    SELECT count(*)::integer FROM changed
$$;

-- The user's own font, as bp_FontChange stored it. No row for no such user.
CREATE FUNCTION bp_GetUserFont(p_user_no integer)
RETURNS TABLE (FontFace integer, FontBold integer, FontSize integer)
LANGUAGE sql STABLE AS $$
    SELECT FontFace, FontBold, FontSize FROM tbUser WHERE UserNo = p_user_no
$$;
