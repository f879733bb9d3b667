-- What the customer screen changes for many customers at once: groups, names, withdrawal limits and volume levels, each for
-- a user who manages customers, in a company of his reach, for customers of that company only, all or none. The
-- customers come as their ids parted by commas.

-- The ids of a list such as '12,34,56', each once; anything that is no id refuses the call.
CREATE FUNCTION fn_CustomerIdList(p_customers text) RETURNS integer[]
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    v_items text[] := string_to_array(coalesce(p_customers, ''), ',');
BEGIN
    IF EXISTS (SELECT FROM unnest(v_items) n WHERE trim(n) !~ '^\d{1,9}$') THEN
        RAISE EXCEPTION 'not a list of customers: %', p_customers USING ERRCODE = 'invalid_parameter_value';
    END IF;
    RETURN (SELECT coalesce(array_agg(DISTINCT trim(n)::integer ORDER BY trim(n)::integer), '{}') FROM unnest(v_items) n);
END $$;

-- Refuses the call unless every one of the customers is the company's, then locks them in id order.
CREATE FUNCTION fn_LockCompanyCustomers(p_company integer, p_ids integer[]) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF EXISTS (SELECT FROM unnest(p_ids) id LEFT JOIN tbCustomer c ON c.CustomerID = id
               WHERE c.CoID IS DISTINCT FROM p_company) THEN
        PERFORM fn_RefuseCall(format('a customer outside company %s', p_company));
    END IF;
    PERFORM FROM tbCustomer c WHERE c.CustomerID = ANY (p_ids) ORDER BY c.CustomerID FOR NO KEY UPDATE;
END $$;

-- The ids of a list of the company's customers, each once, locked as fn_LockCompanyCustomers locks them: what every
-- change below works on.
CREATE FUNCTION fn_LockCompanyCustomerList(p_company integer, p_customers text) RETURNS integer[]
LANGUAGE plpgsql AS $$
DECLARE
    v_ids integer[] := fn_CustomerIdList(p_customers);
BEGIN
    PERFORM fn_LockCompanyCustomers(p_company, v_ids);
    RETURN v_ids;
END $$;

