-- What a desk loads of its organisation. A company named must lie in the caller's reach; an in-group or centre must be
-- the caller's own or in its reach; a call group or top company must be the caller's own.

CREATE FUNCTION bp_InitCompany1(p_company integer)
RETURNS TABLE (CoID integer, ShowsRiderPositions integer, Unused3 integer, CenterID integer, DefaultPoints integer,
               SendsRiderSms integer, SendsCustomerSms integer, UsesCarInfo integer, CoGroup integer, OrgLevel integer,
               OrderOption integer, ReserveMinutes integer, DefaultFare integer, DefaultFee integer, DefaultState integer,
               DefaultShare integer, DefaultCallOption integer, CoTel text, Color0 integer, Color1 integer,
               Color2 integer, Color3 integer, Color4 integer, Color5 integer, Color6 integer,
               Color7 integer, CoInGroup integer, SmsCredit bigint, LocalAreaCode text, RiderMoneyMode integer,
               RiderScope integer, OwnCompanyOnly integer, SharedSettlement integer, HidesCancelMenu integer,
               DistrictID integer, CallMoney bigint, RiderCallGroup integer, HomeRegionCode integer,
               MayTakeOrders integer, RoomID integer, MayForceDispatch integer, Unused42 text,
               MaySendGroupNotices integer, ShowsHomeFirst integer, SmsUnitPrice numeric, ShowsFullNumbers integer,
               TopID integer, RootRecommenderTel text, AlwaysLoggedCoID integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);

    SELECT CoID, ShowsRiderPositions, 0, CenterID, DefaultPoints,
           SendsRiderSms, SendsCustomerSms, UsesCarInfo, CoGroup, OrgLevel,
           OrderOption, ReserveMinutes, DefaultFare, DefaultFee, DefaultState,
           DefaultShare, DefaultCallOption, CoTel, Color0, Color1,
           Color2, Color3, Color4, Color5, Color6,
           Color7, CoInGroup, smsMoney, LocalAreaCode, RiderMoneyMode,
           RiderScope, OwnCompanyOnly, SharedSettlement, HidesCancelMenu,
           DistrictID, CallMoney, CoGroup, HomeRegionCode,
           MayTakeOrders, RoomID, MayForceDispatch, '',
           (OrgLevel = 1)::integer, ShowsHomeFirst, coalesce(c.SmsUnitPrice, config.SmsUnitPrice), ShowsFullNumbers,
           TopID, RootRecommenderTel, CoID
    FROM tbCompany c, tbConfig config
    WHERE CoID = p_company
$$;

CREATE FUNCTION bp_ObjCompany1(p_top integer)
RETURNS TABLE (CoID integer, CoInGroup integer, CoName text, ParentID integer, CenterID integer, RoomID integer,
               Unused7 integer, Unused8 integer, OverseerID integer, OrgLevel integer, CoTel text,
               HasCustomerApp integer, CardFeePercent integer, Introduction text, DialPrefix text, LineKey text,
               MainNumber text, TopID integer, AppTopicKey text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireTop(p_top);

    SELECT CoID, CoInGroup, CoName, coalesce(ParentID, 0), CenterID, RoomID, 0, 0, TopID, OrgLevel, CoTel,
           HasCustomerApp, CardFeePercent, Introduction, DialPrefix, CtiNumber, fn_Digits(MainNumber), TopID,
           AppTopicKey
    FROM tbCompany
    WHERE TopID = p_top
    ORDER BY CoID
$$;

-- Every company that a desk may take orders for, with what a new order of theirs starts with.
CREATE FUNCTION bp_JoinAllCompany(p_in_group integer, p_centre integer)
RETURNS TABLE (CoID integer, CoInGroup integer, Unused3 integer, Unused4 integer, Unused5 text, Unused6 integer,
               Unused7 integer, DefaultFare integer, DefaultFee integer, DefaultState integer, DefaultShare integer,
               DefaultCallOption integer, CoName text, StartPrefix text, Unused15 integer, HomeRegionCode integer,
               Unused17 integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireUnit(p_in_group), fn_RequireUnit(p_centre);

    SELECT CoID, CoInGroup, 0, 0, '', 0, 0, DefaultFare, DefaultFee, DefaultState, DefaultShare,
           DefaultCallOption, CoName, StartPrefix, 0, HomeRegionCode, 0
    FROM tbCompany
    WHERE CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = p_in_group)
    ORDER BY CoID
$$;

-- The companies whose riders a company manages: those in its reach, and as far as its rider scope goes.
CREATE FUNCTION bp_SearchRiderCompany(p_group integer, p_centre integer, p_in_group integer, p_district integer,
                                      p_company integer, p_top integer)
RETURNS TABLE (CoID integer, CoInGroup integer, CoName text, ParentID integer, CenterID integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company), fn_RequireTop(p_top), fn_RequireUnit(p_in_group), fn_RequireUnit(p_centre);

    SELECT c.CoID, c.CoInGroup, c.CoName, coalesce(c.ParentID, 0), c.CenterID
    FROM tbCompany c, tbCompany own
    WHERE own.CoID = p_company AND c.TopID = p_top
      AND (c.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = p_company)
           OR (own.RiderScope = 2 AND c.CoInGroup = p_in_group)
           OR (own.RiderScope = 3 AND c.CenterID = p_centre))
    ORDER BY c.CoID
