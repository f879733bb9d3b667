-- The signed-in user's own font: face 0-3, weight 0 thin or 1 bold, size 10-15. 1 when it was stored, 0 for anyone but
-- the signed-in user or a choice outside those.
CREATE FUNCTION bp_FontChange(p_user_no integer, p_face integer, p_bold integer, p_size integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_changed integer;
BEGIN
    UPDATE tbUser SET FontFace = p_face, FontBold = p_bold, FontSize = p_size
    WHERE UserNo = p_user_no AND UserNo = v_caller.UserNo
      AND p_face BETWEEN 0 AND 3 AND p_bold IN (0, 1) AND p_size BETWEEN 10 AND 15;
    GET DIAGNOSTICS v_changed = ROW_COUNT;
    RETURN v_changed;
END $$;

-- The signed-in user's own font, as bp_FontChange stored it. No row for another user.
CREATE FUNCTION bp_GetUserFont(p_user_no integer)
RETURNS TABLE (FontFace integer, FontBold integer, FontSize integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY
    SELECT u.FontFace::integer, u.FontBold::integer, u.FontSize::integer FROM tbUser u
    WHERE u.UserNo = p_user_no AND u.UserNo = v_caller.UserNo;
END $$;

-- The row colours of the order states 0 to 7 for the signed-in company: palette indexes. 1 when stored.
CREATE FUNCTION bp_SetStateColours(p_company integer, p_colour0 integer, p_colour1 integer, p_colour2 integer,
                                   p_colour3 integer, p_colour4 integer, p_colour5 integer, p_colour6 integer,
                                   p_colour7 integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireOwnCompany(p_company);
BEGIN
    UPDATE tbCompany
    SET Color0 = p_colour0, Color1 = p_colour1, Color2 = p_colour2, Color3 = p_colour3, Color4 = p_colour4,
        Color5 = p_colour5, Color6 = p_colour6, Color7 = p_colour7
    WHERE CoID = v_caller.CoID;
    RETURN 1;
END $$;
