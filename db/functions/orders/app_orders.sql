-- The newest order that a customer made in the app from that phone, for a company in the caller's reach, and that no
-- operator has saved yet; 0 when there is none. Only the digits of the numbers are compared.
CREATE FUNCTION bp_GetAppCall(p_phone text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();

    SELECT coalesce(max(o.OrderID), 0) FROM fn_Caller() me, tbOrder o
    WHERE o.FromApp = 1 AND p_phone ~ '\d'
      AND regexp_replace(o.Phone, '\D', '', 'g') = regexp_replace(p_phone, '\D', '', 'g')
      AND o.CoID IN (SELECT CoID FROM vwCompanyReach WHERE ViewerID = me.CoID)
$$;
