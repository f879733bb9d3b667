-- A company keeps complaints about its customers (tbCuComplaint) and about its riders (tbRiderComplaint) alike: a
-- row names the company, the one it is about, who wrote it and the text. One body serves both kinds; the tables and
-- the column that names whom a complaint is about come from this list alone, never from a caller.
CREATE FUNCTION fn_ComplaintTables(p_about text, OUT complaints text, OUT subjects text, OUT subject text)
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    SELECT t.complaints, t.subjects, t.subject INTO complaints, subjects, subject
    FROM (VALUES ('customer', 'tbcucomplaint', 'tbcustomer', 'customerid'),
                 ('rider', 'tbridercomplaint', 'tbrider', 'riderid')) t (about, complaints, subjects, subject)
    WHERE t.about = p_about;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'no complaints about %', p_about USING ERRCODE = 'invalid_parameter_value';
    END IF;
END $$;

-- The complaints that the company recorded about one customer or rider, latest first.
CREATE FUNCTION fn_SelectComplaints(p_about text, p_company integer, p_subject integer)
RETURNS TABLE (ComplaintID integer, WDate timestamp, CoID integer, SubjectID integer, UserNo integer,
               UserName text, Content text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    t record := fn_ComplaintTables(p_about);
BEGIN
    RETURN QUERY EXECUTE format(
        'SELECT c.ComplaintID, c.WDate, c.CoID, c.%1$I, coalesce(c.UserNo, 0), coalesce(u.UserName, ''''), c.Content
         FROM %2$I c
         LEFT JOIN tbUser u ON u.UserNo = c.UserNo
         WHERE c.CoID = $1 AND c.%1$I = $2
         ORDER BY c.WDate DESC, c.ComplaintID DESC', t.subject, t.complaints)
        USING p_company, p_subject;
END $$;

-- Records a complaint (id 0), or changes one of the company's about the same customer or rider, in the caller's
-- name: its id, or 0 when there is none such or whom it is about is unknown.
CREATE FUNCTION fn_SaveComplaint(p_caller tpCaller, p_about text, p_complaint integer, p_company integer,
                                 p_subject integer, p_text text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    t record := fn_ComplaintTables(p_about);
    v_id integer;
BEGIN
    IF p_complaint = 0 THEN
        EXECUTE format('INSERT INTO %1$I (CoID, %2$I, UserNo, Content)
                        SELECT $1, s.%2$I, $2, $3 FROM %3$I s WHERE s.%2$I = $4
                        RETURNING ComplaintID', t.complaints, t.subject, t.subjects)
            INTO v_id USING p_company, p_caller.UserNo, p_text, p_subject;
    ELSE
        EXECUTE format('UPDATE %1$I SET Content = $1, UserNo = $2
                        WHERE ComplaintID = $3 AND CoID = $4 AND %2$I = $5
                        RETURNING ComplaintID', t.complaints, t.subject)
            INTO v_id USING p_text, p_caller.UserNo, p_complaint, p_company, p_subject;
    END IF;
    RETURN coalesce(v_id, 0);
END $$;

-- 1 when it was deleted, 0 when there was none. Only a complaint of a company within the caller's reach is his to
-- delete.
CREATE FUNCTION fn_DelComplaint(p_about text, p_complaint integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    t record := fn_ComplaintTables(p_about);
    v_caller tpCaller := fn_Caller();
    v_company integer;
    v_deleted integer;
BEGIN
    EXECUTE format('SELECT CoID FROM %I WHERE ComplaintID = $1', t.complaints) INTO v_company USING p_complaint;
    IF v_company IS NOT NULL THEN
        PERFORM fn_RequireReach(v_caller, v_company);
    END IF;
    EXECUTE format('DELETE FROM %I WHERE ComplaintID = $1', t.complaints) USING p_complaint;
    GET DIAGNOSTICS v_deleted = ROW_COUNT;
    RETURN CASE WHEN v_deleted > 0 THEN 1 ELSE 0 END;
END $$;
