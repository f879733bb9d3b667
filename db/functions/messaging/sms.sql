-- SMS are only queued here: the gateway reads tbSmsQueue (see docs/database.md, "SMS"). A desk sends, and keeps
-- phrases, for the companies of its reach; a sending names the signed-in user, whatever the desk sends.

-- One SMS to one number, paid with one message of the company's SMS credit. 0 when the credit is spent or a
-- number holds no digit.
CREATE FUNCTION bp_sms_single2(p_message text, p_receiver text, p_reply text, p_company integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    credit bigint;
    message integer;
BEGIN
    PERFORM fn_RequireReach(p_company);
    IF fn_Digits(p_receiver) = '' OR fn_Digits(p_reply) = '' OR p_message = '' THEN
        RETURN 0;
    END IF;
    SELECT smsMoney INTO credit FROM tbCompany WHERE CoID = p_company FOR NO KEY UPDATE;
    IF NOT FOUND OR credit < 1 THEN
        RETURN 0;
    END IF;
    -- Paid with one message of credit, which cost the company its price in won.
    INSERT INTO tbSmsMsg (CoID, RETTEL, Msg, TotalSend, Cost)
    VALUES (p_company, fn_Digits(p_reply), p_message, 1, ceil(fn_SmsUnitPrice(p_company)))
    RETURNING MID INTO message;
    INSERT INTO tbSmsQueue (MID, Phone, ReplyTel, Msg) VALUES (message, fn_Digits(p_receiver), fn_Digits(p_reply), p_message);
    INSERT INTO tbSmscoin (coid, coin, memo) VALUES (p_company, -1, format('문자 %s', message));
    RETURN message;
END $$;

-- The company's saved phrases, oldest first. The second argument is unused.
CREATE FUNCTION bp_SmsMessageList(p_company integer, p_unused integer)
RETURNS TABLE (PhraseID integer, Msg text)
LANGUAGE sql STABLE AS $$
    SELECT fn_Caller();
    SELECT PhraseID, Msg FROM tbSmsPhrase WHERE CoID = p_company AND (SELECT fn_InReach(p_company)) ORDER BY PhraseID
$$;

CREATE FUNCTION bp_SmsAddMessage(p_company integer, p_message text) RETURNS integer
LANGUAGE sql AS $$
    SELECT fn_RequireReach(p_company);
    INSERT INTO tbSmsPhrase (CoID, Msg) VALUES (p_company, p_message) RETURNING PhraseID
$$;

-- 1 when the phrase was there.
CREATE FUNCTION bp_SmsDeleteMessage(p_phrase integer) RETURNS integer
LANGUAGE sql AS $$
    SELECT fn_Caller();
    SELECT fn_RequireReach(CoID) FROM tbSmsPhrase WHERE PhraseID = p_phrase;
    WITH gone AS (DELETE FROM tbSmsPhrase WHERE PhraseID = p_phrase RETURNING 1)
    SELECT count(*)::integer FROM gone
$$;

-- The record of one bulk sending, before its numbers are queued. Answers its id.
CREATE FUNCTION bp_SmsMsgNew(p_kind text, p_count integer, p_message text, p_voice text, p_reply text, p_user text,
                             p_send_kind text, p_send_time text, p_company integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_caller tpCaller := fn_RequireReach(p_company);
    message integer;
BEGIN
    IF p_send_kind NOT IN ('1', '2') THEN
        RAISE EXCEPTION 'send kind % is neither 1 (now) nor 2 (reserved)', p_send_kind;
    END IF;
    INSERT INTO tbSmsMsg (CoID, nType, Reserved, STime, TotalSend, RETTEL, Msg, TTS_CONTENT, USERID)
    VALUES (p_company, CASE p_kind WHEN '1' THEN 1 ELSE 2 END, CASE p_send_kind WHEN '2' THEN 1 ELSE 0 END,
            p_send_time::timestamp, p_count, fn_Digits(p_reply), p_message, p_voice, v_caller.UserID)
    RETURNING MID INTO message;
    RETURN message;
END $$;

-- A bulk sending's numbers wait in a work table "senddata.smstemp_<company>_<message>" until bp_SendSmsExec queues
-- them. The table is made, filled, thinned and dropped only through these functions, so it is the owner's: the
-- program's role creates nothing in any schema (docs/database.md), and only for a company of the caller's reach. The
-- parts of a work table's name, checked, and the table when it exists, else NULL; KV401 unbound, and KV403 for a
-- company outside the caller's reach.
CREATE FUNCTION fn_SmsWorkTable(p_table text, OUT Company integer, OUT Message integer, OUT Name text,
                                OUT Relation regclass)
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_caller tpCaller := fn_Caller();
    parts text[] := regexp_match(p_table, '^senddata\.smstemp_(\d{1,9})_(\d{1,9})$');
BEGIN
    IF parts IS NULL THEN
        RAISE EXCEPTION 'not an SMS work table: %', p_table;
    END IF;
    Company := parts[1]::integer;
    Message := parts[2]::integer;
    Name := format('senddata.%I', 'smstemp_' || parts[1] || '_' || parts[2]);
    PERFORM fn_RequireReach(v_caller, Company);
    Relation := to_regclass(Name);
END $$;

-- Makes a sending's empty work table, which must not exist yet.
CREATE FUNCTION bp_SmsWorkTableCreate(p_table text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_work record := fn_SmsWorkTable(p_table);
BEGIN
    IF NOT EXISTS (SELECT FROM tbSmsMsg WHERE MID = v_work.Message AND CoID = v_work.Company) THEN
        RAISE EXCEPTION 'sending % is not of company %', v_work.Message, v_work.Company;
    END IF;
    EXECUTE format('CREATE TABLE %s (phone text NOT NULL)', v_work.Name);
    RETURN 1;
END $$;

-- Adds numbers parted by commas, each as its digits; one without any is left out. Answers how many were added.
CREATE FUNCTION bp_SmsWorkTableAdd(p_table text, p_numbers text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_work record := fn_SmsWorkTable(p_table);
    v_added integer;
BEGIN
    IF v_work.Relation IS NULL THEN
        RAISE EXCEPTION 'no work table %', p_table;
    END IF;
    EXECUTE format($sql$INSERT INTO %s (phone)
                        SELECT digits FROM unnest(string_to_array($1, ',')) number, fn_Digits(number) digits
                        WHERE digits <> ''$sql$, v_work.Relation)
    USING p_numbers;
    GET DIAGNOSTICS v_added = ROW_COUNT;
    RETURN v_added;
END $$;

-- Writes the customers' SMS history of a sending: one tbCUSms row for each number in its work table, at the sending's
-- send time. Answers how many were written.
CREATE FUNCTION bp_SmsWorkTableHistory(p_table text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_work record := fn_SmsWorkTable(p_table);
    v_send_time timestamp;
    v_written integer;
BEGIN
    SELECT STime INTO v_send_time FROM tbSmsMsg WHERE MID = v_work.Message AND CoID = v_work.Company;
    IF v_work.Relation IS NULL OR NOT FOUND THEN
        RAISE EXCEPTION 'no work table % of a sending of company %', p_table, v_work.Company;
    END IF;
    EXECUTE format('INSERT INTO tbCUSms (SendDate, CoID, CuHP, MsgID) SELECT $1, $2, phone, $3 FROM %s',
                   v_work.Relation)
    USING v_send_time, v_work.Company, v_work.Message;
    GET DIAGNOSTICS v_written = ROW_COUNT;
    RETURN v_written;
END $$;

-- Takes out the numbers of the company's customers who refuse SMS; answers how many numbers are left.
CREATE FUNCTION bp_SmsWorkTableRemoveRefusers(p_table text, p_company integer) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_work record := fn_SmsWorkTable(p_table);
    v_left integer;
BEGIN
    IF v_work.Relation IS NULL OR v_work.Company <> p_company THEN
        RAISE EXCEPTION 'no work table % of company %', p_table, p_company;
    END IF;
    EXECUTE format('DELETE FROM %s WHERE phone IN (SELECT CHpDigits FROM tbCustomer WHERE CoID = $1 AND CNSms = 1)',
                   v_work.Relation)
    USING p_company;
    EXECUTE format('SELECT count(*) FROM %s', v_work.Relation) INTO v_left;
    RETURN v_left;
END $$;

-- Drops a sending's work table; one that is gone already is no error.
CREATE FUNCTION bp_SmsWorkTableDrop(p_table text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_work record := fn_SmsWorkTable(p_table);
BEGIN
    EXECUTE format('DROP TABLE IF EXISTS %s', v_work.Name);
    RETURN 1;
END $$;

-- Queues a bulk sending from its work table "senddata.smstemp_<company>_<message>" and pays for the numbers really
-- queued from the company's call money, at its SMS unit price. A sending queues each number once and rounds its cost
-- up to the won; the rider screen's (p_each_row 1) queues one SMS for every row of the table, a number given twice
-- twice, and cuts the cost down to the won. Raises KV402 when the call money does not cover them, and raises when the
-- name is no such table of that sending, or when the sending was queued before.
CREATE FUNCTION fn_SendSmsExec(p_table text, p_reserved integer, p_message text, p_send_time text, p_reply text,
                               p_text text, p_each_row integer) RETURNS TABLE (Queued integer)
LANGUAGE plpgsql AS $$
DECLARE
    parts text[] := regexp_match(p_table, '^senddata\.smstemp_(\d{1,9})_(\d{1,9})$');
    v_sending record;
    v_balance bigint;
    v_price numeric;
    v_cost integer;
    v_queued integer;
    v_work regclass;
BEGIN
    PERFORM fn_Caller();
    PERFORM fn_RequireReach(m.CoID) FROM tbSmsMsg m
    WHERE m.MID = CASE WHEN p_message ~ '^\d{1,9}$' THEN p_message::integer END;
    IF parts IS NULL OR p_message !~ '^\d{1,9}$' OR parts[2] <> p_message THEN
        RAISE EXCEPTION 'not a work table of this sending: %', p_table;
    END IF;
    IF to_regclass(format('senddata.%I', 'smstemp_' || parts[1] || '_' || parts[2])) IS NULL THEN
        RAISE EXCEPTION 'no work table %', p_table;
    END IF;
    -- The desk owns the work table and this runs with the owner's rights, so it reads only a plain table, which runs
    -- none of the desk's code when read, and holds it so until the end.
    EXECUTE format('LOCK TABLE senddata.%I IN SHARE MODE', 'smstemp_' || parts[1] || '_' || parts[2]);
    v_work := to_regclass(format('senddata.%I', 'smstemp_' || parts[1] || '_' || parts[2]));
    IF NOT EXISTS (SELECT FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid
                   WHERE c.oid = v_work AND c.relkind = 'r' AND NOT c.relrowsecurity AND a.attname = 'phone'
                     AND a.atttypid IN ('varchar'::regtype, 'text'::regtype)) THEN
        RAISE EXCEPTION 'work table % is not a plain table of numbers', p_table;
    END IF;
    SELECT m.MID, m.CoID, m.Reserved INTO v_sending FROM tbSmsMsg m WHERE m.MID = p_message::integer FOR UPDATE;
    IF NOT FOUND OR v_sending.CoID <> parts[1]::integer THEN
        RAISE EXCEPTION 'sending % is not of company %', p_message, parts[1];
    END IF;
    IF EXISTS (SELECT FROM tbSmsQueue WHERE MID = v_sending.MID) THEN
        RAISE EXCEPTION 'sending % is queued already', v_sending.MID;
    END IF;
    SELECT c.CallMoney, coalesce(c.SmsUnitPrice, config.SmsUnitPrice) INTO v_balance, v_price
    FROM tbCompany c, tbConfig config WHERE c.CoID = v_sending.CoID FOR NO KEY UPDATE OF c;

    EXECUTE format('INSERT INTO tbSmsQueue (MID, Phone, ReplyTel, Msg, SendAt)
                    SELECT %s $1, phone, $2, $3, $4 FROM ONLY %s WHERE phone ~ ''^\d+$''',
                   CASE WHEN p_each_row = 1 THEN '' ELSE 'DISTINCT' END, v_work)
    USING v_sending.MID, fn_Digits(p_reply), p_text,
          CASE WHEN p_reserved = 1 THEN p_send_time::timestamp ELSE localtimestamp END;
    GET DIAGNOSTICS v_queued = ROW_COUNT;

    v_cost := CASE WHEN p_each_row = 1 THEN trunc(v_queued * v_price) ELSE ceil(v_queued * v_price) END;
    IF v_cost > v_balance THEN
        -- Another desk spent the call money since this one checked it.
        RAISE EXCEPTION '잔액이 부족합니다.' USING ERRCODE = 'KV402',
            DETAIL = format('the sending costs %s, the call money is %s', v_cost, v_balance);
    END IF;
    -- The sending keeps the count of receivers that the desk named; the queue's rows are what was sent and paid for.
    UPDATE tbSmsMsg SET Cost = v_cost WHERE MID = v_sending.MID;
    IF v_cost > 0 THEN
        INSERT INTO tbCallMoney (CoID, Kind, Amount, Memo) VALUES (v_sending.CoID, 8, -v_cost, format('문자 %s건', v_queued));
    END IF;
    RETURN QUERY SELECT v_queued;
END $$;

CREATE FUNCTION bp_SendSmsExec(p_table text, p_reserved integer, p_message text, p_send_time text, p_reply text,
                               p_text text) RETURNS TABLE (Queued integer)
LANGUAGE sql AS $$
    SELECT * FROM fn_SendSmsExec(p_table, p_reserved, p_message, p_send_time, p_reply, p_text, 0)
$$;

-- A sending whose numbers the caller queues one by one with bp_SendSms. Neither charges: the caller books the cost.
CREATE FUNCTION bp_SmsMsg(p_kind text, p_count integer, p_message text, p_voice text, p_reply text, p_user text,
                          p_company integer) RETURNS integer
LANGUAGE sql AS $$
    SELECT fn_RequireReach(p_company);
    INSERT INTO tbSmsMsg (CoID, nType, RETTEL, Msg, TTS_CONTENT, USERID)
    SELECT p_company, CASE p_kind WHEN '1' THEN 1 ELSE 2 END, fn_Digits(p_reply), p_message, p_voice, me.UserID
    FROM fn_Caller() me
    RETURNING MID
$$;

-- Queues the sending's text to one more number. The three flags and the two last texts are the callers' and unused.
CREATE FUNCTION bp_SendSms(p_sending integer, p_flag1 text, p_flag2 text, p_flag3 text, p_reply text, p_receiver text,
                           p_message text, p_extra1 text, p_extra2 text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    PERFORM fn_Caller();
    PERFORM fn_RequireReach(CoID) FROM tbSmsMsg WHERE MID = p_sending;
    IF fn_Digits(p_receiver) = '' THEN
        RAISE EXCEPTION 'no number to send to: %', p_receiver;
    END IF;
    UPDATE tbSmsMsg SET TotalSend = TotalSend + 1 WHERE MID = p_sending;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'no sending %', p_sending;
    END IF;
    INSERT INTO tbSmsQueue (MID, Phone, ReplyTel, Msg)
    VALUES (p_sending, fn_Digits(p_receiver), fn_Digits(p_reply), p_message);
END $$;

-- The sendings as the desk retries them: each names the operator's sending by `p_request`, and a retry with it
-- answers what the first try did, queuing and charging nothing more. A bulk sending's two steps may share one id.
CREATE FUNCTION bp_sms_single2(p_message text, p_receiver text, p_reply text, p_company integer, p_request text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_answer jsonb := fn_ClaimRequest(p_request, 'bp_sms_single2',
                                      row(p_message, p_receiver, p_reply, p_company)::text);
BEGIN
    IF v_answer IS NULL THEN
        v_answer := to_jsonb(bp_sms_single2(p_message, p_receiver, p_reply, p_company));
        PERFORM fn_AnswerRequest(p_request, 'bp_sms_single2', v_answer);
    END IF;
    RETURN v_answer::integer;
END $$;

CREATE FUNCTION bp_SmsMsgNew(p_kind text, p_count integer, p_message text, p_voice text, p_reply text, p_user text,
                             p_send_kind text, p_send_time text, p_company integer, p_request text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_answer jsonb := fn_ClaimRequest(p_request, 'bp_SmsMsgNew', row(p_kind, p_count, p_message, p_voice, p_reply,
                                                                      p_user, p_send_kind, p_send_time, p_company)::text);
BEGIN
    IF v_answer IS NULL THEN
        v_answer := to_jsonb(bp_SmsMsgNew(p_kind, p_count, p_message, p_voice, p_reply, p_user, p_send_kind,
                                          p_send_time, p_company));
        PERFORM fn_AnswerRequest(p_request, 'bp_SmsMsgNew', v_answer);
    END IF;
    RETURN v_answer::integer;
END $$;

CREATE FUNCTION bp_SendSmsExec(p_table text, p_reserved integer, p_message text, p_send_time text, p_reply text,
                               p_text text, p_each_row integer, p_request text) RETURNS TABLE (Queued integer)
LANGUAGE plpgsql AS $$
DECLARE
    v_answer jsonb := fn_ClaimRequest(p_request, 'bp_SendSmsExec', row(p_table, p_reserved, p_message, p_send_time,
                                                                        p_reply, p_text, p_each_row)::text);
BEGIN
    IF v_answer IS NULL THEN
        SELECT to_jsonb(sent.Queued) INTO STRICT v_answer
        FROM fn_SendSmsExec(p_table, p_reserved, p_message, p_send_time, p_reply, p_text, p_each_row) sent;
        PERFORM fn_AnswerRequest(p_request, 'bp_SendSmsExec', v_answer);
    END IF;
    RETURN QUERY SELECT v_answer::integer;
END $$;

CREATE FUNCTION bp_SendSmsExec(p_table text, p_reserved integer, p_message text, p_send_time text, p_reply text,
                               p_text text, p_request text) RETURNS TABLE (Queued integer)
LANGUAGE sql AS $$
    SELECT * FROM bp_SendSmsExec(p_table, p_reserved, p_message, p_send_time, p_reply, p_text, 0, p_request)
$$;

CREATE FUNCTION bp_SmsMsg(p_kind text, p_count integer, p_message text, p_voice text, p_reply text, p_user text,
                          p_company integer, p_request text) RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_answer jsonb := fn_ClaimRequest(p_request, 'bp_SmsMsg', row(p_kind, p_count, p_message, p_voice, p_reply, p_user,
                                                                   p_company)::text);
BEGIN
    IF v_answer IS NULL THEN
        v_answer := to_jsonb(bp_SmsMsg(p_kind, p_count, p_message, p_voice, p_reply, p_user, p_company));
        PERFORM fn_AnswerRequest(p_request, 'bp_SmsMsg', v_answer);
    END IF;
    RETURN v_answer::integer;
END $$;

CREATE FUNCTION bp_SendSms(p_sending integer, p_flag1 text, p_flag2 text, p_flag3 text, p_reply text, p_receiver text,
                           p_message text, p_extra1 text, p_extra2 text, p_request text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    IF fn_ClaimRequest(p_request, 'bp_SendSms', row(p_sending, p_flag1, p_flag2, p_flag3, p_reply, p_receiver,
                                                    p_message, p_extra1, p_extra2)::text) IS NULL THEN
        PERFORM bp_SendSms(p_sending, p_flag1, p_flag2, p_flag3, p_reply, p_receiver, p_message, p_extra1, p_extra2);
        PERFORM fn_AnswerRequest(p_request, 'bp_SendSms', 'true');
    END IF;
END $$;
