-- The rider management list: the riders of one company, or of every company whose riders the caller's company
-- manages, in the columns of vwRiderListRow, by company and number or by a column of the list. Every search needs 기사관리.

-- The companies whose riders the caller's company manages, as its company chooser lists them: those in its reach, and
-- as far as its rider scope goes its in-group's (2) or its centre's (3), all under its top company.
CREATE FUNCTION fn_RiderListCompanies(p_caller tpCaller) RETURNS integer[]
LANGUAGE sql STABLE AS $$
    SELECT coalesce(array_agg(c.CoID), '{}')
    FROM tbCompany c, tbCompany own
    WHERE own.CoID = p_caller.CoID AND c.TopID = p_caller.TopID
      AND (c.CoID IN (SELECT r.CoID FROM vwCompanyReach r WHERE r.ViewerID = p_caller.CoID)
           OR (own.RiderScope = 2 AND c.CoInGroup = p_caller.InGroupID)
           OR (own.RiderScope = 3 AND c.CenterID = p_caller.CenterID))
$$;

-- The ids of the list's riders, in one array. State 0 the working riders, 1 the locked ones (restricted, or shut out
-- of the server), 2 the resigned, 3 all. With a search text, kind 0 keeps the riders of the number that the text begins
-- with, blanks dropped (0 when it begins with no digit; a number beyond any rider's matches none), kind 1 those whose
-- name holds the text, kind 2 those whose mobile number holds it, as typed. The order is the list's: by the key of
-- its column p_sort (fn_RiderListSortKey), descending when p_descending is not 0, and then, as for a list sorted by
-- nothing, by company, number and id. The query is planned for the text at hand, so that a part of a name or number
-- is found through its trigram index (a plan made for any text would read every rider of the scope). Of the row view
-- it reads only the columns named, so what the list shows of a rider costs nothing until his row comes on screen.
CREATE FUNCTION fn_RiderListIds(p_companies integer[], p_state integer, p_kind integer, p_text text,
                                p_sort integer DEFAULT -1, p_descending integer DEFAULT 0)
RETURNS integer[]
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_pattern text := '%' || fn_LikeLiteral(coalesce(p_text, '')) || '%';
    v_digits text := ltrim(coalesce(substring(translate(coalesce(p_text, ''), E' \t', '') FROM '^[0-9]+'), ''), '0');
    v_number integer := CASE WHEN v_digits = '' THEN 0 WHEN length(v_digits) <= 9 THEN v_digits::integer END;
    v_key text := fn_RiderListSortKey(p_sort);
    v_order text := 'v.RCoID, v.RNum, v.RiderID';
    v_riders integer[];
BEGIN
    IF v_key IS NOT NULL THEN
        v_order := v_key || CASE WHEN coalesce(p_descending, 0) <> 0 THEN ' DESC, ' ELSE ', ' END || v_order;
    END IF;
    -- Only constant texts are spliced: the key is one of fn_RiderListSortKey's, the values travel as parameters.
    -- ARRAY() keeps the subquery's order, which the listing index can give without a sort (array_agg's ORDER BY
    -- always sorts).
    EXECUTE format('SELECT ARRAY(SELECT v.RiderID FROM vwRiderListRow v
                    WHERE v.RCoID = ANY ($1) AND fn_RiderInState(v.RIsOut, v.RIsStop, v.Permission, $2) AND %s
                    ORDER BY %s)',
                   CASE WHEN coalesce(p_text, '') = '' THEN 'true'
                        WHEN p_kind = 0 THEN 'v.RNum = $3'
                        WHEN p_kind = 1 THEN 'v.RName LIKE $4'
                        ELSE 'v.RHPNum LIKE $4' END,
                   v_order)
    INTO v_riders USING p_companies, p_state, v_number, v_pattern;
    RETURN coalesce(v_riders, '{}');
END $$;

