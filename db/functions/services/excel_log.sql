CREATE FUNCTION bp_SaveExcellLog(p_company integer, p_rows integer, p_user text, p_pc_name text, p_serial text,
                                 p_title text, p_extra integer) RETURNS integer
LANGUAGE sql AS $$
    INSERT INTO tbLogExcell (CoID, RowCount, UserID, PcName, HddSerial, Title, Extra)
    VALUES (p_company, p_rows, p_user, p_pc_name, p_serial, p_title, p_extra)
    RETURNING NID
$$;

-- One calendar day's exports, the latest first. A centre sees those of all its companies.
CREATE FUNCTION bp_SelectLogExcell(p_company integer, p_centre integer, p_day date)
RETURNS TABLE (ExportedAt text, Title text, RowCount integer, UserID text, PcName text, HddSerial text, CoID integer)
LANGUAGE sql STABLE AS $$
    SELECT to_char(e.WDate, 'YYYY-MM-DD HH24:MI:SS'), e.Title, e.RowCount, e.UserID, e.PcName, e.HddSerial, e.CoID
    FROM tbLogExcell e JOIN tbCompany c USING (CoID)
    WHERE (c.CoID = p_company OR (p_company = p_centre AND c.CenterID = p_centre))
      AND e.WDate >= p_day AND e.WDate < p_day + 1
    ORDER BY e.NID DESC
$$;
