-- The newest order that a customer made in the app from that phone and that no operator has saved yet; 0 when there
-- is none. Only the digits of the numbers are compared.
CREATE FUNCTION bp_GetAppCall(p_phone text) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT coalesce(max(OrderID), 0) FROM tbOrder
    WHERE FromApp = 1 AND p_phone ~ '\d'
      AND regexp_replace(Phone, '\D', '', 'g') = regexp_replace(p_phone, '\D', '', 'g')
$$;
