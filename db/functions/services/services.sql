CREATE FUNCTION bp_GetConfig() RETURNS TABLE (UseSafeNumber integer)
LANGUAGE sql STABLE AS $$
    SELECT UseSafeNumber FROM tbConfig
$$;

CREATE FUNCTION bp_GetCallMoney(p_company integer) RETURNS TABLE (CallMoney bigint)
LANGUAGE sql STABLE AS $$
    SELECT CallMoney FROM tbCompany WHERE CoID = p_company
$$;

-- The company's SMS credit, which the caller compares with the p_count messages it means to send.
CREATE FUNCTION bp_SmsMoney(p_company integer, p_count integer) RETURNS TABLE (Remaining bigint)
LANGUAGE sql STABLE AS $$
    SELECT smsMoney FROM tbCompany WHERE CoID = p_company
$$;

-- 0 when no working rider of the company has that number.
CREATE FUNCTION bp_GetRiderID(p_company integer, p_number integer) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT RiderID FROM tbRider WHERE RCoID = p_company AND RNum = p_number AND RIsOut = 0), 0)
$$;

CREATE FUNCTION bp_GetRiderHp(p_rider integer) RETURNS TABLE (Phone text)
LANGUAGE sql STABLE AS $$
    SELECT RHPNum FROM tbRider WHERE RiderID = p_rider
$$;

CREATE FUNCTION br_SetSearchLog(p_company integer, p_company_name text, p_description text) RETURNS integer
LANGUAGE sql AS $$
    INSERT INTO tbLogSearch (CoID, CoName, Description) VALUES (p_company, p_company_name, p_description) RETURNING NID
$$;
