CREATE FUNCTION bp_GetConfig() RETURNS TABLE (UseSafeNumber integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT UseSafeNumber::integer FROM tbConfig
$$;

-- The call money of a company of the caller's reach; no row for another.
CREATE FUNCTION bp_GetCallMoney(p_company integer) RETURNS TABLE (CallMoney bigint)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT CallMoney FROM tbCompany WHERE CoID = p_company AND fn_InReach(p_company)
$$;

-- The SMS credit of a company of the caller's reach, which the caller compares with the p_count messages it means to
-- send; no row for another.
CREATE FUNCTION bp_SmsMoney(p_company integer, p_count integer) RETURNS TABLE (Remaining bigint)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT smsMoney FROM tbCompany WHERE CoID = p_company AND fn_InReach(p_company)
$$;

-- 0 when no working rider of that company of the caller's reach has that number.
CREATE FUNCTION bp_GetRiderID(p_company integer, p_number integer) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT coalesce((SELECT RiderID FROM tbRider
                     WHERE RCoID = p_company AND RNum = p_number AND RIsOut = 0 AND fn_InReach(p_company)), 0)
$$;

-- The phone of a rider under the caller's top company, whose riders' numbers every desk knows (bp_TelRider2).
CREATE FUNCTION bp_GetRiderHp(p_rider integer) RETURNS TABLE (Phone text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT r.RHPNum FROM tbRider r JOIN tbCompany c ON c.CoID = r.RCoID
    WHERE r.RiderID = p_rider AND c.TopID = (SELECT (fn_Caller()).TopID)
$$;

-- A search of the signed-in company, under its own name.
CREATE FUNCTION br_SetSearchLog(p_company integer, p_company_name text, p_description text) RETURNS integer
LANGUAGE sql AS $$
    SELECT fn_RequireOwnCompany(p_company);
    INSERT INTO tbLogSearch (CoID, CoName, Description)
    SELECT CoID, CoName, p_description FROM tbCompany WHERE CoID = p_company
    RETURNING NID
$$;

-- The commissions of the companies of the caller's centre, by company and fare, which the reception offers.
CREATE FUNCTION bp_GetCostTable(p_centre integer) RETURNS TABLE (Cost integer, Receipts integer, CoID integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF p_centre IS DISTINCT FROM v_caller.CenterID THEN
        PERFORM fn_RefuseCall(format('centre %s is not the caller''s', p_centre));
    END IF;
    RETURN QUERY
    SELECT t.Cost, t.Receipts, t.CoID FROM tbCost t JOIN tbCompany c USING (CoID)
    WHERE c.CenterID = p_centre
    ORDER BY t.CoID, t.Cost;
END $$;