-- What the list's column sorts by, as an expression over vwRiderListRow v; null for the row number and the tick, which
-- keep the list's own order. It follows the cell that the desk shows: a number column by value, any other by its text
-- as shown (labels, dates as 'YYYY-MM-DD') in Korean order ignoring case (korean_ci), as a sort of the rows on the
-- desk would.
-- The column numbers are the list's, left to right as first declared.
CREATE FUNCTION fn_RiderListSortKey(p_column integer) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN number THEN key ELSE format('coalesce(%s, %L) COLLATE korean_ci', key, '') END
    FROM (SELECT CASE p_column
                     WHEN 2 THEN 'v.RiderID'
                     WHEN 3 THEN '(SELECT c.CoName FROM tbCompany c WHERE c.CoID = v.RCoID)'
                     WHEN 4 THEN 'v.RName'
                     WHEN 5 THEN 'v.RNum'
                     WHEN 6 THEN 'v.RPdaNum'
                     WHEN 7 THEN 'v.RHPNum'
                     WHEN 8 THEN 'v.Balance'
                     WHEN 9 THEN 'v.RCoin'
                     WHEN 10 THEN 'v.RDonations'
                     WHEN 11 THEN $k$CASE WHEN v.Permission <> 0 THEN '예' ELSE '잠김' END$k$
                     WHEN 12 THEN $k$CASE WHEN v.DailyFeePaid <> 0 THEN '예' ELSE '잠김' END$k$
                     WHEN 13 THEN $k$CASE WHEN v.RIsStop <> 0 THEN '예' ELSE '' END$k$
                     WHEN 14 THEN 'v.RDong'
                     WHEN 15 THEN 'v.RLicenceKind'
                     WHEN 16 THEN 'v.RAddress'
                     WHEN 17 THEN 'v.RLocation'
                     WHEN 18 THEN 'v.BirthDate'
                     WHEN 19 THEN $k$to_char(v.RJoinDate, 'YYYY-MM-DD')$k$
                     WHEN 20 THEN $k$CASE WHEN v.RIsOut <> 0 THEN '예' ELSE '' END$k$
                     WHEN 21 THEN $k$CASE WHEN v.RIsOut <> 0 THEN to_char(v.ROutDate, 'YYYY-MM-DD') ELSE '' END$k$
                     WHEN 22 THEN $k$CASE WHEN v.CashScheme <> 0 THEN '예' ELSE '' END$k$
                     WHEN 23 THEN $k$CASE WHEN v.SmsDispatch <> 0 THEN '예' ELSE '' END$k$
                     WHEN 24 THEN 'v.RRicence'
                     WHEN 25 THEN 'v.RBohum'
                     WHEN 26 THEN 'v.RMemo'
                     WHEN 27 THEN 'v.VirtualAccount'
                     WHEN 28 THEN $k$CASE WHEN v.bBohum <> 0 THEN '예' ELSE '' END$k$
                     -- The desk's kinds are 미정 and then the kinds in their order.
                     WHEN 29 THEN $k$CASE WHEN v.BohumKind = 0 THEN '미정' WHEN v.BohumKind > 0 THEN
                                      (SELECT k.KindName FROM tbBohumKind k ORDER BY k.BohumKind
                                       OFFSET v.BohumKind - 1 LIMIT 1) END$k$
                     WHEN 30 THEN $k$to_char(v.BohumStart, 'YYYY-MM-DD')$k$
                     WHEN 31 THEN $k$to_char(v.BohumNext, 'YYYY-MM-DD')$k$
                     WHEN 32 THEN 'v.BohumPremium'
                     WHEN 33 THEN 'v.BohumMemo'
                     WHEN 34 THEN $k$CASE WHEN v.CallRider <> 0 THEN '예' ELSE '' END$k$
                     WHEN 35 THEN $k$(ARRAY['아니오', '예', '조회'])[v.CoverMode + 1]$k$
                     WHEN 36 THEN 'v.AttackLevel'
                     WHEN 37 THEN 'v.DefenceLevel'
                     WHEN 38 THEN $k$(ARRAY['코인', '주급제'])[v.PaidWeekly + 1]$k$
                     WHEN 39 THEN $k$(ARRAY['미정', '남성', '여성'])[v.RGender + 1]$k$
                     WHEN 40 THEN $k$CASE WHEN v.PaysProgramFee <> 0 THEN '예' ELSE '' END$k$
                     WHEN 41 THEN $k$CASE WHEN v.PaysManagementFee <> 0 THEN '예' ELSE '' END$k$
                     WHEN 42 THEN 'v.RCar'
                     WHEN 43 THEN 'v.SafetyInsurance'
                     WHEN 44 THEN 'v.Other1'
                     WHEN 45 THEN 'v.Other2'
                     WHEN 46 THEN 'v.Other3'
                     WHEN 47 THEN $k$CASE WHEN v.OwnCallsOnly <> 0 THEN '예' ELSE '' END$k$
                     WHEN 48 THEN $k$CASE WHEN v.BohumRegistered <> 0 THEN '예' ELSE '' END$k$
                     WHEN 49 THEN $k$CASE WHEN v.BohumConsent <> 0 THEN '예' ELSE '' END$k$
                     WHEN 50 THEN 'v.BohumInquiry'
                     WHEN 51 THEN 'v.RecommenderName'
                     WHEN 52 THEN 'v.RecommenderCode'
                     WHEN 53 THEN $k$CASE v.Approval WHEN 1 THEN '대기' WHEN 2 THEN '완료' WHEN 3 THEN '반려'
                                      ELSE '미인증' END$k$
                     WHEN 54 THEN 'v.DailyBohum'
                     WHEN 55 THEN 'v.DailyBohumStart'
                     WHEN 56 THEN 'v.DailyBohumMemo'
                     WHEN 57 THEN '(SELECT b.BankName FROM tbBank b WHERE b.BankCode = v.RBankCode)'
                     WHEN 58 THEN 'v.RAccount'
                     WHEN 59 THEN 'v.RAccountHolder'
                     WHEN 60 THEN $k$CASE WHEN v.DrivingCover <> 0 THEN '가입' ELSE '' END$k$
                     WHEN 61 THEN $k$CASE WHEN v.ConsignCover <> 0 THEN '가입' ELSE '' END$k$
                 END AS key,
                 p_column IN (2, 5, 8, 9, 10, 32, 36, 37, 43, 44, 45, 46) AS number) sort
    WHERE key IS NOT NULL
