-- Withdrawals to the owner's bank account and customers' pay. Every amount moves by a ledger row.

-- The account key names the registered account as it stands, so that a request checked against one account cannot be
-- paid into another that replaced it meanwhile.
CREATE FUNCTION fn_AccountKey(p_bank integer, p_account text, p_holder text) RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT hashtext(coalesce(p_bank, 0)::text || '|' || p_account || '|' || p_holder)
$$;

-- Whose withdrawals a caller deals with, as the desk opens them: his own company's, another company's within his
-- reach only from the company dialog of its administrator, and a rider's within his reach from the rider management
-- that 기사관리 opens. A mode of neither kind is refused by the functions themselves.
CREATE FUNCTION fn_RequireWithdrawalOwner(p_mode integer, p_owner integer) RETURNS tpCaller
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    IF p_mode = 1 THEN
        v_caller := fn_RequireReach(p_owner);
        IF p_owner IS DISTINCT FROM v_caller.CoID AND v_caller.UserClass <> 0 THEN
            PERFORM fn_RefuseCall(format('only an administrator deals with the call money of company %s', p_owner));
        END IF;
    ELSIF p_mode = 0 THEN
        PERFORM fn_RequireRight('MayManageRiders'), fn_RequireRider(p_owner);
    END IF;
    RETURN v_caller;
END $$;

-- Mode 1 is a company's call money, mode 0 a rider's balance. A company keeps its BaseCallMoney; a rider may take all.
CREATE FUNCTION bp_GetBankInfoCom(p_owner integer, p_mode integer)
RETURNS TABLE (BankCode integer, Balance bigint, Withdrawable bigint, BankName text, Account text, Holder text,
               AccountKey integer)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireWithdrawalOwner(p_mode, p_owner);
    SELECT coalesce(c.CoBankCode, 0), c.CallMoney, c.CallMoney - c.BaseCallMoney, coalesce(b.BankName, ''),
           c.CoAccount, c.CoAccountHolder, fn_AccountKey(c.CoBankCode, c.CoAccount, c.CoAccountHolder)
    FROM tbCompany c LEFT JOIN tbBank b ON b.BankCode = c.CoBankCode
    WHERE p_mode = 1 AND c.CoID = p_owner
    UNION ALL
    SELECT coalesce(r.RBankCode, 0), r.MISU, r.MISU, coalesce(b.BankName, ''), r.RAccount, r.RAccountHolder,
           fn_AccountKey(r.RBankCode, r.RAccount, r.RAccountHolder)
    FROM tbRider r LEFT JOIN tbBank b ON b.BankCode = r.RBankCode
    WHERE p_mode = 0 AND r.RiderID = p_owner
$$;

CREATE FUNCTION bp_GetSendMoneyList(p_owner integer, p_mode integer)
RETURNS TABLE (RequestedAt timestamp, RequestNo text, Owner text, Amount text, BankName text, Account text,
               Holder text, Result text, Kind text, Memo text, Sender text)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireWithdrawalOwner(p_mode, p_owner);
    SELECT s.WDate, s.NID::text, coalesce(s.CoID, s.RiderID)::text, s.Amount::text, coalesce(b.BankName, ''),
           s.Account, s.AccountHolder, s.Result, CASE WHEN s.CoID IS NULL THEN '환급' ELSE '출금' END, s.Memo,
           s.SenderName
    FROM tbSendMoney s LEFT JOIN tbBank b ON b.BankCode = s.BankCode
    WHERE (p_mode = 1 AND s.CoID = p_owner) OR (p_mode = 0 AND s.RiderID = p_owner)
    ORDER BY s.WDate DESC, s.NID DESC
$$;

-- Checks the amount against the balance and debits it in one step, under the owner's lock, so that two requests for
-- the whole balance pay out once. A negative code is a refusal that the desk shows.
CREATE FUNCTION bp_SendMoneyIn(p_mode integer, p_owner integer, p_amount integer, p_owner_again integer,
                               p_account_key integer, p_memo text, p_sender text)
RETURNS TABLE (Code integer, Message text, RequestNo text, Balance text)
LANGUAGE plpgsql AS $$
DECLARE
    owner record;
    request integer;
    left_over bigint;
