-- The bank's deposit accounts (`tbVirtualAccount`): a pool from which a company (kind 1) or a rider (kind 2) is issued
-- one account into which it pays. Issuing and withdrawing are each one call and change only the pool's rows.

-- The owner named, checked for the caller: a company's account is its administrator's to ask for, within his reach,
-- and names the company itself; a rider's is for a user with 기사관리, the rider within his reach and under the
-- company named. Any other kind is no owner.
CREATE FUNCTION fn_RequireAccountOwner(p_company integer, p_owner integer, p_kind integer) RETURNS void
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_rider_company integer;
BEGIN
    IF p_kind = 1 THEN
        IF v_caller.UserClass <> 0 THEN
            PERFORM fn_RefuseCall('only a company''s administrator asks for its account');
        END IF;
        IF p_owner IS DISTINCT FROM p_company THEN
            PERFORM fn_RefuseCall(format('company %s does not own company %s''s account', p_company, p_owner));
        END IF;
    ELSIF p_kind = 2 THEN
        PERFORM fn_RequireRight(v_caller, 'MayManageRiders');
        v_rider_company := fn_RequireRider(v_caller, p_owner);
        IF v_rider_company IS NOT NULL AND NOT EXISTS (SELECT FROM vwCompanyReach
                                                       WHERE ViewerID = p_company AND CoID = v_rider_company) THEN
            PERFORM fn_RefuseCall(format('rider %s is not under company %s', p_owner, p_company));
        END IF;
    ELSE
        RAISE EXCEPTION 'account kind % is neither a company (1) nor a rider (2)', p_kind USING ERRCODE = '22023';
    END IF;
END $$;

-- Issues the owner an account: the one already issued, or the lowest free one of the pool. The owner's row is locked
-- first, so two desks issuing for one owner take one account; a free account that another desk is taking at that
-- moment is passed over, so two owners never share one. Result 1 and the account, or 0 and '' when the pool is empty
-- (or the owner does not exist).
CREATE FUNCTION bp_AccountSet(p_company integer, p_owner integer, p_kind integer)
RETURNS TABLE (Result integer, Account text)
LANGUAGE plpgsql AS $$
DECLARE
    v_account text;
BEGIN
    PERFORM fn_RequireAccountOwner(p_company, p_owner, p_kind);

    IF p_kind = 1 THEN
        PERFORM FROM tbCompany WHERE CoID = p_owner FOR NO KEY UPDATE;
    ELSE
        PERFORM FROM tbRider WHERE RiderID = p_owner FOR NO KEY UPDATE;
    END IF;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 0, '';
        RETURN;
    END IF;

    SELECT v.Account INTO v_account FROM tbVirtualAccount v
    WHERE CASE p_kind WHEN 1 THEN v.CoID ELSE v.RiderID END = p_owner;
    IF v_account IS NULL THEN
        SELECT v.Account INTO v_account FROM tbVirtualAccount v
        WHERE v.CoID IS NULL AND v.RiderID IS NULL
        ORDER BY v.Account
        LIMIT 1
        FOR UPDATE SKIP LOCKED;
        IF v_account IS NULL THEN
            RETURN QUERY SELECT 0, '';
            RETURN;
        END IF;
        UPDATE tbVirtualAccount v
        SET CoID = CASE p_kind WHEN 1 THEN p_owner END, RiderID = CASE p_kind WHEN 2 THEN p_owner END
        WHERE v.Account = v_account;
    END IF;
    RETURN QUERY SELECT 1, v_account;
END $$;

-- Gives the owner's account back to the pool: 1 when one was issued, 0 when there was none, which is no error.
CREATE FUNCTION bp_AccountDel(p_company integer, p_owner integer, p_kind integer) RETURNS integer
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_RequireAccountOwner(p_company, p_owner, p_kind);

    UPDATE tbVirtualAccount SET CoID = NULL, RiderID = NULL
    WHERE CASE p_kind WHEN 1 THEN CoID ELSE RiderID END = p_owner;
    RETURN CASE WHEN FOUND THEN 1 ELSE 0 END;
END $$;
