-- What a centre sets for its member companies (the 센터설정 tab, the fee, CTI and organisation dialogs and the member
-- switches), and the one writer of a company's line key.
--
-- A centre's members are the companies whose centre it is, itself left out. Only the centre's own desk sets their
-- fees, reception right and switches; the fee and CTI dialogs of a company's reach are its administrator's.

-- The caller, when his company is the centre of that company.
CREATE FUNCTION fn_RequireCentreOf(p_caller tpCaller, p_company integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF p_caller.CoID <> p_caller.CenterID
       OR NOT EXISTS (SELECT FROM tbCompany WHERE CoID = p_company AND CenterID = p_caller.CoID AND CoID <> p_caller.CoID) THEN
        PERFORM fn_RefuseCall(format('company %s is no member of the caller''s centre', p_company));
    END IF;
    RETURN p_caller;
END $$;

-- The caller, when he is the administrator of a company whose reach holds that company.
CREATE FUNCTION fn_RequireAdministratorOf(p_caller tpCaller, p_company integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_RequireReach(p_caller, p_company);
    IF p_caller.UserClass <> 0 THEN
        PERFORM fn_RefuseCall('only the company''s administrator may do this');
    END IF;
    RETURN p_caller;
END $$;

-- Whether a company of the call group other than that one holds the line (a company not yet stored holds none).
-- Two desks giving one line at once: the second waits here until the first commits, and then sees its line, so the
-- caller writes the line in the same transaction. The lock is the call group's row, which the program's role can
-- neither read nor lock, so no connection of it can hold up the giving of a line.
CREATE FUNCTION fn_LineKeyTaken(p_group integer, p_line text, p_company integer) RETURNS boolean
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM FROM tbCallGroup WHERE GroupID = p_group FOR NO KEY UPDATE;
    RETURN EXISTS (SELECT FROM tbCompany WHERE CoGroup = p_group AND CtiNumber = p_line AND CoID <> p_company);
END $$;

-- Gives a company a line key, or with an empty one takes its line away. A line opens the reception of one company, so
-- one that another company of the call group holds is refused (0); 1 when stored. Blanks at either end are dropped, so
-- " 55" is line 55 and meets the same rule.
CREATE FUNCTION fn_SetLineKey(p_company integer, p_line text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_line text := btrim(coalesce(p_line, ''));
    v_group integer;
BEGIN
    PERFORM fn_RequireWidths(40, 'CTI', v_line);
    SELECT CoGroup INTO v_group FROM tbCompany WHERE CoID = p_company FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    IF v_line <> '' AND fn_LineKeyTaken(v_group, v_line, p_company) THEN
        RETURN 0;
    END IF;
    UPDATE tbCompany SET CtiNumber = v_line WHERE CoID = p_company AND CtiNumber <> v_line;
    RETURN 1;
END $$;

-- The members of the signed-in centre as a tree: level 0 for a company right below the centre, 1 below that and 2 for
-- everything deeper, each row after its parent.
CREATE FUNCTION bp_SearchCenterConfig(p_company integer)
RETURNS TABLE (CoID integer, CoName text, Representative text, CoTel text, CtiNumber text, CenterFee integer,
               CoverFee integer, BaseCallMoney integer, MayTakeOrders integer, TreeLevel integer, ParentID integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireOwnCompany(p_company);
BEGIN
    IF v_caller.CoID <> v_caller.CenterID THEN
        RETURN;
    END IF;
    RETURN QUERY
    WITH RECURSIVE member AS (
        SELECT c.CoID, 0 AS depth, ARRAY[c.CoName || c.CoID::text] AS path
        FROM tbCompany c WHERE c.ParentID = v_caller.CoID AND c.CenterID = v_caller.CoID
        UNION ALL
        SELECT c.CoID, m.depth + 1, m.path || (c.CoName || c.CoID::text)
        FROM tbCompany c JOIN member m ON c.ParentID = m.CoID
        WHERE c.CenterID = v_caller.CoID
    )
    SELECT c.CoID, c.CoName, c.Representative, c.CoTel, c.CtiNumber, c.CenterFee, c.CoverFee, c.BaseCallMoney,
           c.MayTakeOrders::integer, least(m.depth, 2), coalesce(c.ParentID, 0)
    FROM member m JOIN tbCompany c ON c.CoID = m.CoID
    ORDER BY m.path COLLATE "ko-x-icu";
END $$;

-- Sets a member's fees: the centre fee and the cover fee booked for each finished order, and the call money that the
-- member must keep. -1 leaves a value as it is, so that setting one of them never clears the others. Answers 1, or 0
-- for no such company.
CREATE FUNCTION bp_SetCompanyFee(p_company integer, p_centre_fee integer, p_cover_fee integer, p_base_call integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireCentreOf(fn_Caller(), p_company);
BEGIN
    IF least(p_centre_fee, p_cover_fee, p_base_call) < -1 THEN
        RAISE EXCEPTION '금액은 0 이상이어야 합니다.' USING ERRCODE = '22023';
    END IF;
    UPDATE tbCompany
    SET CenterFee = CASE WHEN p_centre_fee = -1 THEN CenterFee ELSE p_centre_fee END,
        CoverFee = CASE WHEN p_cover_fee = -1 THEN CoverFee ELSE p_cover_fee END,
        BaseCallMoney = CASE WHEN p_base_call = -1 THEN BaseCallMoney ELSE p_base_call END
    WHERE CoID = p_company;
    RETURN CASE WHEN FOUND THEN 1 ELSE 0 END;
END $$;

-- Gives a member the reception right (1) or takes it (0); its orders' saves check it.
CREATE FUNCTION bp_SetCompanyAccept(p_company integer, p_accept integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireCentreOf(fn_Caller(), p_company);
BEGIN
    IF p_accept NOT IN (0, 1) THEN
        RAISE EXCEPTION 'the reception right is 0 or 1, not %', p_accept USING ERRCODE = '22023';
    END IF;
    UPDATE tbCompany SET MayTakeOrders = p_accept WHERE CoID = p_company AND MayTakeOrders <> p_accept;
    RETURN 1;
END $$;

-- Gives a company a line key, for its centre or the administrator of its reach: 1, or 0 when another company of the
-- call group holds that line.
CREATE FUNCTION bp_SetCompanyCTI(p_company integer, p_line text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF NOT EXISTS (SELECT FROM tbCompany WHERE CoID = p_company AND CenterID = v_caller.CoID
                                          AND CoID <> v_caller.CoID AND v_caller.CoID = v_caller.CenterID) THEN
        PERFORM fn_RequireAdministratorOf(v_caller, p_company);
    END IF;
    RETURN fn_SetLineKey(p_company, p_line);
END $$;

-- The companies below the signed-in company with the fee of the mode (0 the centre fee, 1 the internal fee), their
-- settlement company (0 for none) and line key.
CREATE FUNCTION bp_GetCompanyConfig(p_company integer, p_mode integer)
RETURNS TABLE (CoID integer, Fee integer, SettlementCoID integer, CoName text, CtiNumber text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministratorOf(fn_RequireOwnCompany(p_company), p_company);
BEGIN
    RETURN QUERY
    SELECT c.CoID, CASE WHEN p_mode = 1 THEN c.InternalFee ELSE c.CenterFee END, coalesce(c.SettlementCoID, 0),
           c.CoName, c.CtiNumber
    FROM vwCompanyReach r JOIN tbCompany c ON c.CoID = r.CoID
    WHERE r.ViewerID = v_caller.CoID AND c.CoID <> v_caller.CoID
    ORDER BY c.OrgLevel, c.CoName COLLATE "ko-x-icu", c.CoID;
END $$;

-- The companies that may settle for those below the signed-in company: itself and its reach.
CREATE FUNCTION bp_GetPaymentComList(p_company integer, p_mode integer)
RETURNS TABLE (CoID integer, CoName text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministratorOf(fn_RequireOwnCompany(p_company), p_company);
BEGIN
    RETURN QUERY
    SELECT c.CoID, c.CoName
    FROM vwCompanyReach r JOIN tbCompany c ON c.CoID = r.CoID
    WHERE r.ViewerID = v_caller.CoID
    ORDER BY c.OrgLevel, c.CoName COLLATE "ko-x-icu", c.CoID;
END $$;

-- Writes the fee of the mode and the settlement company of a company below the signed-in one and, unless the text is
-- empty, its line key. Answers 1, or 0 when another company of the call group holds that line (nothing is written).
CREATE FUNCTION bp_SetCompanyConfig(p_company integer, p_fee integer, p_settlement integer, p_line text,
                                    p_mode integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministratorOf(fn_Caller(), p_company);
BEGIN
    IF p_company = v_caller.CoID THEN
        PERFORM fn_RefuseCall('a company sets no fee of its own');
    END IF;
    IF p_mode NOT IN (0, 1) THEN
        RAISE EXCEPTION 'no fee mode %: 0 is the centre''s, 1 the internal one', p_mode USING ERRCODE = '22023';
    END IF;
    IF p_fee < 0 THEN
        RAISE EXCEPTION '수수료는 0 이상이어야 합니다.' USING ERRCODE = '22023';
    END IF;
    IF p_settlement <> 0 THEN
        PERFORM fn_RequireReach(v_caller, p_settlement);
    END IF;
    IF btrim(coalesce(p_line, '')) <> '' AND fn_SetLineKey(p_company, p_line) = 0 THEN
        RETURN 0;
    END IF;
    UPDATE tbCompany
    SET CenterFee = CASE WHEN p_mode = 1 THEN CenterFee ELSE p_fee END,
        InternalFee = CASE WHEN p_mode = 1 THEN p_fee ELSE InternalFee END,
        SettlementCoID = nullif(p_settlement, 0)
    WHERE CoID = p_company;
    RETURN 1;
END $$;

-- The companies below the signed-in company with their line keys.
CREATE FUNCTION bp_GetCompanyCTI(p_company integer)
RETURNS TABLE (CoID integer, CoName text, CtiNumber text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministratorOf(fn_RequireOwnCompany(p_company), p_company);
BEGIN
    RETURN QUERY
    SELECT c.CoID, c.CoName, c.CtiNumber
    FROM vwCompanyReach r JOIN tbCompany c ON c.CoID = r.CoID
    WHERE r.ViewerID = v_caller.CoID AND c.CoID <> v_caller.CoID
    ORDER BY c.OrgLevel, c.CoName COLLATE "ko-x-icu", c.CoID;
END $$;

-- The centre's organisation chart: its members' contact, line and account numbers, for an administrator (class 0 or
-- 1) of the centre itself.
CREATE FUNCTION bp_OrgCenter(p_centre integer, p_company integer)
RETURNS TABLE (CoName text, Representative text, CoTel text, CoHp text, PriNumber text, CoAccount text,
               CancelTel text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireOwnCompany(p_company);
BEGIN
    IF p_centre <> v_caller.CoID OR v_caller.CenterID <> v_caller.CoID OR v_caller.UserClass > 1 THEN
        PERFORM fn_RefuseCall('only an administrator of the centre sees its chart');
    END IF;
    RETURN QUERY
    SELECT c.CoName, c.Representative, c.CoTel, c.CoHp, c.PriNumber, c.CoAccount, c.CancelTel
    FROM tbCompany c
    WHERE c.CenterID = v_caller.CoID AND c.CoID <> v_caller.CoID
    ORDER BY c.OrgLevel, c.CoName COLLATE "ko-x-icu", c.CoID;
END $$;

-- The switches of the centre's members that their desks read: the rider-position count, the rider money mode
-- (0 to 3), the rider scope (0 to 3), own-company reception, shared settlement, the hidden cancel menu, forced
-- dispatch and full phone numbers.
CREATE FUNCTION bp_CenterCompanySetting(p_centre integer)
RETURNS TABLE (CoID integer, CoName text, OrgLevel integer, ShowsRiderPositions integer, RiderMoneyMode integer,
               RiderScope integer, OwnCompanyOnly integer, SharedSettlement integer, HidesCancelMenu integer,
               MayForceDispatch integer, ShowsFullNumbers integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireOwnCompany(p_centre);
BEGIN
    IF v_caller.CenterID <> v_caller.CoID THEN
        RETURN;
    END IF;
    RETURN QUERY
    SELECT c.CoID, c.CoName, c.OrgLevel::integer, c.ShowsRiderPositions::integer, c.RiderMoneyMode::integer,
           c.RiderScope::integer, c.OwnCompanyOnly::integer, c.SharedSettlement::integer, c.HidesCancelMenu::integer,
           c.MayForceDispatch::integer, c.ShowsFullNumbers::integer
    FROM tbCompany c
    WHERE c.CenterID = v_caller.CoID AND c.CoID <> v_caller.CoID
    ORDER BY c.OrgLevel, c.CoName COLLATE "ko-x-icu", c.CoID;
END $$;

-- Writes those switches of one member, for the centre's administrator or deputy: they are the member's company
-- settings, which the centre's staff may see but not change. Its desk hears of it through the change log. Answers 1.
CREATE FUNCTION bp_CenterCompanySettingUpdate(
    p_company integer, p_rider_positions integer, p_rider_money_mode integer, p_rider_scope integer,
    p_own_company_only integer, p_shared_settlement integer, p_hides_cancel_menu integer, p_force_dispatch integer,
    p_full_numbers integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireCentreOf(fn_Caller(), p_company);
BEGIN
    IF v_caller.UserClass > 1 THEN
        PERFORM fn_RefuseCall('only the centre''s administrator or deputy sets its members'' switches');
    END IF;
    IF p_rider_money_mode NOT BETWEEN 0 AND 3 OR p_rider_scope NOT BETWEEN 0 AND 3
       OR NOT ARRAY[p_rider_positions, p_own_company_only, p_shared_settlement, p_hides_cancel_menu,
                    p_force_dispatch, p_full_numbers] <@ ARRAY[0, 1] THEN
        RAISE EXCEPTION 'a switch of company % is out of its range', p_company USING ERRCODE = '22023';
    END IF;
    UPDATE tbCompany
    SET ShowsRiderPositions = p_rider_positions, RiderMoneyMode = p_rider_money_mode, RiderScope = p_rider_scope,
        OwnCompanyOnly = p_own_company_only, SharedSettlement = p_shared_settlement,
        HidesCancelMenu = p_hides_cancel_menu, MayForceDispatch = p_force_dispatch, ShowsFullNumbers = p_full_numbers
    WHERE CoID = p_company;
    RETURN 1;
END $$;