BEGIN
    PERFORM fn_RequireWithdrawalOwner(p_mode, p_owner);
    IF p_owner_again <> p_owner THEN
        RETURN QUERY SELECT -1, '출금 대상이 맞지 않습니다.'::text, ''::text, ''::text;
        RETURN;
    END IF;
    IF p_amount IS NULL OR p_amount <= 0 THEN
        RETURN QUERY SELECT -2, '금액을 바르게 입력하십시오.'::text, ''::text, ''::text;
        RETURN;
    END IF;
    IF p_amount > 100000000 THEN
        RETURN QUERY SELECT -7, '한 번에 100,000,000원을 넘는 금액은 출금할 수 없습니다.'::text, ''::text, ''::text;
        RETURN;
    END IF;

    IF p_mode = 1 THEN
        SELECT c.CoBankCode AS bank, c.CoAccount AS account, c.CoAccountHolder AS holder,
               c.CallMoney - c.BaseCallMoney AS withdrawable, c.CoID AS company
        INTO owner FROM tbCompany c WHERE c.CoID = p_owner FOR NO KEY UPDATE;
    ELSIF p_mode = 0 THEN
        SELECT r.RBankCode AS bank, r.RAccount AS account, r.RAccountHolder AS holder, r.MISU AS withdrawable,
               r.RCoID AS company
        INTO owner FROM tbRider r WHERE r.RiderID = p_owner FOR NO KEY UPDATE;
    ELSE
        RAISE EXCEPTION 'unknown withdrawal mode %', p_mode;
    END IF;
    IF NOT FOUND THEN
        RETURN QUERY SELECT -3, '출금 대상을 찾을 수 없습니다.'::text, ''::text, ''::text;
        RETURN;
    END IF;
    IF owner.bank IS NULL OR owner.account = '' THEN
        RETURN QUERY SELECT -4, '등록된 출금 계좌가 없습니다.'::text, ''::text, ''::text;
        RETURN;
    END IF;
    IF fn_AccountKey(owner.bank, owner.account, owner.holder) <> p_account_key THEN
        RETURN QUERY SELECT -5, '출금 계좌가 바뀌었습니다. 계좌검증을 다시 하십시오.'::text, ''::text, ''::text;
        RETURN;
    END IF;
    IF p_amount > owner.withdrawable THEN
        RETURN QUERY SELECT -6, '출금 가능 잔액 보다 많은 금액을 입력 하였습니다.'::text, ''::text, ''::text;
        RETURN;
    END IF;

    INSERT INTO tbSendMoney (CoID, RiderID, Amount, BankCode, Account, AccountHolder, SenderName, Memo)
    VALUES (CASE WHEN p_mode = 1 THEN p_owner END, CASE WHEN p_mode = 0 THEN p_owner END, p_amount, owner.bank,
            owner.account, owner.holder, p_sender, p_memo)
    RETURNING NID INTO request;

    IF p_mode = 1 THEN
        INSERT INTO tbCallMoney (CoID, Kind, Amount, UserID, Memo)
        VALUES (p_owner, 0 /* 입출금 */, -p_amount, p_sender, format('출금요청 %s', request))
        RETURNING tbCallMoney.Balance INTO left_over;
    ELSE
        INSERT INTO tbTongjang (RiderID, Type, Price, CoID, CoUID, Remark)
        VALUES (p_owner, 6 /* 출금 */, -p_amount, owner.company, p_sender, format('환급요청 %s', request))
        RETURNING tbTongjang.Balance INTO left_over;
    END IF;
    RETURN QUERY SELECT 1, '출금 요청을 접수했습니다.'::text, request::text, left_over::text;
END $$;

-- Adds to or takes from a customer's pay (choice 0 takes, 1 adds, 2 empties it); the amount comes signed. Answers the
-- new balance. A customer that does not exist raises, as every answer is a balance, and so does taking more than the
-- balance holds (KV402) or more than one movement may carry (KV413). It needs 적립금수정, as the reception's pay
-- button does, and is booked under the signed-in user, whoever the desk names.
CREATE FUNCTION bp_SetCash(p_customer integer, p_amount integer, p_company integer, p_user text, p_choice integer,
                           p_memo text) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight('MayEditPoints');
    balance bigint;
    change bigint;
