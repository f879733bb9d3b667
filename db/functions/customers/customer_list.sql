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
