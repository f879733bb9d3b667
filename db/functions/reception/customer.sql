-- The customer side of a reception: lookups, the record, registered numbers and the pay balance. A lookup finds only
-- the customers of a company that the desk takes calls for, and a customer named otherwise is refused; a change also
-- needs the right to take or edit calls.

-- The customers of a company that a lookup finds, best first (`Rank`). A number matches a customer's own phone or
-- one of his registered numbers, digits only. A partial key lists at most 30 (the latest callers for the last four
-- digits): more would not help an operator with a caller waiting, who types more of the number or the name instead.
-- Only ids come out, from the indexes where they can, so that the rows are read once, by those who show them. A
-- company that the desk does not take calls for has none to find.
CREATE FUNCTION fn_FindCustomers(p_company integer, p_key text, p_mode integer)
RETURNS TABLE (CustomerID integer, Rank bigint)
LANGUAGE plpgsql STABLE ROWS 10 AS $$
DECLARE
    v_digits text := fn_Digits(p_key);
    v_stem text := trim(regexp_replace(p_key, '%$', ''));
BEGIN
    IF NOT fn_InReceptionReach(p_company) THEN
        RETURN;
    END IF;
    IF p_mode = 0 THEN
        IF v_digits = '' THEN
            RETURN;
        END IF;
        RETURN QUERY
            SELECT c.CustomerID, row_number() OVER (ORDER BY c.CLastUse DESC, c.CustomerID DESC)
            FROM (SELECT m.CustomerID FROM tbCustomer m WHERE m.CHpDigits = v_digits AND m.CoID = p_company
                  UNION
                  SELECT t.CustomerID FROM tbCuTel t WHERE t.Tel = v_digits AND t.CoID = p_company) found
            JOIN tbCustomer c ON c.CustomerID = found.CustomerID AND c.CoID = p_company;
    ELSIF p_mode = 2 THEN
        IF v_digits = '' THEN
            RETURN;
        END IF;
        -- In number order, so that each side's index stops at 30 however short the prefix.
        RETURN QUERY
            SELECT x.CustomerID, row_number() OVER (ORDER BY min(x.Number), x.CustomerID)
            FROM ((SELECT c.CustomerID, c.CHpDigits AS Number FROM tbCustomer c
                   WHERE c.CHpDigits LIKE v_digits || '%' AND c.CoID = p_company
                   ORDER BY c.CHpDigits, c.CustomerID LIMIT 30)
                  UNION ALL
                  (SELECT t.CustomerID, t.Tel FROM tbCuTel t
                   WHERE t.Tel LIKE v_digits || '%' AND t.CoID = p_company
                   ORDER BY t.Tel, t.CustomerID LIMIT 30)) x
            GROUP BY x.CustomerID
            ORDER BY 2 LIMIT 30;
    ELSIF p_mode = 3 THEN
        IF v_stem = '' THEN
            RETURN;
        END IF;
        RETURN QUERY
            SELECT c.CustomerID, row_number() OVER (ORDER BY c.CName, c.CustomerID)
            FROM tbCustomer c
            WHERE c.CoID = p_company AND c.CName LIKE fn_LikeLiteral(v_stem) || '%'
            ORDER BY 2 LIMIT 30;
    ELSIF p_mode = 4 THEN
        IF length(v_digits) <> 4 THEN
            RETURN;
        END IF;
        -- Each side stops at the 30 latest callers, which its index gives in that order.
        RETURN QUERY
            SELECT x.CustomerID, row_number() OVER (ORDER BY max(x.LastUse) DESC, x.CustomerID DESC)
            FROM ((SELECT c.CustomerID, c.CLastUse AS LastUse FROM tbCustomer c
                   WHERE c.CHp4 = v_digits AND c.CoID = p_company
                   ORDER BY c.CLastUse DESC, c.CustomerID DESC LIMIT 30)
                  UNION ALL
                  (SELECT c.CustomerID, c.CLastUse FROM tbCuTel t
                   JOIN tbCustomer c ON c.CustomerID = t.CustomerID AND c.CoID = p_company
                   WHERE right(t.Tel, 4) = v_digits AND t.CoID = p_company
                   ORDER BY c.CLastUse DESC, c.CustomerID DESC LIMIT 30)) x
            GROUP BY x.CustomerID
            ORDER BY 2 LIMIT 30;
    ELSE
        RAISE EXCEPTION 'no customer search of mode %', p_mode;
    END IF;