-- Puts the company's customers of these ids in one group, named as typed (an empty name takes them out of every
-- group). Answers how many changed. The caller has checked who calls.
CREATE FUNCTION fn_SetCustomersGroup(p_company integer, p_ids integer[], p_group text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_changed integer;
BEGIN
    PERFORM fn_RequireWidths(80, '그룹', p_group);
    PERFORM fn_LockCompanyCustomers(p_company, p_ids);
    UPDATE tbCustomer SET GroupName = coalesce(p_group, '') WHERE CustomerID = ANY (p_ids);
    GET DIAGNOSTICS v_changed = ROW_COUNT;
    RETURN v_changed;
END $$;

-- The same for a list of ids. The SMS office's change of a group by customers is this one.
CREATE FUNCTION bp_SetCustomerGroup(p_company integer, p_customers text, p_group text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    RETURN fn_SetCustomersGroup(p_company, fn_CustomerIdList(p_customers), p_group);
END $$;

-- Gives the customers one name, exactly as typed. Answers how many changed.
CREATE FUNCTION bp_SetCustomerName(p_company integer, p_customers text, p_name text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_ids integer[];
    v_changed integer;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    PERFORM fn_RequireWidths(40, '고객명', p_name);
    IF coalesce(p_name, '') = '' THEN
        RAISE EXCEPTION '고객명을 입력해주세요' USING ERRCODE = 'invalid_parameter_value';
    END IF;
    v_ids := fn_LockCompanyCustomerList(p_company, p_customers);
    UPDATE tbCustomer SET CName = p_name WHERE CustomerID = ANY (v_ids);
    GET DIAGNOSTICS v_changed = ROW_COUNT;
    RETURN v_changed;
END $$;

-- Sets the most that the customers may withdraw, from 0 to 100,000,000 won. Answers how many changed.
CREATE FUNCTION bp_SetRestrictedAmount(p_company integer, p_customers text, p_amount integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_ids integer[];
    v_changed integer;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    IF p_amount NOT BETWEEN 0 AND 100000000 THEN
        RAISE EXCEPTION '출금제한금액은 0원에서 100,000,000원까지입니다.' USING ERRCODE = 'KV413';
    END IF;
    v_ids := fn_LockCompanyCustomerList(p_company, p_customers);
    UPDATE tbCustomer SET RectrictedAmount = p_amount WHERE CustomerID = ANY (v_ids);
    GET DIAGNOSTICS v_changed = ROW_COUNT;
    RETURN v_changed;
END $$;

-- Sets volume level A, B or C of the customers, 0 to 15. Answers how many changed.
CREATE FUNCTION bp_VolumeLevel_Change(p_company integer, p_letter text, p_level integer, p_customers text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_ids integer[];
    v_changed integer;
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    IF p_letter NOT IN ('A', 'B', 'C') OR p_level NOT BETWEEN 0 AND 15 THEN
        RAISE EXCEPTION 'no volume level %-%', p_letter, p_level USING ERRCODE = 'invalid_parameter_value';
    END IF;
    v_ids := fn_LockCompanyCustomerList(p_company, p_customers);
    UPDATE tbCustomer
    SET VolumeA = CASE p_letter WHEN 'A' THEN p_level ELSE VolumeA END,
        VolumeB = CASE p_letter WHEN 'B' THEN p_level ELSE VolumeB END,
        VolumeC = CASE p_letter WHEN 'C' THEN p_level ELSE VolumeC END
    WHERE CustomerID = ANY (v_ids);
    GET DIAGNOSTICS v_changed = ROW_COUNT;
    RETURN v_changed;
END $$;

-- The company's customers whose number one of its sendings reached with the results asked for: delivered (code 2),
-- timed out (4), or failed otherwise (any code but waiting, sending, delivered and timed out). The queue keeps every
-- sending in one table, so the month of the sending, which the desk names, selects nothing further.
CREATE FUNCTION bp_CustomerSearchSms(p_company integer, p_message integer, p_month text, p_success integer,
                                     p_timeout integer, p_other integer)
RETURNS SETOF vwCustomerListRow
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    RETURN QUERY
        SELECT v.*
        FROM tbCustomer c JOIN vwCustomerListRow v ON v.CustomerID = c.CustomerID
        WHERE c.CoID = p_company AND c.CHpDigits <> ''
          AND EXISTS (SELECT FROM tbSmsMsg m JOIN tbSmsQueue q ON q.MID = m.MID
                      WHERE m.MID = p_message AND m.CoID = p_company AND q.Phone = c.CHpDigits
                        AND ((p_success = 1 AND q.ResultCode = '2') OR (p_timeout = 1 AND q.ResultCode = '4')
                             OR (p_other = 1 AND q.ResultCode NOT IN ('0', '1', '2', '4'))))
        ORDER BY c.CustomerID;
END $$;

-- The customers whom the DM dialog may message: those of the company who take SMS and have a mobile (01…), of one
-- group as stored, narrowed by the conditions whose kind is not -1:
--   date kind 0 registered, 1 last used, in the business days from p_from to p_to, both included (07:00 to 07:00);
--   2 with an order finished on those days;
--   the use count and the pay balance, each kind 0 at least the low bound, 1 at most the low bound, 2 between both;
--   p_days: last messaged more than that many days ago, a customer never messaged counting as long ago;
--   a name: exactly that name.
CREATE FUNCTION bp_CustomerDmSearch(p_company integer, p_group text, p_date_kind integer, p_from date, p_to date,
                                    p_count_kind integer, p_count_low integer, p_count_high integer,
                                    p_pay_kind integer, p_pay_low integer, p_pay_high integer, p_days integer,
                                    p_name text)
RETURNS TABLE (CustomerID integer, CName text, CHp text, CUseCnt integer, CCash bigint, GroupName text,
               SmsCnt integer, LastSms text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_start timestamp := p_from + time '07:00';
    v_end timestamp := p_to + 1 + time '07:00';
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    IF p_date_kind NOT BETWEEN -1 AND 2 OR p_count_kind NOT BETWEEN -1 AND 2 OR p_pay_kind NOT BETWEEN -1 AND 2 THEN
        RAISE EXCEPTION 'no such customer condition' USING ERRCODE = 'invalid_parameter_value';
    END IF;
    RETURN QUERY
        SELECT c.CustomerID, c.CName, c.CHp, c.CUseCnt::integer, c.CCash::bigint, c.GroupName, c.SmsCnt::integer,
               coalesce(to_char(c.LastSms, 'YYYY-MM-DD'), '')
        FROM tbCustomer c
        WHERE c.CoID = p_company AND c.CNSms = 0 AND c.CHpDigits LIKE '01%' AND c.GroupName = coalesce(p_group, '')
          AND CASE p_date_kind
                  WHEN 0 THEN c.CFirstUse >= v_start AND c.CFirstUse < v_end
                  WHEN 1 THEN c.CLastUse >= v_start AND c.CLastUse < v_end
                  WHEN 2 THEN EXISTS (SELECT FROM tbOrder o
                                      WHERE o.CustomerID = c.CustomerID AND o.State = 4
                                        AND o.ODate BETWEEN to_char(p_from, 'YYYYMMDD')::integer
                                                        AND to_char(p_to, 'YYYYMMDD')::integer)
                  ELSE true END
          AND CASE p_count_kind
                  WHEN 0 THEN c.CUseCnt >= p_count_low WHEN 1 THEN c.CUseCnt <= p_count_low
                  WHEN 2 THEN c.CUseCnt BETWEEN p_count_low AND p_count_high ELSE true END
          AND CASE p_pay_kind
                  WHEN 0 THEN c.CCash >= p_pay_low WHEN 1 THEN c.CCash <= p_pay_low
                  WHEN 2 THEN c.CCash BETWEEN p_pay_low AND p_pay_high ELSE true END
          AND (p_days < 0 OR c.LastSms IS NULL OR c.LastSms < localtimestamp - make_interval(days => p_days))
          AND (coalesce(p_name, '') = '' OR c.CName = p_name)
        ORDER BY c.CName COLLATE "ko-x-icu", c.CustomerID;
END $$;

-- A customer's SMS count and last message follow the queue: each number that a sending of his company queues counts
-- once for every customer of that company with that mobile.
CREATE FUNCTION tg_CountCustomerSms() RETURNS trigger
LANGUAGE plpgsql AS $$
-- @plpgsql_check_options: newtable = queued
BEGIN
    WITH sent AS (
        SELECT m.CoID, q.Phone, count(*)::integer AS Messages, max(q.SendAt) AS LastAt
        FROM queued q JOIN tbSmsMsg m ON m.MID = q.MID
        GROUP BY m.CoID, q.Phone)
    UPDATE tbCustomer c SET SmsCnt = c.SmsCnt + s.Messages, LastSms = greatest(c.LastSms, s.LastAt)
    FROM sent s
    WHERE c.CoID = s.CoID AND c.CHpDigits = s.Phone;
    RETURN NULL;
END $$;

CREATE TRIGGER counts_customer_sms AFTER INSERT ON tbSmsQueue REFERENCING NEW TABLE AS queued
FOR EACH STATEMENT EXECUTE FUNCTION tg_CountCustomerSms();

-- The sender block of the company's envelopes: its name, postal code and address, the two address parts joined by a
-- blank. No row for a company that does not exist.
CREATE FUNCTION bp_GetEnvelopeSender(p_company integer)
RETURNS TABLE (CoName text, CoPost text, Address text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    RETURN QUERY
        SELECT c.CoName, c.CoPost, trim(c.CoAdd1 || ' ' || c.CoAdd2) FROM tbCompany c WHERE c.CoID = p_company;
END $$;
