-- The customer screen's list: its search and its groups. Both serve a caller who manages customers, for a company
-- within his reach.

-- The company's customers that pass the screen's filters, in the columns of vwCustomerListRow, oldest first.
-- A group of '전체 그룹' is none; any other is compared with the stored name as it stands. The kind picks what the
-- text means: 0 the start of the phone, or its last four digits, 1 the start of the name, 2 the start of the
-- business phone, all compared as digits or literally; an empty text leaves them out. Kinds 3 and 4 keep the use
-- count or the pay balance between the two bounds, both included. The SMS choice is 0 all, 1 those who take SMS, 2
-- those who refuse them; the customer choice 0 all, 1 개인, 2 업소.
CREATE FUNCTION bp_FindCustomer(p_company integer, p_group text, p_kind integer, p_text text, p_low integer,
                                p_high integer, p_sms integer, p_customer_kind integer)
RETURNS SETOF vwCustomerListRow
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_text text := trim(coalesce(p_text, ''));
    v_digits text := fn_Digits(trim(coalesce(p_text, '')));
    v_match text;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    -- Only fixed conditions are chosen here; the values go in as parameters, so that each search is planned with
    -- them and a prefix reaches its index.
    v_match := CASE
        WHEN p_kind IN (0, 1, 2) AND v_text = '' THEN 'true'
        WHEN p_kind IN (0, 2) AND v_digits = '' THEN 'false'
        WHEN p_kind = 0 AND length(v_text) = 4 THEN '(c.CHpDigits LIKE $2 OR c.CHp4 = $3)'
        WHEN p_kind = 0 THEN 'c.CHpDigits LIKE $2'
        WHEN p_kind = 1 THEN 'c.CName LIKE $4'
        WHEN p_kind = 2 THEN 'fn_Digits(c.CTel) LIKE $2'
        WHEN p_kind = 3 THEN 'c.CUseCnt BETWEEN $5 AND $6'
        WHEN p_kind = 4 THEN 'c.CCash BETWEEN $5 AND $6'
    END;
    IF v_match IS NULL THEN
        RAISE EXCEPTION 'no customer search of kind %', p_kind USING ERRCODE = 'invalid_parameter_value';
    END IF;
    RETURN QUERY EXECUTE
        'SELECT v.* FROM tbCustomer c JOIN vwCustomerListRow v ON v.CustomerID = c.CustomerID
         WHERE c.CoID = $1 AND ($7 = ''전체 그룹'' OR c.GroupName = $7)
           AND ($8 = 0 OR c.CNSms = CASE $8 WHEN 1 THEN 0 ELSE 1 END)
           AND ($9 = 0 OR c.CType = $9 - 1)
           AND ' || v_match || '
         ORDER BY c.CustomerID'
        USING p_company, v_digits || '%', v_digits, fn_LikeLiteral(v_text) || '%', p_low, p_high,
              coalesce(p_group, ''), p_sms, p_customer_kind;
END $$;

