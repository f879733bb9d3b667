-- The working riders in a company's reach whose terminals have reported a position, for the map windows.
CREATE FUNCTION bp_SearchRiderPosition(p_company integer)
RETURNS TABLE (RiderID integer, RiderNumber integer, CompanyName text, RiderName text, Latitude integer,
               Longitude integer, Phone text, Terminal text, Balance bigint)
LANGUAGE sql STABLE AS $$
    SELECT * FROM bp_SearchRiderPosition(p_company, '')
$$;

-- The same, narrowed to the riders whose name begins with the text or whose number it is. The company lies within the
-- caller's reach, and so do its riders.
CREATE FUNCTION bp_SearchRiderPosition(p_company integer, p_search text)
RETURNS TABLE (RiderID integer, RiderNumber integer, CompanyName text, RiderName text, Latitude integer,
               Longitude integer, Phone text, Terminal text, Balance bigint)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReach(p_company);
    SELECT r.RiderID, r.RNum::integer, c.CoName, r.RName, r.Latitude, r.Longitude, r.RHPNum, r.RPdaNum, r.MISU
    FROM tbRider r
    JOIN tbCompany c ON c.CoID = r.RCoID
    WHERE r.RIsOut = 0 AND r.AtWork = 1 AND r.Latitude > 0 AND r.Longitude > 0
      AND r.RCoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = p_company)
      AND (p_search = '' OR starts_with(r.RName, p_search) OR r.RNum::text = p_search)
    ORDER BY r.RiderID
$$;
