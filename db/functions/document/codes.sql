-- The installation's code tables and a desk's tariffs, loaded once a user has signed in.

CREATE FUNCTION bp_InitBohumKind() RETURNS TABLE (KindName text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();

    SELECT KindName FROM tbBohumKind ORDER BY BohumKind
$$;

CREATE FUNCTION bp_InitBankCode() RETURNS TABLE (BankCode integer, BankName text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();

    SELECT BankCode, BankName FROM tbBank ORDER BY BankCode
$$;

CREATE FUNCTION bp_InitPeriodCode() RETURNS TABLE (PeriodCode integer, PeriodName text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();

    SELECT PeriodCode, PeriodName FROM tbPeriod ORDER BY PeriodCode
$$;

CREATE FUNCTION bp_GetLocate() RETURNS TABLE (LocateName text, LocateCode integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();

    SELECT LocateName, LocateCode FROM tbLocate ORDER BY LocateCode
$$;

CREATE FUNCTION bp_GetLoadPointData()
RETURNS TABLE (PointID integer, Category text, PointName text, Location text, Latitude integer, Longitude integer,
               RegionIndex integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();

    SELECT PointID, Category, PointName, Location, Latitude, Longitude, RegionIndex
    FROM tbPoint
    ORDER BY PointName COLLATE "ko-x-icu"
$$;

-- A registered place lies where its base point does, and shows that point's name as its location. The desks under
-- one top company share the places that their users registered.
CREATE FUNCTION bp_GetLoadPointUserData()
RETURNS TABLE (UserPointID integer, Category text, PointName text, Location text, Latitude integer, Longitude integer,
               RegionIndex integer, PointID integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();

    SELECT u.UserPointID, p.Category, u.PointName, p.PointName, p.Latitude, p.Longitude, p.RegionIndex, p.PointID
    FROM fn_Caller() me, tbUserPoint u
    JOIN tbPoint p USING (PointID)
    LEFT JOIN tbUser registrar ON registrar.UserNo = u.UserNo
    LEFT JOIN tbCompany c ON c.CoID = registrar.CoID
    WHERE c.TopID IS NULL OR c.TopID = me.TopID
    ORDER BY u.PointName COLLATE "ko-x-icu"
$$;

-- The tariffs of the company's own centre and of those in its reach. The second band's price comes before its step.
CREATE FUNCTION bp_InitDistanceCost(p_company integer)
RETURNS TABLE (CenterID integer, BaseDistance integer, BaseFare integer, FirstStep integer, FirstPrice integer,
               FirstBandEnd integer, SecondPrice integer, SecondStep integer, NightSurcharge integer,
               NightFrom integer, NightUntil integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);

    SELECT CenterID, BaseDistance, BaseFare, FirstStep, FirstPrice, FirstBandEnd, SecondPrice, SecondStep,
           NightSurcharge, NightFrom, NightUntil
    FROM tbDistanceCost
    WHERE CenterID IN (SELECT CenterID FROM tbCompany JOIN vwCompanyReach USING (CoID) WHERE ViewerID = p_company)
$$;