-- The company's customer groups with the number of customers in each, the group without a name too, in Korean order.
CREATE FUNCTION bp_GetCuGroupCount(p_company integer)
RETURNS TABLE (GroupName text, CustomerCount integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    RETURN QUERY
        SELECT c.GroupName, count(*)::integer
        FROM tbCustomer c
        WHERE c.CoID = p_company
        GROUP BY c.GroupName
        ORDER BY c.GroupName COLLATE "ko-x-icu";
END $$;

-- The company's customers who share their phone with another of its customers, compared as the stored digits;
-- customers without a phone are none's duplicates. Those of one number come together, oldest first.
CREATE FUNCTION bp_find_dup_number_customer(p_company integer)
RETURNS SETOF vwCustomerListRow
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    RETURN QUERY
        SELECT v.*
        FROM (SELECT c.CustomerID, c.CHpDigits, count(*) OVER (PARTITION BY c.CHpDigits) AS Sharing
              FROM tbCustomer c
              WHERE c.CoID = p_company AND c.CHpDigits <> '') d
        JOIN vwCustomerListRow v ON v.CustomerID = d.CustomerID
        WHERE d.Sharing > 1
        ORDER BY d.CHpDigits, d.CustomerID;
END $$;

-- The company's customers of the group ('전체 그룹' for every group) that pass the chosen conditions. Each condition
-- has a kind, -1 where it is not asked for:
--   date kind 0 registered, 1 last used, in the business days from p_from to p_to (07:00 to 07:00), 2 with an order
--   finished on those days;
--   count kind 0 at least p_low uses, 1 at most p_high, 2 from p_low to p_high;
--   the address's (the usual place's) and the directions' word: 0 at their start, 1 anywhere, matched literally.
-- Then only those with pay (p_with_pay 1); SMS 0 all, 1 those who take SMS, 2 those who refuse them; phone 0 all,
-- 1 mobiles (01…), 2 the others; customer 0 all, 1 개인, 2 업소.
CREATE FUNCTION bp_FindCustomerByCondition(p_company integer, p_group text, p_date_kind integer, p_from date,
                                           p_to date, p_count_kind integer, p_low integer, p_high integer,
                                           p_address_match integer, p_address text, p_memo_match integer,
                                           p_memo text, p_with_pay integer, p_sms integer, p_phone_kind integer,
                                           p_customer_kind integer)
RETURNS SETOF vwCustomerListRow
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_start timestamp := p_from + time '07:00';
    v_end timestamp := p_to + 1 + time '07:00';
    v_address text := CASE p_address_match WHEN 0 THEN '' ELSE '%' END || fn_LikeLiteral(coalesce(p_address, ''))
                      || '%';
    v_memo text := CASE p_memo_match WHEN 0 THEN '' ELSE '%' END || fn_LikeLiteral(coalesce(p_memo, '')) || '%';
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    IF p_date_kind NOT BETWEEN -1 AND 2 OR p_count_kind NOT BETWEEN -1 AND 2 OR p_address_match NOT BETWEEN -1 AND 1
       OR p_memo_match NOT BETWEEN -1 AND 1 THEN
        RAISE EXCEPTION 'no such customer condition' USING ERRCODE = 'invalid_parameter_value';
    END IF;
    RETURN QUERY
        SELECT v.*
        FROM tbCustomer c
        JOIN vwCustomerListRow v ON v.CustomerID = c.CustomerID
        WHERE c.CoID = p_company
          AND (p_group = '전체 그룹' OR c.GroupName = p_group)
          AND CASE p_date_kind
                  WHEN 0 THEN c.CFirstUse >= v_start AND c.CFirstUse < v_end
                  WHEN 1 THEN c.CLastUse >= v_start AND c.CLastUse < v_end
                  WHEN 2 THEN EXISTS (
                      SELECT FROM tbOrder o
                      WHERE o.CustomerID = c.CustomerID AND o.State = 4
                        AND o.ODate >= to_char(p_from, 'YYYYMMDD')::integer
                        AND o.ODate <= to_char(p_to, 'YYYYMMDD')::integer)
                  ELSE true END
          AND CASE p_count_kind
                  WHEN 0 THEN c.CUseCnt >= p_low
                  WHEN 1 THEN c.CUseCnt <= p_high
                  WHEN 2 THEN c.CUseCnt BETWEEN p_low AND p_high
                  ELSE true END
          AND (p_address_match < 0 OR c.CAdd1 LIKE v_address)
          AND (p_memo_match < 0 OR c.CMemo LIKE v_memo)
          AND (p_with_pay = 0 OR c.CCash > 0)
          AND (p_sms = 0 OR c.CNSms = CASE p_sms WHEN 1 THEN 0 ELSE 1 END)
          AND CASE p_phone_kind WHEN 1 THEN c.CHpDigits LIKE '01%' WHEN 2 THEN c.CHpDigits NOT LIKE '01%' ELSE true END
          AND (p_customer_kind = 0 OR c.CType = p_customer_kind - 1)
        ORDER BY c.CustomerID;
END $$;