BEGIN
    PERFORM fn_RequireReceptionCustomer(v_caller, p_customer);
    IF NOT fn_ReceptionReaches(v_caller, p_company) THEN
        PERFORM fn_RefuseCall(format('company %s lies outside the reception of company %s', p_company,
                                       v_caller.CoID));
    END IF;
    SELECT CCash INTO balance FROM tbCustomer WHERE CustomerID = p_customer FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION '고객을 찾을 수 없습니다.';
    END IF;
    change := CASE p_choice WHEN 2 THEN -balance ELSE p_amount END;
    IF change = 0 THEN
        RETURN balance;
    END IF;
    INSERT INTO tbCash (CustomerID, Kind, Amount, CoID, UserID, Memo)
    VALUES (p_customer, 0, change, p_company, v_caller.UserID, p_memo)
    RETURNING tbCash.Balance::bigint INTO balance;
    RETURN balance;
END $$;

-- One balance's movements over [p_from, p_to): 0 pay, 1 coins, 2 donations.
CREATE FUNCTION bp_GetCashList(p_customer integer, p_from text, p_to text, p_kind integer)
RETURNS TABLE (Amount double precision, MovedAt text, Memo text, OrderID integer, UserID text,
               Balance double precision)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireReceptionCustomer(p_customer);
    SELECT c.Amount::double precision, to_char(c.WDate, 'YYYY-MM-DD HH24:MI:SS'), c.Memo, coalesce(c.OrderID, 0),
           c.UserID, c.Balance::double precision
    FROM tbCash c
    WHERE c.CustomerID = p_customer AND c.Kind = p_kind
      AND c.WDate >= p_from::date AND c.WDate < p_to::date
    ORDER BY c.WDate, c.NID
$$;

-- The head of a rider's deposit pop-up: his company, name, number and balance. Deposits need 기사충전.
CREATE FUNCTION bp_GetRiderDepositHeader(p_rider integer)
RETURNS TABLE (CoName text, RName text, RNum integer, MISU bigint)
LANGUAGE sql STABLE AS $$
    SELECT fn_RequireRight('MayChargeRiders'), fn_RequireRider(p_rider);
    SELECT c.CoName, r.RName, r.RNum::integer, r.MISU
    FROM tbRider r JOIN tbCompany c ON c.CoID = r.RCoID
    WHERE r.RiderID = p_rider
$$;

-- The withdrawal as the desk retries it: a retry with the same `p_request` answers what the first try did and books
-- nothing more.
CREATE FUNCTION bp_SendMoneyIn(p_mode integer, p_owner integer, p_amount integer, p_owner_again integer,
                               p_account_key integer, p_memo text, p_sender text, p_request text)
RETURNS TABLE (Code integer, Message text, RequestNo text, Balance text)
LANGUAGE plpgsql AS $$
DECLARE
    v_answer jsonb := fn_ClaimRequest(p_request, 'bp_SendMoneyIn', row(p_mode, p_owner, p_amount, p_owner_again,
                                                                        p_account_key, p_memo, p_sender)::text);
BEGIN
    IF v_answer IS NULL THEN
        SELECT jsonb_agg(answer) INTO v_answer
        FROM bp_SendMoneyIn(p_mode, p_owner, p_amount, p_owner_again, p_account_key, p_memo, p_sender) answer;
        PERFORM fn_AnswerRequest(p_request, 'bp_SendMoneyIn', v_answer);
    END IF;
    RETURN QUERY SELECT * FROM jsonb_to_recordset(v_answer) AS (Code integer, Message text, RequestNo text, Balance text);
END $$;

-- The pay change as the desk retries it: a retry with the same `p_request` answers the balance that the first try
-- left, and moves nothing more.
CREATE FUNCTION bp_SetCash(p_customer integer, p_amount integer, p_company integer, p_user text, p_choice integer,
                           p_memo text, p_request text) RETURNS bigint
LANGUAGE plpgsql AS $$
DECLARE
    v_answer jsonb := fn_ClaimRequest(p_request, 'bp_SetCash', row(p_customer, p_amount, p_company, p_user, p_choice,
                                                                    p_memo)::text);
BEGIN
    IF v_answer IS NULL THEN
        v_answer := to_jsonb(bp_SetCash(p_customer, p_amount, p_company, p_user, p_choice, p_memo));
        PERFORM fn_AnswerRequest(p_request, 'bp_SetCash', v_answer);
    END IF;
    RETURN v_answer::bigint;
END $$;
