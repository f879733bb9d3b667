-- The SMS office: credits bought with call money, the happy-call texts, the sendings' results, reservations, the
-- refusal lists and the SMS credit's ledger. Every function takes its caller from the session first.

-- The price of one message for a company: its own, else the installation's. The bulk cost and the credits both use it.
CREATE FUNCTION fn_SmsUnitPrice(p_company integer) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(c.SmsUnitPrice, config.SmsUnitPrice) FROM tbCompany c, tbConfig config WHERE c.CoID = p_company
$$;

-- What the gateway's result code says, as the results list shows it. A dead number reads exactly "결번".
CREATE FUNCTION fn_SmsResultText(p_code text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
    SELECT CASE p_code
        WHEN '0' THEN '전달대기중' WHEN '1' THEN '전송중' WHEN '2' THEN '성공' WHEN '3' THEN '기타 에러'
        WHEN '4' THEN '시간초과' WHEN '5' THEN '메세지저장개수 초과' WHEN '6' THEN '결번' WHEN '8' THEN '일시 서비스 정지'
        WHEN '20' THEN '기타 단말기 문제' WHEN '21' THEN '착신 거절' WHEN '22' THEN '기타'
        WHEN '23' THEN '이통사 SMC형식 오류' WHEN '24' THEN 'IB자체 형식 오류' WHEN '25' THEN 'sms불가 단말기'
        WHEN '32' THEN '핸드폰 호 불가 상태' WHEN '33' THEN 'SMC 운영자가 메시지 삭제'
        WHEN '35' THEN '이통사 내부 메시지 개수 초과' WHEN '36' THEN '이통사에서 Spam처리'
        WHEN 'l' THEN 'Spam 사이트 동록된 번호' WHEN 'm' THEN '자체 Spam처리' WHEN 'n' THEN '이용건수 초과'
        WHEN 'o' THEN '메시지의 길이 초과' WHEN 'p' THEN '폰번호 형식 오류' WHEN 'q' THEN '필드 형식 오류'
        ELSE '실패(' || p_code || ')' END
$$;

-- The price of one message, the call money and the SMS credit of a company of the caller's reach. The price is the
-- exact one, to the jeon, so that the desk counts the messages an amount buys as bp_MoneyChange does.
CREATE FUNCTION bp_GetSmsInfo(p_company integer)
RETURNS TABLE (UnitPrice numeric, CallMoney integer, SmsMoney integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    RETURN QUERY
        SELECT fn_SmsUnitPrice(c.CoID), c.CallMoney::integer, c.smsMoney::integer
        FROM tbCompany c WHERE c.CoID = p_company;
END $$;

-- Buys SMS credit for a company with its call money: as many messages as the amount pays for at the company's
-- price, charged for exactly those (100 won at 30 buys 3 for 90). Only the administrator of the caller's company,
-- for his company or one of its reach. Result 1 with what it booked and the new balances; -1 when the call money does
-- not cover the amount, -2 when it buys no message, and nothing booked then.
CREATE FUNCTION bp_MoneyChange(p_company integer, p_target integer, p_amount integer, p_memo text)
RETURNS TABLE (Result integer, SmsCount integer, Charged integer, CallMoney bigint, SmsMoney bigint)
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
    v_price numeric;
    v_balance bigint;
    v_count integer;
    v_charged integer;
BEGIN
    PERFORM fn_RequireOwnCompany(p_company);
    PERFORM fn_RequireReach(v_caller, p_target);
    SELECT c.CallMoney INTO v_balance FROM tbCompany c WHERE c.CoID = p_target FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'no company %', p_target;
    END IF;
    v_price := fn_SmsUnitPrice(p_target);
    IF p_amount IS NULL OR p_amount <= 0 OR p_amount > v_balance THEN
        RETURN QUERY SELECT -1, 0, 0, v_balance, (SELECT c.smsMoney FROM tbCompany c WHERE c.CoID = p_target);
        RETURN;
    END IF;
    v_count := floor(p_amount / v_price);
    v_charged := ceil(v_count * v_price);
    IF v_count <= 0 THEN
        RETURN QUERY SELECT -2, 0, 0, v_balance, (SELECT c.smsMoney FROM tbCompany c WHERE c.CoID = p_target);
        RETURN;
    END IF;
    INSERT INTO tbCallMoney (CoID, Kind, Amount, UserID, Memo)
    VALUES (p_target, 8, -v_charged, v_caller.UserID, p_memo);
    INSERT INTO tbSmscoin (coid, coin, memo) VALUES (p_target, v_count, p_memo);
    RETURN QUERY SELECT 1, v_count, v_charged, c.CallMoney, c.smsMoney FROM tbCompany c WHERE c.CoID = p_target;
END $$;

-- A company's happy-call texts: dispatch, the finished, cancelled and new customers' texts, their switches and
-- times, the cancel text and switch, and the dispatch delay. A company without stored rows reads the defaults.
CREATE FUNCTION bp_SMS_ReadTextOption(p_company integer)
RETURNS TABLE (DispatchText text, FinishedText text, CancelledText text, NewText text, DispatchOn text,
               FinishedOn text, CancelledOn text, NewOn text, FinishedTime text, CancelledTime text, NewTime text,
               CancelText text, CancelOn text, DispatchDelay integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    RETURN QUERY
        WITH o AS (SELECT h.Occasion, h.Enabled, h.Msg, h.SendTime, h.DelayMinutes FROM tbHappyCall h
                   WHERE h.CoID = p_company)
        SELECT coalesce((SELECT Msg FROM o WHERE Occasion = 0), ''), coalesce((SELECT Msg FROM o WHERE Occasion = 2), ''),
               coalesce((SELECT Msg FROM o WHERE Occasion = 3), ''), coalesce((SELECT Msg FROM o WHERE Occasion = 4), ''),
               CASE WHEN (SELECT Enabled FROM o WHERE Occasion = 0) = 1 THEN 'Y' ELSE 'N' END,
               CASE WHEN (SELECT Enabled FROM o WHERE Occasion = 2) = 1 THEN 'Y' ELSE 'N' END,
               CASE WHEN (SELECT Enabled FROM o WHERE Occasion = 3) = 1 THEN 'Y' ELSE 'N' END,
               CASE WHEN (SELECT Enabled FROM o WHERE Occasion = 4) = 1 THEN 'Y' ELSE 'N' END,
               to_char(coalesce((SELECT SendTime FROM o WHERE Occasion = 2), '12:00'), 'HH24:MI:SS'),
               to_char(coalesce((SELECT SendTime FROM o WHERE Occasion = 3), '12:00'), 'HH24:MI:SS'),
               to_char(coalesce((SELECT SendTime FROM o WHERE Occasion = 4), '12:00'), 'HH24:MI:SS'),
               coalesce((SELECT Msg FROM o WHERE Occasion = 1), ''),
               CASE WHEN (SELECT Enabled FROM o WHERE Occasion = 1) = 1 THEN 'Y' ELSE 'N' END,
               coalesce((SELECT DelayMinutes FROM o WHERE Occasion = 0), 1);
END $$;

-- Stores all five happy-call texts of a company in one step, for its administrator or the administrator of a company
-- that reaches it. Switches are 'Y' or 'N'; times HH:MM:SS, seconds kept. Answers 1.
CREATE FUNCTION bp_SMS_WriteTextOption(p_company integer, p_dispatch text, p_finished text, p_cancelled text,
                                       p_new text, p_dispatch_on text, p_finished_on text, p_cancelled_on text,
                                       p_new_on text, p_finished_time text, p_cancelled_time text, p_new_time text,
                                       p_cancel_on text, p_cancel text, p_delay integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
BEGIN
    PERFORM fn_RequireReach(v_caller, p_company);
    -- The desk's field takes digits alone.
    IF p_delay IS NULL OR p_delay < 0 THEN
        RAISE EXCEPTION 'a dispatch delay of % minutes', p_delay USING ERRCODE = '22023';
    END IF;
    INSERT INTO tbHappyCall AS h (CoID, Occasion, Enabled, Msg, SendTime, DelayMinutes)
    SELECT p_company, o.Occasion, CASE WHEN o.Switch = 'Y' THEN 1 ELSE 0 END, coalesce(o.Msg, ''),
           coalesce(o.SendTime::time, '12:00'), CASE WHEN o.Occasion = 0 THEN p_delay ELSE 1 END
    FROM (VALUES (0, p_dispatch_on, p_dispatch, NULL), (1, p_cancel_on, p_cancel, NULL),
                 (2, p_finished_on, p_finished, p_finished_time), (3, p_cancelled_on, p_cancelled, p_cancelled_time),
                 (4, p_new_on, p_new, p_new_time)) o (Occasion, Switch, Msg, SendTime)
    ON CONFLICT (CoID, Occasion) DO UPDATE
        SET Enabled = excluded.Enabled, Msg = excluded.Msg,
            SendTime = CASE WHEN h.Occasion IN (0, 1) THEN h.SendTime ELSE excluded.SendTime END,
            DelayMinutes = excluded.DelayMinutes;
    RETURN 1;
END $$;

-- The numbers of a sending that the gateway gave up on: neither delivered nor still waiting or on their way.
CREATE FUNCTION fn_SmsFailures(p_message integer) RETURNS integer
LANGUAGE sql STABLE AS $$
    SELECT count(*)::integer FROM tbSmsQueue q WHERE q.MID = p_message AND q.ResultCode NOT IN ('0', '1', '2')
$$;

-- The sendings of the business days from p_start to p_end (yyyymmdd, 07:00 to 07:00) to at least p_minimum receivers,
-- of the company p_company and the companies within its reach, as far as the caller reaches. Delivered counts the
-- queue's rows that the gateway marked delivered, Failed those it gave up on; the cost is in won. The SMS results screen's, and so for a user
-- with 문자발송, as the desk opens that screen.
CREATE FUNCTION br_ReportSMS(p_company integer, p_linked integer, p_start text, p_end text, p_minimum integer)
RETURNS TABLE (MID integer, CoID integer, nType integer, STime timestamp, TotalSend integer, Delivered integer,
               Cost integer, RETTEL text, Msg text, TTS_CONTENT text, USERID text, Failed integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireRight(fn_RequireReach(p_company), 'MaySendSms');
    -- Read after the caller's rights, so that a refused caller is told that alone.
    v_from timestamp := to_date(p_start, 'YYYYMMDD') + time '07:00';
    v_to timestamp := to_date(p_end, 'YYYYMMDD') + 1 + time '07:00';
BEGIN
    RETURN QUERY
        SELECT m.MID, m.CoID, m.nType::integer, m.STime, m.TotalSend,
               (SELECT count(*)::integer FROM tbSmsQueue q WHERE q.MID = m.MID AND q.ResultCode = '2'), m.Cost,
               m.RETTEL, m.Msg, m.TTS_CONTENT, m.USERID, fn_SmsFailures(m.MID)
        FROM tbSmsMsg m
        JOIN vwCompanyReach chosen ON chosen.ViewerID = p_company AND chosen.CoID = m.CoID
        JOIN vwCompanyReach mine ON mine.ViewerID = v_caller.CoID AND mine.CoID = m.CoID
        WHERE m.STime >= v_from AND m.STime < v_to AND m.TotalSend >= p_minimum
        ORDER BY m.MID DESC;
END $$;

-- A sending's result per number. The month is the sending's own and narrows nothing further.
CREATE FUNCTION bp_SmsResultDate(p_message integer, p_month text)
RETURNS TABLE (Msg text, Phone text, ResultTime text, Result text, ResultCode text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY
        SELECT q.Msg, q.Phone, coalesce(to_char(q.ResultAt, 'YYYY-MM-DD HH24:MI:SS'), ''),
               fn_SmsResultText(q.ResultCode), q.ResultCode
        FROM tbSmsQueue q JOIN tbSmsMsg m ON m.MID = q.MID
        WHERE q.MID = p_message AND fn_CallerReaches(v_caller, m.CoID)
        ORDER BY q.NID;
END $$;

-- Moves the customers of the sending's company whose number the gateway found dead in that sending to the group
-- "[결번그룹]". For the company's administrator. Answers how many customers it moved.
CREATE FUNCTION bp_SMS_MoveCompanyGroup6(p_message integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
    v_company integer;
    v_moved integer;
BEGIN
    SELECT m.CoID INTO v_company FROM tbSmsMsg m WHERE m.MID = p_message;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    PERFORM fn_RequireReach(v_caller, v_company);
    UPDATE tbCustomer c SET GroupName = '[결번그룹]'
    WHERE c.CoID = v_company AND c.GroupName <> '[결번그룹]'
      AND c.CHpDigits IN (SELECT q.Phone FROM tbSmsQueue q WHERE q.MID = p_message AND q.ResultCode = '6');
    GET DIAGNOSTICS v_moved = ROW_COUNT;
    RETURN v_moved;
END $$;

-- Cancels a reserved sending of two or more numbers while none of it has gone out and its time is at least 30
-- minutes away: takes its numbers off the queue and gives its cost back to the call money, in one step. For the
-- administrator of a company that reaches the sending's. Answers the numbers taken off, 0 when it cannot be cancelled.
CREATE FUNCTION bp_SMS_RemoveReserved(p_message integer, p_operator text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireAdministrator();
    v_sending record;
    v_removed integer;
BEGIN
    SELECT m.MID, m.CoID, m.Cost, m.Reserved, m.TotalSend, m.CancelledBy INTO v_sending
    FROM tbSmsMsg m WHERE m.MID = p_message;
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    PERFORM fn_RequireReach(v_caller, v_sending.CoID);
    PERFORM FROM tbCompany c WHERE c.CoID = v_sending.CoID FOR NO KEY UPDATE;
    SELECT m.MID, m.CoID, m.Cost, m.Reserved, m.TotalSend, m.CancelledBy INTO v_sending
    FROM tbSmsMsg m WHERE m.MID = p_message FOR UPDATE;
    IF v_sending.Reserved <> 1 OR v_sending.TotalSend < 2 OR v_sending.CancelledBy IS NOT NULL
       OR NOT EXISTS (SELECT FROM tbSmsQueue q WHERE q.MID = p_message)
       OR EXISTS (SELECT FROM tbSmsQueue q WHERE q.MID = p_message
                  AND (q.ResultCode <> '0' OR q.SendAt < localtimestamp + interval '30 minutes')) THEN
        RETURN 0;
    END IF;
    DELETE FROM tbSmsQueue q WHERE q.MID = p_message;
    GET DIAGNOSTICS v_removed = ROW_COUNT;
    -- Who cancelled is the session's company and user, whatever the desk names.
    UPDATE tbSmsMsg m SET CancelledBy = (SELECT c.CoName FROM tbCompany c WHERE c.CoID = v_caller.CoID) || ':' ||
                                        v_caller.UserID, Cost = 0
    WHERE m.MID = p_message;
    IF v_sending.Cost > 0 THEN
        INSERT INTO tbCallMoney (CoID, Kind, Amount, UserID, Memo)
        VALUES (v_sending.CoID, 8, v_sending.Cost, v_caller.UserID, format('문자 예약 취소 %s', p_message));
    END IF;
    RETURN v_removed;
END $$;

-- Puts the company's customers with these numbers (parted by commas; compared as digits) into a group, all in one
-- step or none, for a user who manages customers. Answers how many customers it changed.
CREATE FUNCTION bp_CuGroupChange(p_company integer, p_phones text, p_group text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    v_ids integer[];
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    -- Locked as they are found, so that a customer whose number changes meanwhile is not taken.
    SELECT coalesce(array_agg(f.CustomerID ORDER BY f.CustomerID), '{}') INTO v_ids
    FROM (SELECT c.CustomerID FROM tbCustomer c
          WHERE c.CoID = p_company
            AND c.CHpDigits = ANY (SELECT d FROM unnest(string_to_array(p_phones, ',')) n, fn_Digits(n) d
                                   WHERE d <> '')
          ORDER BY c.CustomerID FOR NO KEY UPDATE) f;
    RETURN fn_SetCustomersGroup(p_company, v_ids, p_group);
END $$;

-- The same for customers named by id (parted by commas): every one must be the company's, or nothing changes. The
-- customer screen's group change writes it.
CREATE FUNCTION bp_CuGroupChangeByID(p_company integer, p_customers text, p_group text) RETURNS integer
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_RequireReach(p_company);
    RETURN bp_SetCustomerGroup(p_company, p_customers, p_group);
END $$;

-- A company's sendings to more than one number in a period, newest first: the rows of both forms below.
CREATE FUNCTION fn_SmsBatchesOf(p_company integer, p_from timestamp, p_to timestamp)
RETURNS TABLE (MID integer, nType integer, STime timestamp, TotalSend integer, SendOk integer, Cost integer,
               RETTEL text, Msg text, TTS_CONTENT text, USERID text, Failed integer)
LANGUAGE sql STABLE AS $$
    SELECT m.MID, m.nType::integer, m.STime, m.TotalSend,
           (SELECT count(*)::integer FROM tbSmsQueue q WHERE q.MID = m.MID AND q.ResultCode = '2'), m.Cost,
           m.RETTEL, m.Msg, m.TTS_CONTENT, m.USERID, fn_SmsFailures(m.MID)
    FROM tbSmsMsg m
    WHERE m.CoID = p_company AND m.STime >= p_from AND m.STime < p_to AND m.TotalSend > 1
    ORDER BY m.MID DESC
$$;

-- The signed-in company's.
CREATE FUNCTION bp_SmsBatches(p_from timestamp, p_to timestamp)
RETURNS TABLE (MID integer, nType integer, STime timestamp, TotalSend integer, SendOk integer, Cost integer,
               RETTEL text, Msg text, TTS_CONTENT text, USERID text, Failed integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
BEGIN
    RETURN QUERY SELECT * FROM fn_SmsBatchesOf(v_caller.CoID, p_from, p_to);
END $$;

-- Those of one company of the caller's reach: the customer screen's search by SMS result, for a user who manages
-- customers, whichever company that screen lists.
CREATE FUNCTION bp_SmsBatches(p_company integer, p_from timestamp, p_to timestamp)
RETURNS TABLE (MID integer, nType integer, STime timestamp, TotalSend integer, SendOk integer, Cost integer,
               RETTEL text, Msg text, TTS_CONTENT text, USERID text, Failed integer)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    PERFORM fn_RequireRight(v_caller, 'MayManageCustomers');
    RETURN QUERY SELECT * FROM fn_SmsBatchesOf(p_company, p_from, p_to);
END $$;

-- The refusals that a company of the caller's reach recorded in the days p_start to p_end (yyyymmdd), lifted ones
-- too: the log.
CREATE FUNCTION bp_ReportSpamLog(p_company integer, p_start text, p_end text)
RETURNS TABLE (WDate text, EjectID integer, Phone text, Memo text, UserID text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    RETURN QUERY
        SELECT to_char(e.WDate, 'YYYY-MM-DD HH24:MI:SS'), e.EjectID, e.Phone, e.Memo, e.UserID
        FROM tbCallEject e
        WHERE e.CoID = p_company AND e.WDate >= to_date(p_start, 'YYYYMMDD')
          AND e.WDate < to_date(p_end, 'YYYYMMDD') + 1
        ORDER BY e.WDate DESC, e.EjectID DESC;
END $$;

-- The refusals in force of a company of the caller's reach.
CREATE FUNCTION bp_SelectUnsubscribe2(p_company integer)
RETURNS TABLE (EjectID integer, WDate timestamp, CName text, Phone text, CoName text, Memo text)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
BEGIN
    RETURN QUERY
        SELECT e.EjectID, e.WDate, e.CName, e.Phone, c.CoName, e.Memo
        FROM tbCallEject e JOIN tbCompany c ON c.CoID = e.CoID
        WHERE e.CoID = p_company AND e.LiftedAt IS NULL
        ORDER BY e.EjectID DESC;
END $$;

-- Lifts a refusal of the caller's own company, for a user who takes or edits calls; the row stays as its history.
-- Answers 1, or 0 for no refusal in force of that id.
CREATE FUNCTION bp_UnsubscribeDel(p_eject integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_lifted integer;
BEGIN
    IF NOT (fn_CallerHolds(v_caller, 'MayTakeCalls') OR fn_CallerHolds(v_caller, 'MayEditCalls')) THEN
        PERFORM fn_RefuseCall('lifting a refusal needs 콜 접수 or 콜 수정');
    END IF;
    UPDATE tbCallEject e SET LiftedAt = localtimestamp
    WHERE e.EjectID = p_eject AND e.CoID = v_caller.CoID AND e.LiftedAt IS NULL;
    GET DIAGNOSTICS v_lifted = ROW_COUNT;
    RETURN v_lifted;
END $$;

-- The SMS credit's bookings of the business days from p_from to p_to (timestamps, end excluded), newest first. The
-- reach is the caller's: his company alone when it is its own centre or heads no in-group, else its whole in-group.
CREATE FUNCTION bp_SmsCoinList(p_from timestamp, p_to timestamp)
RETURNS TABLE (coin integer, SumCoin bigint, memo text, indate timestamp)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    v_whole_group boolean := v_caller.CenterID <> v_caller.CoID AND v_caller.InGroupID = v_caller.CoID;
BEGIN
    RETURN QUERY
        SELECT s.coin, s.SumCoin, s.memo, s.indate
        FROM tbSmscoin s JOIN tbCompany c ON c.CoID = s.coid
        WHERE (c.CoID = v_caller.CoID OR (v_whole_group AND c.CoInGroup = v_caller.CoID))
          AND s.indate >= p_from AND s.indate < p_to
        ORDER BY s.nid DESC;
END $$;
