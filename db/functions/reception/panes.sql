-- The frame's phone-book and fare-by-place panes.

-- Tab 0: the call group's shared numbers; 1: the company's work numbers; 2: the company's riders who have not left,
-- named by their number and name, with the start of their memo. The call group is the caller's and the company lies
-- within his reach.
CREATE FUNCTION bp_GetPhoneBook(p_tab integer, p_group integer, p_company integer)
RETURNS TABLE (EntryID integer, Name text, Phone text, Memo text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
    PERFORM fn_RequireReach(p_company), fn_RequireCallGroup(p_group);
    IF p_tab = 0 THEN
        RETURN QUERY SELECT a.AID, a.Name::text, a.TelNum, a.Remark FROM tbAddr a
                     WHERE a.GroupID = p_group AND a.AType = 0 ORDER BY a.Name, a.AID;
    ELSIF p_tab = 1 THEN
        RETURN QUERY SELECT a.AID, a.Name::text, a.TelNum, a.Remark FROM tbAddr a
                     WHERE a.CoID = p_company AND a.AType = 1 ORDER BY a.Name, a.AID;
    ELSE
        RETURN QUERY SELECT r.RiderID, lpad(r.RNum::text, 4) || ' (' || r.RName || ')', r.RHPNum, left(r.RMemo, 50)
                     FROM tbRider r WHERE r.RCoID = p_company AND r.RIsOut = 0 ORDER BY r.RNum;
    END IF;
END $$;

-- Stores a number of the phone book (a new one for id 0) of the caller's call group and a company within his reach,
-- in his name; answers the entry's id, or 0 for an entry that is no more. An entry is changed by who may list it: a
-- shared one of his call group, or one of a company within his reach.
CREATE FUNCTION bp_SavePhoneBook(p_id integer, p_name text, p_phone text, p_memo text, p_kind integer,
                                 p_company integer, p_group integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_entry tbAddr%ROWTYPE;
    v_id integer;
BEGIN
    PERFORM fn_RequireCallGroup(p_group);
    IF p_id = 0 THEN
        INSERT INTO tbAddr (Name, TelNum, Remark, AType, CoID, GroupID, UserID)
        VALUES (p_name, p_phone, p_memo, p_kind, p_company, p_group, v_caller.UserID)
        RETURNING AID INTO v_id;
        RETURN v_id;
    END IF;
    SELECT * INTO v_entry FROM tbAddr WHERE AID = p_id FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    IF NOT (v_entry.AType = 0 AND v_entry.GroupID = p_group) THEN
        PERFORM fn_RequireReach(v_entry.CoID);
    END IF;
    UPDATE tbAddr SET Name = p_name, TelNum = p_phone, Remark = p_memo, AType = p_kind, UserID = v_caller.UserID
    WHERE AID = p_id;
    RETURN p_id;
END $$;

-- The fares of the in-group's companies whose departure lies in the consonant tab's range, by destination. The bounds
-- compare in Korean order, which puts digits before Hangul and Latin letters after it; 까 lies between ㄱ and ㄴ. Tab
-- 14 is ㅎ onwards, 15 what is no Hangul, any other every fare.
CREATE FUNCTION bp_GetPlaceFares(p_in_group integer, p_tab integer)
RETURNS TABLE (CostID integer, CoID integer, Departure text, Destination text, Cost integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireFareInGroup(p_in_group);
    SELECT l.CID, l.CoID, l.SMemo::text, l.Locate::text, l.Cost
    FROM tbCostLocate l JOIN tbCompany c USING (CoID)
    CROSS JOIN (SELECT 'ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ'::text AS letters) k
    WHERE c.CoInGroup = p_in_group
      AND CASE WHEN p_tab BETWEEN 1 AND 13
                   THEN l.SMemo >= substr(k.letters, p_tab, 1) AND l.SMemo < substr(k.letters, p_tab + 1, 1)
               WHEN p_tab = 14 THEN l.SMemo >= 'ㅎ' AND l.SMemo <= 'A'
               WHEN p_tab = 15 THEN l.SMemo < 'ㄱ' OR l.SMemo >= 'A'
               ELSE true END
    ORDER BY l.Locate, l.SMemo, l.CID
$$;
