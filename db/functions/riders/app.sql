-- What the riders' app shows beside the work: its banners and the shop of game items. Both are the installation's,
-- shared by every company, so only the administrator of a top company changes them.

-- The caller, when he is the administrator of a company at the top of its tree.
CREATE FUNCTION fn_RequireAppAdministrator() RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
BEGIN
    IF v_caller.OrgLevel <> 1 THEN
        PERFORM fn_RefuseCall('only a top company''s administrator changes the riders'' app');
    END IF;
    RETURN v_caller;
END $$;

-- Every banner of the riders' app: id, title, image file, link, region, 0 메인 or 1 출금, shown.
CREATE FUNCTION bp_SearchRiderBannerList()
RETURNS TABLE (ContentID integer, Title text, ImageFile text, Link text, Region text, Kind integer, Shown integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY
    SELECT c.ContentID, c.Title, c.ImageFile, c.Link, c.Region, c.Kind::integer, c.Shown::integer
    FROM tbAppContent c
    WHERE c.Place = 'rider banner'
    ORDER BY c.ContentID;
END $$;

-- Adds a banner (id 0) or changes one, in the signed-in user's name whatever the desk sends. Answers the banner's id,
-- 0 for a banner that does not exist.
CREATE FUNCTION bp_SetRiderAppBanner(p_banner integer, p_shown integer, p_title text, p_region text, p_link text,
                                     p_image text, p_user_no integer, p_kind integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAppAdministrator();
BEGIN
    RETURN fn_SetAppContent(v_caller, 'rider banner', p_banner, CASE WHEN p_kind = 0 THEN 0 ELSE 1 END, p_shown,
                            p_title, '', p_link, p_image, p_region, '', '');
END $$;

-- 1 when the banner was deleted, 0 when there was none.
CREATE FUNCTION bp_DelRiderAppBanner(p_banner integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAppAdministrator();
BEGIN
    RETURN fn_DelAppContent('rider banner', p_banner);
END $$;

-- The kinds of game items, with the number of each one's icon (0 for none).
CREATE FUNCTION bp_GetGameItem(p_company integer)
RETURNS TABLE (KindID integer, Picture integer, KindName text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    RETURN QUERY
    SELECT k.KindID, k.Picture, k.KindName FROM tbGameItemKind k ORDER BY k.KindID;
END $$;

-- The shop's items: id, kind, kind name, name, 0 attack or 1 defence, level, days, price, description.
CREATE FUNCTION bp_GetShopItem(p_company integer)
RETURNS TABLE (ItemID integer, KindID integer, KindName text, ItemName text, Purpose integer, Level integer,
               Days integer, Price integer, Description text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    RETURN QUERY
    SELECT s.ItemID, s.KindID, k.KindName, s.ItemName, s.Defensive::integer, s.Level, s.Days, s.Price,
           s.Description
    FROM tbShopItem s
    JOIN tbGameItemKind k ON k.KindID = s.KindID
    ORDER BY s.ItemName COLLATE "ko-x-icu", s.ItemID;
END $$;

-- Adds an item (id 0) or changes one. Answers the item's id, 0 for an item that does not exist. A negative price or
-- level, or a period of no days, is refused.
CREATE FUNCTION bp_SaveShopItem(p_item integer, p_kind integer, p_purpose integer, p_name text, p_level integer,
                                p_days integer, p_price integer, p_description text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAppAdministrator();
    v_id integer;
BEGIN
    PERFORM fn_RequireWidths(80, '장비명', p_name);
    PERFORM fn_RequireWidths(1000, '설명', p_description);
    IF p_level < 0 OR p_price < 0 OR p_days <= 0 THEN
        RAISE USING ERRCODE = 'check_violation', MESSAGE = '레벨과 금액은 0 이상, 사용기간은 1일 이상이어야 합니다.';
    END IF;
    IF p_item = 0 THEN
        INSERT INTO tbShopItem (KindID, ItemName, Defensive, Level, Days, Price, Description)
        VALUES (p_kind, p_name, CASE WHEN p_purpose = 0 THEN 0 ELSE 1 END, p_level, p_days, p_price, p_description)
        RETURNING ItemID INTO v_id;
        RETURN v_id;
    END IF;
    UPDATE tbShopItem SET KindID = p_kind, ItemName = p_name, Defensive = CASE WHEN p_purpose = 0 THEN 0 ELSE 1 END,
                          Level = p_level, Days = p_days, Price = p_price, Description = p_description
    WHERE ItemID = p_item
    RETURNING ItemID INTO v_id;
    RETURN coalesce(v_id, 0);
END $$;

-- 1 when the item was deleted, 0 when there was none, -1 while a rider owns it: his equipment would lose it.
CREATE FUNCTION bp_DelShopItem(p_item integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAppAdministrator();
BEGIN
    PERFORM FROM tbShopItem WHERE ItemID = p_item FOR UPDATE;
    IF EXISTS (SELECT FROM tbRiderInventory WHERE ItemID = p_item) THEN
        RETURN -1;
    END IF;
    DELETE FROM tbShopItem WHERE ItemID = p_item;
    RETURN CASE WHEN FOUND THEN 1 ELSE 0 END;
END $$;
