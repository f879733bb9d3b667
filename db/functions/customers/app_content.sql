-- What the customers' app shows: its banners, pop-up notices and questions asked often. They are the
-- installation's, like the riders' app's banners: anyone signed in reads them, and only the administrator of a top
-- company changes them. Days come as text, yyyymmdd or yyyy-mm-dd, and go out as yyyy-mm-dd; times as text.

-- Every banner: id, first and last day, link, title, image file, shown, two kept texts, registered, changed and
-- 0 메인 or 1 출금.
CREATE FUNCTION bp_SearchCuAppBannerList()
RETURNS TABLE (ContentID integer, FirstDay text, LastDay text, Link text, Title text, ImageFile text, Shown integer,
               Kept1 text, Kept2 text, WDate text, ChangedAt text, Kind integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY
    SELECT c.ContentID, coalesce(to_char(c.FirstDay, 'YYYY-MM-DD'), ''), coalesce(to_char(c.LastDay, 'YYYY-MM-DD'), ''),
           c.Link, c.Title, c.ImageFile, c.Shown::integer, c.Region, ''::text,
           to_char(c.WDate, 'YYYY-MM-DD HH24:MI:SS'), to_char(c.ChangedAt, 'YYYY-MM-DD HH24:MI:SS'), c.Kind::integer
    FROM tbAppContent c
    WHERE c.Place = 'customer banner'
    ORDER BY c.ContentID;
END $$;

-- Every pop-up notice: id, first and last day, link, title, 0 텍스트 or 1 이미지, image file, content, shown, two
-- kept texts, registered and changed.
CREATE FUNCTION bp_SearchCuAppPopupList()
RETURNS TABLE (ContentID integer, FirstDay text, LastDay text, Link text, Title text, Kind integer, ImageFile text,
               Content text, Shown integer, Kept1 text, Kept2 text, WDate text, ChangedAt text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY
    SELECT c.ContentID, coalesce(to_char(c.FirstDay, 'YYYY-MM-DD'), ''), coalesce(to_char(c.LastDay, 'YYYY-MM-DD'), ''),
           c.Link, c.Title, c.Kind::integer, c.ImageFile, c.Content, c.Shown::integer, c.Region, ''::text,
           to_char(c.WDate, 'YYYY-MM-DD HH24:MI:SS'), to_char(c.ChangedAt, 'YYYY-MM-DD HH24:MI:SS')
    FROM tbAppContent c
    WHERE c.Place = 'customer pop-up'
    ORDER BY c.ContentID;
END $$;

-- The questions of one kind: the filter 0 takes every kind, 1 to 4 the kinds 0 일반, 1 호출, 2 결제 and 3 돌발사항.
CREATE FUNCTION bp_SearchCuAppFaqList(p_filter integer)
RETURNS TABLE (ContentID integer, Kind integer, Title text, Content text, WDate text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY
    SELECT c.ContentID, c.Kind::integer, c.Title, c.Content, to_char(c.WDate, 'YYYY-MM-DD HH24:MI:SS')
    FROM tbAppContent c
    WHERE c.Place = 'customer faq' AND (coalesce(p_filter, 0) = 0 OR c.Kind = p_filter - 1)
    ORDER BY c.ContentID;
END $$;

CREATE FUNCTION bp_SetCuAppBanner(p_banner integer, p_shown integer, p_title text, p_link text, p_image text,
                                  p_first text, p_last text, p_user_no integer, p_kind integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAppAdministrator();
BEGIN
    RETURN fn_SetAppContent(v_caller, 'customer banner', p_banner, CASE WHEN p_kind = 0 THEN 0 ELSE 1 END,
                            p_shown, p_title, '', p_link, p_image, '', p_first, p_last);
END $$;

CREATE FUNCTION bp_SetCuAppPopup(p_popup integer, p_kind integer, p_shown integer, p_title text, p_content text,
                                 p_link text, p_image text, p_first text, p_last text, p_user_no integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAppAdministrator();
BEGIN
    RETURN fn_SetAppContent(v_caller, 'customer pop-up', p_popup, CASE WHEN p_kind = 0 THEN 0 ELSE 1 END,
                            p_shown, p_title, p_content, p_link, p_image, '', p_first, p_last);
END $$;

CREATE FUNCTION bp_SetCuAppFaq(p_faq integer, p_kind integer, p_title text, p_content text, p_user_no integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAppAdministrator();
BEGIN
    IF p_kind NOT BETWEEN 0 AND 3 THEN
        RAISE EXCEPTION 'no question of kind %', p_kind USING ERRCODE = '22023';
    END IF;
    RETURN fn_SetAppContent(v_caller, 'customer faq', p_faq, p_kind, 1, p_title, p_content, '', '', '', '', '');
END $$;

CREATE FUNCTION bp_DelCuAppBanner(p_banner integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAppAdministrator();
BEGIN
    RETURN fn_DelAppContent('customer banner', p_banner);
END $$;

CREATE FUNCTION bp_DelCuAppPopup(p_popup integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAppAdministrator();
BEGIN
    RETURN fn_DelAppContent('customer pop-up', p_popup);
END $$;

CREATE FUNCTION bp_DelCuAppFaq(p_faq integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAppAdministrator();
BEGIN
    RETURN fn_DelAppContent('customer faq', p_faq);
END $$;
