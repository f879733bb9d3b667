-- Merging duplicate customers into one, and deleting customers, for a user who manages customers.

-- Merges the customers (ids parted by commas, at most 30; the target among them is left out) into the target, all of
-- one company: their orders, further numbers, cards, complaints, restrictions, call refusals and those whom they
-- recommended become the target's, so that nothing is left naming a deleted customer; their pay, coins and
-- donations move to him by ledger rows out of each and into him, so that no won goes with them; their use and cancel
-- counts are added to his; then they are deleted, with their own numbers and every other value of theirs. Answers
-- how many customers were merged into the target.
CREATE FUNCTION bp_MergeCustomers(p_target integer, p_customers text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageCustomers');
    v_company integer := fn_RequireCustomer(v_caller, p_target);
    v_ids integer[] := array_remove(fn_CustomerIdList(p_customers), p_target);
    v_all integer[];
    v_merged record;
BEGIN
    IF v_company IS NULL THEN
        RAISE EXCEPTION '고객을 찾을 수 없습니다.' USING ERRCODE = 'no_data_found';
    END IF;
    IF cardinality(v_ids) > 30 THEN
        RAISE EXCEPTION '최대 30개만 처리 가능합니다.' USING ERRCODE = 'invalid_parameter_value';
    END IF;
    IF cardinality(v_ids) = 0 THEN
        RETURN 0;
    END IF;
    v_all := array_append(v_ids, p_target);
    -- Orders before customers, each in id order, as every state change locks them.
    PERFORM FROM tbOrder o WHERE o.CustomerID = ANY (v_all) ORDER BY o.OrderID FOR NO KEY UPDATE;
    PERFORM fn_LockCompanyCustomers(v_company, v_all);

    UPDATE tbOrder SET CustomerID = p_target WHERE CustomerID = ANY (v_ids);
    UPDATE tbCallList SET CustomerID = p_target WHERE CustomerID = ANY (v_ids);
    UPDATE tbCard SET CustomerID = p_target WHERE CustomerID = ANY (v_ids);
    UPDATE tbCuComplaint SET CustomerID = p_target WHERE CustomerID = ANY (v_ids);
    UPDATE tbRiderStop SET CustomerID = p_target WHERE CustomerID = ANY (v_ids);
    UPDATE tbCallEject SET CustomerID = p_target WHERE CustomerID = ANY (v_ids);
    -- The target recommends whom they recommended, but never himself.
    UPDATE tbCustomer SET BusinessID = CASE WHEN CustomerID = p_target THEN NULL ELSE p_target END
    WHERE BusinessID = ANY (v_ids);

    -- A further number is unique within the company, not the customer, so it moves as it is; one that is the
    -- target's own phone is no further number of his.
    UPDATE tbCuTel SET CustomerID = p_target WHERE CustomerID = ANY (v_ids);
    DELETE FROM tbCuTel t
    WHERE t.CustomerID = p_target AND t.Tel = (SELECT CHpDigits FROM tbCustomer WHERE CustomerID = p_target);

    FOR v_merged IN
        SELECT c.CustomerID, c.CCash, c.zunoCoin, c.donations, c.CUseCnt, c.CCancelCnt
        FROM tbCustomer c WHERE c.CustomerID = ANY (v_ids) ORDER BY c.CustomerID
    LOOP
        INSERT INTO tbCash (CustomerID, Kind, Amount, CoID, UserID, Memo)
        SELECT moved.CustomerID, b.Kind, moved.Amount, v_company, v_caller.UserID,
               format('고객 합치기 %s → %s', v_merged.CustomerID, p_target)
        FROM (VALUES (0, v_merged.CCash::numeric), (1, v_merged.zunoCoin), (2, v_merged.donations)) b (Kind, Balance),
             LATERAL (VALUES (1, v_merged.CustomerID, -b.Balance), (2, p_target, b.Balance)) moved (Step, CustomerID, Amount)
        WHERE b.Balance <> 0
        ORDER BY b.Kind, moved.Step;
        UPDATE tbCustomer
        SET CUseCnt = CUseCnt + v_merged.CUseCnt, CCancelCnt = CCancelCnt + v_merged.CCancelCnt
        WHERE CustomerID = p_target;
    END LOOP;
    DELETE FROM tbCustomer WHERE CustomerID = ANY (v_ids);
    RETURN cardinality(v_ids);
END $$;

-- Deletes a customer of the caller's reach. Answers 1, 0 for no such customer, -1 for one who still has pay, coins
-- or donations and -2 for one with a registered card: deleting either would lose what he holds unnoticed.
CREATE FUNCTION bp_DeleteCustomer(p_customer integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayManageCustomers');
    v_company integer := fn_RequireCustomer(v_caller, p_customer);
    v_customer record;
BEGIN
    IF v_company IS NULL THEN
        RETURN 0;
    END IF;
    PERFORM FROM tbOrder o WHERE o.CustomerID = p_customer ORDER BY o.OrderID FOR NO KEY UPDATE;
    SELECT c.CCash, c.zunoCoin, c.donations INTO v_customer FROM tbCustomer c WHERE c.CustomerID = p_customer
    FOR NO KEY UPDATE;
    IF v_customer.CCash <> 0 OR v_customer.zunoCoin <> 0 OR v_customer.donations <> 0 THEN
        RETURN -1;
    END IF;
    IF EXISTS (SELECT FROM tbCard WHERE CustomerID = p_customer) THEN
        RETURN -2;
    END IF;
    UPDATE tbCallList SET CustomerID = NULL WHERE CustomerID = p_customer;
    DELETE FROM tbCustomer WHERE CustomerID = p_customer;
    RETURN 1;
END $$;
