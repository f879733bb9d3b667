-- The rider log of one business day (07:00 to 07:00): the company's rows, and at a centre those of every company of
-- the centre, as far as the caller reaches. A row that names no rider shows an empty name.
CREATE FUNCTION bp_SelectLogRider(p_company integer, p_centre integer, p_day date)
RETURNS TABLE (WrittenAt text, CoID integer, RNum integer, RName text, WorkType integer, Memo text, UserID text,
               PcName text, HddSerial text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_from timestamp := p_day + interval '7 hours';
BEGIN
    RETURN QUERY
    SELECT to_char(l.WDate, 'YYYY-MM-DD HH24:MI:SS'), l.CoID, coalesce(r.RNum::integer, 0), coalesce(r.RName, ''),
           l.WorkType::integer, l.Memo, l.UserID, l.PcName, l.HddSerial
    FROM tbLogRider l
    JOIN tbCompany c ON c.CoID = l.CoID
    JOIN vwCompanyReach reach ON reach.ViewerID = v_caller.CoID AND reach.CoID = c.CoID
    LEFT JOIN tbRider r ON r.RiderID = l.RiderID
    WHERE (c.CoID = p_company OR (p_company = p_centre AND c.CenterID = p_centre))
      AND l.WDate >= v_from AND l.WDate < v_from + interval '1 day'
    ORDER BY l.NID DESC;
END $$;
