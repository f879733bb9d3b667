-- An export of the signed-in user, who needs the Excel right: the log names him, and the PC of his sign-in record,
-- whatever the desk sends. (A session without a sign-in record keeps the PC that the desk names.)
CREATE FUNCTION bp_SaveExcellLog(p_company integer, p_rows integer, p_user text, p_pc_name text, p_serial text,
                                 p_title text, p_extra integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayExportExcel');
    v_pc record;
    v_entry integer;
BEGIN
    SELECT * INTO v_pc FROM fn_CallerPc(v_caller);
    IF p_company IS DISTINCT FROM v_caller.CoID THEN
        PERFORM fn_RefuseCall(format('company %s is not the caller''s', p_company));
    END IF;
    INSERT INTO tbLogExcell (CoID, RowCount, UserID, PcName, HddSerial, Title, Extra)
    VALUES (v_caller.CoID, p_rows, v_caller.UserID, coalesce(v_pc.PcName, p_pc_name),
            coalesce(v_pc.HddSerial, p_serial), p_title, p_extra)
    RETURNING NID INTO v_entry;
    RETURN v_entry;
END $$;

-- One calendar day's exports of the companies of the caller's reach, the latest first. A centre sees those of all its
-- companies.
CREATE FUNCTION bp_SelectLogExcell(p_company integer, p_centre integer, p_day date)
RETURNS TABLE (ExportedAt text, Title text, RowCount integer, UserID text, PcName text, HddSerial text, CoID integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY
    SELECT to_char(e.WDate, 'YYYY-MM-DD HH24:MI:SS'), e.Title, e.RowCount, e.UserID, e.PcName, e.HddSerial, e.CoID
    FROM tbLogExcell e JOIN tbCompany c ON c.CoID = e.CoID
    JOIN vwCompanyReach r ON r.ViewerID = v_caller.CoID AND r.CoID = c.CoID
    WHERE (c.CoID = p_company OR (p_company = p_centre AND c.CenterID = p_centre))
      AND e.WDate >= p_day AND e.WDate < p_day + 1
    ORDER BY e.NID DESC;
END $$;