END $$;

CREATE FUNCTION bp_get_customer_info2_by_id(p_company integer, p_key text, p_mode integer)
RETURNS TABLE (CustomerID integer, CName text, CHp text, CDong text, CPost text, UsualPlace text, CType integer,
               CUseCnt integer, CPay integer, CCash bigint, CNSms integer, CFirstUse timestamp, CLastUse timestamp,
               LastSms timestamp, Sketch text, CCarName text, CCancelCnt integer, CoID integer, RegionCode integer,
               Unused20 integer, CTel text, CallOption integer, CAdd text, CPriMemo text, GroupName text,
               Latitude integer, Longitude integer)
LANGUAGE sql STABLE AS $$
    SELECT c.CustomerID, c.CName, c.CHp, c.CDong, c.CPost, c.CAdd1, c.CType, c.CUseCnt, c.CPay, c.CCash, c.CNSms,
           c.CFirstUse, c.CLastUse, coalesce(c.LastSms, c.CFirstUse), c.CMemo, c.CCarName, c.CCancelCnt, c.CoID,
           c.RegionCode, 0, c.CTel, c.CallOption, c.CAdd, c.CPriMemo, c.GroupName, c.Latitude, c.Longitude
    FROM fn_FindCustomers(p_company, p_key, p_mode) f JOIN tbCustomer c USING (CustomerID)
    ORDER BY f.Rank
$$;

-- The caller's number, whole, against the customers' phones and registered numbers.
CREATE FUNCTION bp_get_customer_info(p_company integer, p_number text)
RETURNS TABLE (CustomerID integer, CName text, CHp text, CDong text, CPost text, UsualPlace text, CType integer,
               CUseCnt integer, CPay integer, CCash bigint, CNSms integer, CFirstUse timestamp, CLastUse timestamp,
               Sketch text, CCarName text, CCancelCnt integer, Unused17 integer, RegionCode integer, Unused19 integer,
               CallOption integer, CAdd text, CPriMemo text, GroupName text, Latitude integer, Longitude integer,
               LastSms timestamp, BusinessDate timestamp, CoID integer)
LANGUAGE sql STABLE AS $$
    SELECT c.CustomerID, c.CName, c.CHp, c.CDong, c.CPost, c.CAdd1, c.CType, c.CUseCnt, c.CPay, c.CCash, c.CNSms,
           c.CFirstUse, c.CLastUse, c.CMemo, c.CCarName, c.CCancelCnt, 0, c.RegionCode, 0, c.CallOption, c.CAdd,
           c.CPriMemo, c.GroupName, c.Latitude, c.Longitude, coalesce(c.LastSms, c.CFirstUse),
           coalesce(c.BusinessDate, c.CFirstUse), c.CoID
    FROM fn_FindCustomers(p_company, p_number, 0) f JOIN tbCustomer c USING (CustomerID)
    ORDER BY f.Rank
$$;

