-- The customer record of the customer screen: loading and storing one customer, his further numbers, and who
-- recommended whom. Each serves a caller who manages customers, for a customer of a company within his reach.

-- One customer as the record shows him, or no row for an id that is not stored.
CREATE FUNCTION bp_GetCustomerInfo(p_customer integer)
RETURNS TABLE (CName text, CHp text, CDong text, CAdd text, CType integer, CUseCnt integer, CCancelCnt integer,
               CPay integer, CCash bigint, CNSms integer, CoID integer, CFirstUse timestamp, CLastUse timestamp,
               CPriMemo text, CCarName text, Tongjang text, Unused17 integer, RecommenderID integer,
               RecommenderCode text, Recommender text, VolumeA integer, VolumeB integer, VolumeC integer,
               UniqueNumber text, Grade integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageCustomers');
BEGIN
    PERFORM fn_RequireCustomer(v_caller, p_customer);
    RETURN QUERY
        SELECT c.CName, c.CHp, c.CDong, c.CAdd, c.CType::integer, c.CUseCnt, c.CCancelCnt, c.CPay, c.CCash,
               c.CNSms::integer, c.CoID, c.CFirstUse, c.CLastUse, c.CPriMemo, c.CCarName, c.Tongjang, 0,
               coalesce(c.BusinessID, 0), coalesce(b.CHp, ''), coalesce(b.CName, ''), c.VolumeA::integer,
               c.VolumeB::integer, c.VolumeC::integer, c.UniqueNumber, c.Grade::integer
        FROM tbCustomer c
        LEFT JOIN tbCustomer b ON b.CustomerID = c.BusinessID
        WHERE c.CustomerID = p_customer;
END $$;

-- Stores the record's customer: a new one (id 0) in the company, or the stored one. Answers his id, or 0 when
-- another customer holds the unique number already. The pay balance is the ledger's (only tbCash moves it), so the
-- points argument never reaches it; the counts are the orders' once he is stored, so only a new customer takes them.
-- The account is only shown here. The unique number is nine digits, or all zeros for none.
CREATE FUNCTION bp_Customer_Reg(p_company integer, p_customer integer, p_name text, p_phone text, p_dong text,
                                p_address text, p_kind integer, p_use_count integer, p_cancel_count integer,
                                p_points_per_use integer, p_points integer, p_first_use text, p_last_use text,
                                p_sms_refused integer, p_memo text, p_car_name text, p_account text, p_vip integer,
                                p_volume_a integer, p_volume_b integer, p_volume_c integer, p_unique_number text,
                                p_grade integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_id integer;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    PERFORM fn_RequireWidths(40, '고객명', p_name, '대표전화', p_phone, '차량명', p_car_name);
    PERFORM fn_RequireWidths(80, '동명', p_dong);
    PERFORM fn_RequireWidths(150, '주소', p_address);
    PERFORM fn_RequireWidths(1000, '메모', p_memo);
    IF p_kind NOT BETWEEN 0 AND 2 OR p_grade NOT BETWEEN 0 AND 5 OR p_vip NOT BETWEEN 0 AND 2
       OR p_volume_a NOT BETWEEN 0 AND 15 OR p_volume_b NOT BETWEEN 0 AND 15 OR p_volume_c NOT BETWEEN 0 AND 15 THEN
        RAISE EXCEPTION 'a customer''s kind, grade or volume level out of range' USING ERRCODE = 'invalid_parameter_value';
    END IF;
    IF p_unique_number !~ '^\d{9}$' THEN
        RAISE EXCEPTION 'a unique number is nine digits, not "%"', p_unique_number
            USING ERRCODE = 'invalid_parameter_value';
    END IF;
    IF p_unique_number <> '000000000' AND EXISTS (
        SELECT FROM tbCustomer WHERE UniqueNumber = p_unique_number AND CustomerID <> p_customer) THEN
        RETURN 0;
    END IF;
    IF p_customer > 0 THEN
        PERFORM FROM tbCustomer WHERE CustomerID = p_customer AND CoID = p_company FOR NO KEY UPDATE;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'customer % of company % is not stored', p_customer, p_company;
        END IF;
        UPDATE tbCustomer
        SET CName = p_name, CHp = p_phone, CDong = p_dong, CAdd = p_address, CType = p_kind, CPay = p_points_per_use,
            CFirstUse = p_first_use::timestamp, CLastUse = p_last_use::timestamp, CNSms = sign(p_sms_refused),
            CPriMemo = p_memo, CCarName = p_car_name, Vip = p_vip, VolumeA = p_volume_a, VolumeB = p_volume_b,
            VolumeC = p_volume_c, UniqueNumber = p_unique_number, Grade = p_grade
        WHERE CustomerID = p_customer
        RETURNING CustomerID INTO v_id;
        RETURN v_id;
    END IF;
    INSERT INTO tbCustomer (CoID, CName, CHp, CDong, CAdd, CType, CUseCnt, CCancelCnt, CPay, CFirstUse, CLastUse,
                            CNSms, CPriMemo, CCarName, Vip, VolumeA, VolumeB, VolumeC, UniqueNumber, Grade)
    VALUES (p_company, p_name, p_phone, p_dong, p_address, p_kind, greatest(p_use_count, 0),
            greatest(p_cancel_count, 0), p_points_per_use, p_first_use::timestamp, p_last_use::timestamp,
            sign(p_sms_refused), p_memo, p_car_name, p_vip, p_volume_a, p_volume_b, p_volume_c, p_unique_number,
            p_grade)
    RETURNING CustomerID INTO v_id;
    RETURN v_id;
END $$;

-- Changes one of the customer's registered numbers: 1 when changed, 0 for an entry that is not his (nothing is
-- changed then, whatever the number), -2 when the company has the new number registered already. It serves the
-- customer record, for a caller who manages customers of a company within his reach.
CREATE FUNCTION bp_CustomerEditCuTel(p_company integer, p_customer integer, p_number text, p_tel integer)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_number text := fn_Digits(p_number);
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    IF v_number = '' THEN
        RAISE EXCEPTION 'a phone number needs digits' USING ERRCODE = 'invalid_parameter_value';
    END IF;
    -- The entry first: another customer's entry says nothing of whether the number is taken.
    PERFORM FROM tbCuTel WHERE TelID = p_tel AND CoID = p_company AND CustomerID = p_customer FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    IF EXISTS (SELECT FROM tbCuTel WHERE Tel = v_number AND CoID = p_company AND TelID <> p_tel) THEN
        RETURN -2;
    END IF;
    UPDATE tbCuTel SET Tel = v_number WHERE TelID = p_tel;
    RETURN 1;
END $$;

-- The customers whom this one recommended, oldest link first.
CREATE FUNCTION bp_GetCuRecomenderList(p_customer integer)
RETURNS TABLE (CustomerID integer, CoID integer, Grade integer, CUseCnt integer, CName text, CHp text,
               Recommender text, RecommenderCode text, RecommendedOn text, LastUse text, Vip integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageCustomers');
BEGIN
    PERFORM fn_RequireCustomer(v_caller, p_customer);
    RETURN QUERY
        SELECT c.CustomerID, c.CoID, c.Grade::integer, c.CUseCnt, c.CName, c.CHp, r.CName, r.CHp,
               coalesce(to_char(c.BusinessDate, 'YYYY-MM-DD HH24:MI:SS'), ''),
               to_char(c.CLastUse, 'YYYY-MM-DD HH24:MI:SS'), c.Vip::integer
        FROM tbCustomer c
        JOIN tbCustomer r ON r.CustomerID = c.BusinessID
        WHERE c.BusinessID = p_customer
        ORDER BY c.BusinessDate, c.CustomerID;
END $$;

-- Who may be named as the customer's recommender: the other customers of his company whose name (kind 0) or phone
-- digits (kind 1) begin with the text, at most 100. An empty text finds nobody. The customer's phone is what the
-- record showed; the customer himself is left out by his id.
CREATE FUNCTION bp_FindCRecommender(p_phone text, p_kind integer, p_text text, p_customer integer)
RETURNS TABLE (CustomerID integer, CName text, Nickname text, CHp text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageCustomers');
    v_company integer := fn_RequireCustomer(v_caller, p_customer);
    v_text text := trim(coalesce(p_text, ''));
    v_digits text := fn_Digits(trim(coalesce(p_text, '')));
BEGIN
    IF p_kind NOT IN (0, 1) THEN
        RAISE EXCEPTION 'no recommender search of kind %', p_kind USING ERRCODE = 'invalid_parameter_value';
    END IF;
    IF v_company IS NULL OR v_text = '' OR (p_kind = 1 AND v_digits = '') THEN
        RETURN;
    END IF;
    RETURN QUERY
        SELECT c.CustomerID, c.CName, c.Nickname, c.CHp
        FROM tbCustomer c
        WHERE c.CoID = v_company AND c.CustomerID <> p_customer
          AND CASE p_kind WHEN 0 THEN c.CName LIKE fn_LikeLiteral(v_text) || '%'
                          ELSE c.CHpDigits LIKE v_digits || '%' END
        ORDER BY c.CName COLLATE "ko-x-icu", c.CustomerID
        LIMIT 100;
END $$;

-- Names the candidate as the customer's recommender. Answers 1 and a message when stored, else 0 and why: a customer
-- cannot recommend himself, nor be recommended by a customer of another company or by one whom he recommended,
-- however far down the line.
CREATE FUNCTION wgm_cuSetRecommend(p_customer integer, p_candidate integer)
RETURNS TABLE (Result integer, Message text)
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageCustomers');
    v_company integer := fn_RequireCustomer(v_caller, p_customer);
    v_candidate_company integer;
BEGIN
    IF v_company IS NULL THEN
        RETURN QUERY SELECT 0, '고객 정보를 찾을 수 없습니다.'::text;
        RETURN;
    END IF;
    IF p_candidate = p_customer THEN
        RETURN QUERY SELECT 0, '자기 자신을 추천인으로 등록할 수 없습니다.'::text;
        RETURN;
    END IF;
    -- Both rows, in id order, so that two links made at once see each other's.
    PERFORM FROM tbCustomer WHERE CustomerID IN (p_customer, p_candidate) ORDER BY CustomerID FOR NO KEY UPDATE;
    SELECT CoID INTO v_candidate_company FROM tbCustomer WHERE CustomerID = p_candidate;
    IF v_candidate_company IS NULL THEN
        RETURN QUERY SELECT 0, '추천인을 찾을 수 없습니다.'::text;
        RETURN;
    END IF;
    IF v_candidate_company <> v_company THEN
        RETURN QUERY SELECT 0, '다른 회사의 고객은 추천인으로 등록할 수 없습니다.'::text;
        RETURN;
    END IF;
    IF EXISTS (WITH RECURSIVE line (CustomerID) AS (
                   SELECT BusinessID FROM tbCustomer WHERE CustomerID = p_candidate AND BusinessID IS NOT NULL
                   UNION
                   SELECT c.BusinessID FROM tbCustomer c JOIN line l ON c.CustomerID = l.CustomerID
                   WHERE c.BusinessID IS NOT NULL)
               SELECT FROM line WHERE line.CustomerID = p_customer) THEN
        RETURN QUERY SELECT 0, '이 고객이 추천한 고객은 추천인으로 등록할 수 없습니다.'::text;
        RETURN;
    END IF;
    UPDATE tbCustomer SET BusinessID = p_candidate, BusinessDate = localtimestamp WHERE CustomerID = p_customer;
    RETURN QUERY SELECT 1, '추천인이 등록되었습니다.'::text;
END $$;