$$;

-- Every head of an in-group in the call group, which includes the centres.
CREATE FUNCTION bp_InitInGrName(p_group integer, p_in_group integer) RETURNS TABLE (InGroupID integer, CoName text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireCallGroup(p_group), fn_RequireUnit(p_in_group);

    SELECT CoID, CoName FROM tbCompany WHERE CoID = CoInGroup AND (CoGroup = p_group OR CoID = p_in_group) ORDER BY CoID
$$;

CREATE FUNCTION bp_InitGrCoName(p_group integer) RETURNS TABLE (CoID integer, CoName text, CoTel text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireCallGroup(p_group);

    SELECT CoID, CoName, CoTel FROM tbCompany WHERE CoGroup = p_group ORDER BY CoID
$$;

CREATE FUNCTION bp_InitInCoName(p_in_group integer) RETURNS TABLE (CoID integer, CoName text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireUnit(p_in_group);

    SELECT CoID, CoName FROM tbCompany WHERE CoInGroup = p_in_group ORDER BY CoID
$$;

CREATE FUNCTION bp_InitCenterCoName(p_centre integer) RETURNS TABLE (CoID integer, CoName text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireUnit(p_centre);

    SELECT CoID, CoName FROM tbCompany WHERE CenterID = p_centre ORDER BY CoID
$$;

CREATE FUNCTION bp_InitTelGroup(p_company integer) RETURNS TABLE (CoID integer, KeyphoneSettings text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);

    SELECT CoID, KeyphoneSettings FROM tbCompany JOIN vwCompanyReach USING (CoID) WHERE ViewerID = p_company ORDER BY CoID
$$;

-- The companies in a company's reach that lie outside its own in-group.
CREATE FUNCTION bp_InitOvgCompany(p_company integer) RETURNS TABLE (CoID integer, CoName text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);

    SELECT CoID, CoName
    FROM tbCompany JOIN vwCompanyReach USING (CoID)
    WHERE ViewerID = p_company AND CoInGroup <> (SELECT CoInGroup FROM tbCompany WHERE CoID = p_company)
    ORDER BY CoID
$$;

CREATE FUNCTION bp_ChildObj(p_centre integer)
RETURNS TABLE (ChID integer, CoID integer, ChName text, TelGroup text, InUse integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireUnit(p_centre);

    SELECT ChID, CoID, ChName, TelGroup, bUse
    FROM tbChild JOIN vwCompanyReach USING (CoID)
    WHERE ViewerID = p_centre
    ORDER BY ChID
$$;

-- The account into which the company pays for its call money and SMS.
CREATE FUNCTION bp_GetAccount(p_company integer) RETURNS TABLE (Account text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);

    SELECT Account FROM tbVirtualAccount WHERE CoID = p_company
$$;