CREATE FUNCTION bp_get_customer_info1_by_id(p_customer integer)
RETURNS TABLE (CustomerID integer, CName text, CHp text, CDong text, CPost text, UsualPlace text, CType integer,
               CUseCnt integer, CPay integer, CCash bigint, CNSms integer, CFirstUse timestamp, CLastUse timestamp,
               Sketch text, CCarName text, CCancelCnt integer, CoID integer, Unused18 integer, Unused19 integer,
               CallOption integer, CAdd text, CPriMemo text, GroupName text, Latitude integer, Longitude integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReceptionCustomer(p_customer);
    SELECT c.CustomerID, c.CName, c.CHp, c.CDong, c.CPost, c.CAdd1, c.CType, c.CUseCnt, c.CPay, c.CCash, c.CNSms,
           c.CFirstUse, c.CLastUse, c.CMemo, c.CCarName, c.CCancelCnt, c.CoID, 0, 0, c.CallOption, c.CAdd,
           c.CPriMemo, c.GroupName, c.Latitude, c.Longitude
    FROM tbCustomer c
    WHERE c.CustomerID = p_customer
$$;

-- Stores the form's customer and answers his id. The counts and the pay balance are the database's own: the form
-- only shows what they were when it was loaded, so an update leaves them alone. A position of 0 is one the form
-- never knew, so it keeps the stored one.
CREATE FUNCTION bp_CustomerSave2(p_company integer, p_customer integer, p_name text, p_phone text, p_dong text,
                                 p_post text, p_usual_place text, p_kind integer, p_use_count integer,
                                 p_points_per_use integer, p_balance integer, p_sms_refused integer, p_sketch text,
                                 p_car_name text, p_region integer, p_call_option integer, p_address text,
                                 p_memo text, p_group_name text, p_latitude integer, p_longitude integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_id integer;
BEGIN
    PERFORM fn_RequireReception(fn_RequireReceptionCompany(p_company));
    PERFORM fn_RequireWidths(40, '고객명', p_name, '전화번호', p_phone, '차량정보', p_car_name);
    PERFORM fn_RequireWidths(80, '동명', p_dong, '우편번호', p_post, '그룹', p_group_name);
    PERFORM fn_RequireWidths(150, '출발지', p_usual_place, '주소', p_address);
    PERFORM fn_RequireWidths(1000, '약도', p_sketch, '메모', p_memo);
    IF p_kind NOT BETWEEN 0 AND 2 THEN
        RAISE EXCEPTION 'no customer kind %', p_kind;
    END IF;
    IF p_customer > 0 THEN
        UPDATE tbCustomer
        SET CName = p_name, CHp = p_phone, CDong = p_dong, CPost = p_post, CAdd1 = p_usual_place, CType = p_kind,
            CPay = p_points_per_use, CNSms = sign(p_sms_refused), CMemo = p_sketch, CCarName = p_car_name,
            RegionCode = p_region, CallOption = p_call_option, CAdd = p_address, CPriMemo = p_memo,
            GroupName = p_group_name,
            Latitude = CASE WHEN p_latitude <> 0 AND p_longitude <> 0 THEN p_latitude ELSE Latitude END,
            Longitude = CASE WHEN p_latitude <> 0 AND p_longitude <> 0 THEN p_longitude ELSE Longitude END
        WHERE CustomerID = p_customer AND CoID = p_company
        RETURNING CustomerID INTO v_id;
        IF v_id IS NULL THEN
            RAISE EXCEPTION 'customer % of company % is not stored', p_customer, p_company;
        END IF;
        RETURN v_id;
    END IF;
    INSERT INTO tbCustomer (CoID, CName, CHp, CDong, CPost, CAdd1, CType, CUseCnt, CPay, CNSms, CMemo, CCarName,
                            RegionCode, CallOption, CAdd, CPriMemo, GroupName, Latitude, Longitude)
    VALUES (p_company, p_name, p_phone, p_dong, p_post, p_usual_place, p_kind, greatest(p_use_count, 0),
            p_points_per_use, sign(p_sms_refused), p_sketch, p_car_name, p_region, p_call_option, p_address, p_memo,
            p_group_name, p_latitude, p_longitude)
    RETURNING CustomerID INTO v_id;
    RETURN v_id;
END $$;

-- The customer an order's save stores: the reception fills his empty usual place and directions from the order first,
-- and then he is stored as "고객정보저장" stores him.
CREATE FUNCTION bp_CustomerSave1(p_company integer, p_customer integer, p_name text, p_phone text, p_dong text,
                                 p_post text, p_usual_place text, p_kind integer, p_use_count integer,
                                 p_points_per_use integer, p_balance integer, p_sms_refused integer, p_sketch text,
                                 p_car_name text, p_region integer, p_call_option integer, p_address text,
                                 p_memo text, p_group_name text, p_latitude integer, p_longitude integer)
RETURNS integer
LANGUAGE sql AS $$
    SELECT bp_CustomerSave2(p_company, p_customer, p_name, p_phone, p_dong, p_post, p_usual_place, p_kind,
                            p_use_count, p_points_per_use, p_balance, p_sms_refused, p_sketch, p_car_name, p_region,
                            p_call_option, p_address, p_memo, p_group_name, p_latitude, p_longitude)
$$;

CREATE FUNCTION bp_GetCuTel(p_company integer, p_customer integer)
RETURNS TABLE (TelID integer, Tel text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT TelID, Tel FROM tbCuTel
    WHERE CoID = p_company AND CustomerID = p_customer AND fn_InReceptionReach(p_company)
    ORDER BY Tel
$$;

-- The new number's id; -2 when the company has it registered already.
CREATE FUNCTION bp_CustomerAddCuTel(p_company integer, p_customer integer, p_number text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_number text := fn_Digits(p_number);
    v_id integer;
BEGIN
    PERFORM fn_RequireReception(fn_RequireReceptionCompany(p_company));
    IF v_number = '' THEN
        RAISE EXCEPTION 'a phone number needs digits';
    END IF;
    IF NOT EXISTS (SELECT FROM tbCustomer WHERE CustomerID = p_customer AND CoID = p_company) THEN
        RAISE EXCEPTION 'customer % of company % is not stored', p_customer, p_company;
    END IF;
    INSERT INTO tbCuTel (CoID, CustomerID, Tel) VALUES (p_company, p_customer, v_number)
    ON CONFLICT (Tel, CoID) DO NOTHING
    RETURNING TelID INTO v_id;
    RETURN coalesce(v_id, -2);
END $$;

-- 1 when the number was removed.
CREATE FUNCTION bp_CustomerDelCuTel(p_company integer, p_customer integer, p_tel integer) RETURNS integer
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_RequireReception(fn_RequireReceptionCompany(p_company));
    DELETE FROM tbCuTel WHERE TelID = p_tel AND CoID = p_company AND CustomerID = p_customer;
    RETURN CASE WHEN FOUND THEN 1 ELSE 0 END;
END $$;

CREATE FUNCTION bp_GetCash(p_customer integer) RETURNS bigint
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReceptionCustomer(p_customer);
    SELECT coalesce((SELECT CCash FROM tbCustomer WHERE CustomerID = p_customer), 0)
$$;

-- Postal codes of the districts that begin with the text. The office fills the table from the postal service's list.
-- They are no company's, but only a signed-in desk asks.
CREATE FUNCTION tp_PostCode(p_dong text)
RETURNS TABLE (PostCode text, Address text, LotNumber text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT PostCode, Address, LotNumber
    FROM tbPostCode
    WHERE trim(p_dong) <> '' AND Dong LIKE fn_LikeLiteral(trim(p_dong)) || '%'
    ORDER BY Dong, PostCode, Address, LotNumber
    LIMIT 300
$$;

-- Refuses a number's calls for the company. The new refusal's id; -100 when the number is refused already. It is
-- recorded under the signed-in user, whoever the desk names.
CREATE FUNCTION bp_CallEjectReg2(p_company integer, p_phone text, p_user text, p_name text, p_customer integer,
                                 p_memo text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReception(fn_RequireReceptionCompany(p_company));
    v_phone text := fn_Digits(p_phone);
    v_id integer;
BEGIN
    IF v_phone = '' THEN
        RAISE EXCEPTION 'a refused number needs digits';
    END IF;
    INSERT INTO tbCallEject (CoID, Phone, CustomerID, CName, Memo, UserID)
    VALUES (p_company, v_phone, (SELECT CustomerID FROM tbCustomer WHERE CustomerID = p_customer AND CoID = p_company),
            p_name, p_memo, v_caller.UserID)
    ON CONFLICT (CoID, Phone) WHERE LiftedAt IS NULL DO NOTHING
    RETURNING EjectID INTO v_id;
    RETURN coalesce(v_id, -100);
END $$;