$$;

-- The whole rows of those riders, in the same order.
CREATE FUNCTION fn_RiderListRows(p_companies integer[], p_state integer, p_kind integer, p_text text)
RETURNS SETOF vwRiderListRow
LANGUAGE sql STABLE AS $$
    SELECT v.* FROM vwRiderListRow v
    WHERE v.RiderID = ANY (fn_RiderListIds(p_companies, p_state, p_kind, p_text))
    ORDER BY v.RCoID, v.RNum, v.RiderID
$$;

CREATE FUNCTION fn_RiderInState(p_out integer, p_stopped integer, p_permitted integer, p_state integer)
RETURNS boolean
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_state
               WHEN 0 THEN p_out = 0 AND p_stopped = 0 AND p_permitted = 1
               WHEN 1 THEN p_out = 0 AND (p_stopped = 1 OR p_permitted = 0)
               WHEN 2 THEN p_out = 1
               ELSE true
           END
$$;

-- Every company whose riders the caller's company manages. The group, in-group, centre, scope and company are the
-- session's, whatever the desk sends.
CREATE FUNCTION bp_RiderSearchTypeGroup2(p_group integer, p_in_group integer, p_centre integer, p_state integer,
                                         p_scope integer, p_company integer, p_kind integer DEFAULT 0,
                                         p_text text DEFAULT '')
RETURNS SETOF vwRiderListRow
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
BEGIN
    RETURN QUERY SELECT * FROM fn_RiderListRows(fn_RiderListCompanies(v_caller), p_state, p_kind, p_text);
END $$;

-- One company's riders, for a company whose riders the caller's company manages.
CREATE FUNCTION bp_RiderSearchType2(p_company integer, p_state integer, p_kind integer DEFAULT 0,
                                    p_text text DEFAULT '')
RETURNS SETOF vwRiderListRow
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
BEGIN
    IF NOT p_company = ANY (fn_RiderListCompanies(v_caller)) THEN
        PERFORM fn_RefuseCall(format('the caller''s company manages no riders of company %s', p_company));
    END IF;
    RETURN QUERY SELECT * FROM fn_RiderListRows(ARRAY[p_company], p_state, p_kind, p_text);
END $$;

-- One rider's row of the list, whatever his state, when the caller's company manages his company's riders; none
-- otherwise. The list reloads it when the change log names him.
CREATE FUNCTION bp_RiderListRow(p_rider integer)
RETURNS SETOF vwRiderListRow
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
BEGIN
    RETURN QUERY
    SELECT v.* FROM vwRiderListRow v
    WHERE v.RiderID = p_rider AND v.RCoID = ANY (fn_RiderListCompanies(v_caller));
END $$;

-- The screen's listing: the ids of the riders that bp_RiderSearchTypeGroup2 (company 0) or bp_RiderSearchType2 would
-- list, without their rows, as one text ('7,17,27'; '' for none): one value crosses the driver faster than ten
-- thousand rows of one. They come in their order, or sorted by the list's column p_sort (-1 for none), descending
-- when p_descending is not 0. The screen reads the rows of those it shows through bp_RiderListRows.
CREATE FUNCTION bp_RiderSearchIds(p_company integer, p_state integer, p_kind integer DEFAULT 0, p_text text DEFAULT '',
                                  p_sort integer DEFAULT -1, p_descending integer DEFAULT 0)
RETURNS TABLE (Riders text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
    v_companies integer[] := fn_RiderListCompanies(v_caller);
BEGIN
    IF p_company <> 0 THEN
        IF NOT p_company = ANY (v_companies) THEN
            PERFORM fn_RefuseCall(format('the caller''s company manages no riders of company %s', p_company));
        END IF;
        v_companies := ARRAY[p_company];
    END IF;
    RETURN QUERY
    SELECT array_to_string(fn_RiderListIds(v_companies, p_state, p_kind, p_text, p_sort, p_descending), ',');
END $$;

-- The list's rows of the riders named ('{7,12,30}'), whatever their state, of those whose company's riders the caller's
-- company manages; the others are left out. In no particular order.
CREATE FUNCTION bp_RiderListRows(p_riders text)
RETURNS SETOF vwRiderListRow
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageRiders');
    v_companies integer[] := fn_RiderListCompanies(v_caller);
BEGIN
    RETURN QUERY
    SELECT v.* FROM vwRiderListRow v WHERE v.RiderID = ANY (p_riders::integer[]) AND v.RCoID = ANY (v_companies);
END $$;
