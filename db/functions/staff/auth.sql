-- A user works only on a PC that an entry of tbAuthNew authorises for him (State 1). He asks for it from the sign-in
-- window: the request sends a one-time number to the mobile phone of his in-group's administrator, who passes it on
-- by telephone; or an administrator authorises the entry from his list.

-- The user number of a user who may work on this PC; 0 for an unknown, retired or wrongly typed user; -1 when this PC
-- is not authorised for him.
CREATE FUNCTION bp_LoginAuthLevel2(p_user text, p_password text, p_serial text, p_pc_name text) RETURNS integer
LANGUAGE plpgsql STABLE AS $$
DECLARE
    v_user_no integer;
BEGIN
    SELECT UserNo INTO v_user_no
    FROM tbUser
    WHERE UserID = p_user AND Retired = 0 AND fn_PasswordMatches(p_password, PasswordHash);
    IF NOT FOUND THEN
        RETURN 0;
    END IF;
    IF NOT EXISTS (SELECT FROM tbAuthNew
                   WHERE UserID = p_user AND HddSerial = p_serial AND PcName = p_pc_name AND State = 1) THEN
        RETURN -1;
    END IF;
    RETURN v_user_no;
END $$;

-- Six random digits.
CREATE FUNCTION fn_NewAuthNumber() RETURNS text
LANGUAGE sql VOLATILE AS $$
    SELECT lpad(((('x' || encode(crypto.gen_random_bytes(4), 'hex'))::bit(32)::bigint) % 1000000)::text, 6, '0')
$$;

CREATE FUNCTION fn_AuthNumberLifetime() RETURNS interval
LANGUAGE sql IMMUTABLE AS $$
    SELECT interval '30 minutes'
$$;

CREATE FUNCTION fn_AuthNumberTries() RETURNS integer
LANGUAGE sql IMMUTABLE AS $$
    SELECT 5
$$;

-- The entries that an administrator manages: his company's, his in-group's, and at a centre the whole centre's.
-- p_view: 0 all, 1 authorised only, 2 not authorised only.
CREATE FUNCTION bp_SelectAuth(p_company integer, p_centre integer, p_view integer)
RETURNS TABLE (NID integer, CoID integer, UserID text, bAdmin integer, PcName text, HddSerial text, State integer,
               ATime text, memo text)
LANGUAGE sql STABLE AS $$
    SELECT a.NID, a.CoID, a.UserID, a.bAdmin, a.PcName, a.HddSerial, a.State,
           to_char(a.ATime, 'YYYY-MM-DD HH24:MI:SS'), a.memo
    FROM tbAuthNew a JOIN tbCompany c ON c.CoID = a.CoID
    WHERE (c.CoID = p_company OR c.CoInGroup = p_company OR (p_company = p_centre AND c.CenterID = p_centre))
      AND (p_view = 0 OR (p_view = 1) = (a.State = 1))
    ORDER BY a.ATime DESC, a.NID DESC
$$;

-- A request to authorise this PC for a user. 0: the number went to the administrator; 1: this PC is authorised for him
-- already; 3: no such user, or a wrong password; 5: his in-group has no administrator mobile number.
CREATE FUNCTION bp_LoginAuthReq2(p_user text, p_password text, p_serial text, p_pc_name text, p_phone text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_user tbUser;
    v_master text;
    v_reply text;
    v_number text := fn_NewAuthNumber();
    v_text text;
    v_message integer;
BEGIN
    SELECT * INTO v_user FROM tbUser
    WHERE UserID = p_user AND Retired = 0 AND fn_PasswordMatches(p_password, PasswordHash);
    IF NOT FOUND THEN
        RETURN 3;
    END IF;
    IF EXISTS (SELECT FROM tbAuthNew
               WHERE UserID = p_user AND HddSerial = p_serial AND PcName = p_pc_name AND State = 1) THEN
        RETURN 1;
    END IF;
    SELECT fn_Digits(g.MasterHp), fn_Digits(c.CoTel) INTO v_master, v_reply
    FROM tbCompany c LEFT JOIN tbInGroup g ON g.InGroupID = c.CoInGroup
    WHERE c.CoID = v_user.CoID;
    IF coalesce(v_master, '') = '' THEN
        RETURN 5;
    END IF;

    INSERT INTO tbAuthNew AS a (CoID, UserID, bAdmin, PcName, HddSerial, Phone, NumberHash, NumberExpires)
    VALUES (v_user.CoID, p_user, (v_user.UserClass = 0)::integer, p_pc_name, p_serial, fn_Digits(p_phone),
            crypto.crypt(v_number, crypto.gen_salt('bf', 6)), localtimestamp + fn_AuthNumberLifetime())
    ON CONFLICT (UserID, HddSerial, PcName) DO UPDATE
    SET CoID = excluded.CoID, bAdmin = excluded.bAdmin, Phone = excluded.Phone, NumberHash = excluded.NumberHash,
        NumberExpires = excluded.NumberExpires, NumberTries = 0, ATime = localtimestamp;

    v_text := format('[PC 인증요청] 아이디 %s, PC %s, 연락처 %s. 인증번호 %s (30분간 유효)',
                     p_user, p_pc_name, fn_Digits(p_phone), v_number);
    INSERT INTO tbSmsMsg (CoID, RETTEL, Msg, USERID, TotalSend)
    VALUES (v_user.CoID, v_reply, v_text, p_user, 1)
    RETURNING MID INTO v_message;
    INSERT INTO tbSmsQueue (MID, Phone, ReplyTel, Msg) VALUES (v_message, v_master, v_reply, v_text);
    RETURN 0;
END $$;

-- The number that the administrator passed on. 0: this PC is authorised for the user; 2: there is no request, or its
-- number has expired or been tried too often; 3: no such user, or a wrong password; 4: a wrong number.
CREATE FUNCTION bp_LoginAuthNumIn2(p_user text, p_password text, p_serial text, p_pc_name text, p_number text)
RETURNS integer
LANGUAGE plpgsql AS $$
DECLARE
    v_entry tbAuthNew;
BEGIN
    IF NOT EXISTS (SELECT FROM tbUser
                   WHERE UserID = p_user AND Retired = 0 AND fn_PasswordMatches(p_password, PasswordHash)) THEN
        RETURN 3;
    END IF;
    SELECT * INTO v_entry FROM tbAuthNew
    WHERE UserID = p_user AND HddSerial = p_serial AND PcName = p_pc_name
    FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RETURN 2;
    END IF;
    IF v_entry.State = 1 THEN
        RETURN 0;
    END IF;
    IF v_entry.NumberHash IS NULL OR v_entry.NumberExpires < localtimestamp
       OR v_entry.NumberTries >= fn_AuthNumberTries() THEN
        RETURN 2;
    END IF;
    -- An empty number never matches.
    IF p_number = '' OR crypto.crypt(p_number, v_entry.NumberHash) <> v_entry.NumberHash THEN
        UPDATE tbAuthNew SET NumberTries = NumberTries + 1 WHERE NID = v_entry.NID;
        RETURN 4;
    END IF;
    UPDATE tbAuthNew SET State = 1, NumberHash = NULL, NumberExpires = NULL, NumberTries = 0 WHERE NID = v_entry.NID;
    RETURN 0;
END $$;
